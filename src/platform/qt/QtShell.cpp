#include "platform/qt/QtShell.h"

#include <QDesktopServices>

#include "platform/std/DiskFileSystem.h"

namespace quillmere::qt {

namespace {
// The results the desktop's shell gives: above 32 means the request was taken.
constexpr std::intptr_t kTaken = 42;
constexpr std::intptr_t kNoAssociation = 31;

// The file's URL, made from the path's own bytes so that a name in another encoding than UTF-8
// reaches the opener unchanged. A folder found ignoring case is given as it is on disk.
QUrl FileUrl(const std::string& path) {
  const auto found = platform::FindPath(path);
  const std::string onDisk = found ? platform::Utf8FromPath(*found) : path;
#ifdef _WIN32
  return QUrl::fromLocalFile(QString::fromStdString(onDisk));
#else
  return QUrl::fromEncoded("file://" + QByteArray::fromStdString(onDisk).toPercentEncoding("/"));
#endif
}

}  // namespace

QtShell::QtShell() : opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

std::intptr_t QtShell::ShellExecute(platform::WindowHandle, const std::string& operation,
                                    const std::string& file, const std::string&, const std::string&,
                                    int) {
  // Only the default action exists here. The path goes whole to the opener as a file URL, never
  // through a command line, so no character of the name can be taken as an option or a command.
  if (!operation.empty()) return kNoAssociation;
  return opener_(FileUrl(file)) ? kTaken : kNoAssociation;
}

}  // namespace quillmere::qt
