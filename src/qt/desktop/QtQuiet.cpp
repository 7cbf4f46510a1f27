#include "qt/desktop/QtQuiet.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <vector>
#endif

namespace quillmere::qt {

bool HasSessionBus() {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo(QFile::decodeName(runtime + "/bus")).exists();
}

#ifdef Q_OS_UNIX
namespace {

// Room that a cache on the disk needs at the least: Mesa's index of 1.3 MB is mapped, not
// written, so it takes its room only when first used.
constexpr unsigned long long kCacheRoom = 16ull << 20;

QByteArray HomeFolder() {
  // Mesa asks the password database, not $HOME.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr) {
    return {};
  }
  return QByteArray(found->pw_dir);
}

bool IsFolder(const QByteArray& path) {
  struct stat status {};
  return stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool Exists(const QByteArray& path) {
  struct stat status {};
  return stat(path.constData(), &status) == 0;
}

// Mesa's cache folder can be used: each of the folders it makes itself (the root and the cache
// in it) is a folder, or is missing in a folder that can be written, and the disk has room.
bool Usable(const QByteArray& root, const QByteArray& cache) {
  QByteArray deepest;
  for (const QByteArray& level : {root, cache}) {
    if (Exists(level)) {
      if (!IsFolder(level)) return false;
      deepest = level;
      continue;
    }
    if (deepest.isEmpty()) {
      // The root's parent: it must be there, for Mesa makes only the last two levels.
      const int cut = level.lastIndexOf('/');
      const QByteArray parent = cut > 0 ? level.left(cut) : QByteArray("/");
      if (!IsFolder(parent)) return false;
      deepest = parent;
    }
    break;
  }
  if (access(deepest.constData(), W_OK) != 0) return false;
  struct statvfs disk {};
  if (statvfs(deepest.constData(), &disk) != 0) return false;
  return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize >= kCacheRoom;
}

}  // namespace
#endif

bool ShaderCacheUsable() {
#ifdef Q_OS_UNIX
  if (qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DISABLE")) return true;
  // Where Mesa keeps it: a folder named in its own variables, else the XDG cache folder, else
  // .cache in the home folder.
  QByteArray root = qgetenv("MESA_SHADER_CACHE_DIR");
  if (root.isEmpty()) root = qgetenv("MESA_GLSL_CACHE_DIR");
  if (root.isEmpty()) root = qgetenv("XDG_CACHE_HOME");
  if (root.isEmpty()) {
    const QByteArray home = HomeFolder();
    if (home.isEmpty()) return true;
    root = home + "/.cache";
  }
  while (root.size() > 1 && root.endsWith('/')) root.chop(1);
  return Usable(root, root + "/mesa_shader_cache");
#else
  return true;
#endif
}

}  // namespace quillmere::qt
