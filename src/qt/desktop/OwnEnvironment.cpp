#include "qt/desktop/OwnEnvironment.h"

#include <QtGlobal>

#include "qt/desktop/QtQuiet.h"

namespace quillmere::qt {

namespace {

void SetUnlessChosen(const char* name, const char* value) {
  if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}

}  // namespace

// By default Qt composes a window that holds a web view through its GL path, which copies and
// composes the whole window at every repaint, even when one list item changed: with a software
// GL, as on a virtual display or a machine without a graphics driver, that made a tab switch's
// two repaints 10 ms of its 15. Drawn by Qt Quick's software renderer instead, the view is one
// more widget and a repaint puts only what changed on the screen (a tab switch in under 3 ms).
// The category page is plain HTML, which loses nothing by it.
void ComposeBrowserInSoftware() { SetUnlessChosen("QT_QUICK_BACKEND", "software"); }

QProcessEnvironment SetOwnEnvironment() {
  QProcessEnvironment user = QProcessEnvironment::systemEnvironment();
  // Without a session bus, the D-Bus library would start dbus-launch and a dbus-daemon that
  // outlive the window.
  if (!HasSessionBus()) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  if (!ShaderCacheUsable()) {
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    qputenv("MESA_GLSL_CACHE_DISABLE", "true");
  }
  // QtWebEngine 6.4 keeps the page out of the accessibility tree on Linux unless this is set, so
  // a screen reader would find the category page empty. The renderer builds the tree only when
  // an assistive technology is active, so nothing is paid without one.
  SetUnlessChosen("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
  ComposeBrowserInSoftware();
  return user;
}

}  // namespace quillmere::qt
