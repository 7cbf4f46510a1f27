#include "platform/qt/QtQuiet.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace quillmere::qt {

namespace {

void Default(const char* name, const char* value) {
  if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}

}  // namespace

void KeepCachesAndBusesOff() {
  // Qt's compiled shaders under ~/.cache.
  QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
  Default("QT_DISABLE_SHADER_DISK_CACHE", "1");
  // Mesa's shader cache, in this process and in the browser's GPU process.
  Default("MESA_SHADER_CACHE_DISABLE", "true");
  Default("MESA_GLSL_CACHE_DISABLE", "true");
  // Without a session bus, the D-Bus library would start dbus-launch and a dbus-daemon that
  // outlive the window. A session that has a bus keeps it: named in the environment, or the
  // per-user bus in the runtime folder, which the library finds by itself.
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (runtime.isEmpty() || !QFileInfo(QFile::decodeName(runtime + "/bus")).exists()) {
    Default("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }
}

}  // namespace quillmere::qt
