#include "platform/qt/QtShell.h"

#include <QDesktopServices>

namespace quillmere::qt {

namespace {
// The results the desktop's shell gives: above 32 means the request was taken.
constexpr std::intptr_t kTaken = 42;
constexpr std::intptr_t kNoAssociation = 31;
}  // namespace

QtShell::QtShell() : opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

std::intptr_t QtShell::ShellExecute(platform::WindowHandle, const std::string& operation,
                                    const std::string& file, const std::string&, const std::string&,
                                    int) {
  // Only the default action exists here. The path goes whole to the opener as a file URL, never
  // through a command line, so no character of the name can be taken as an option or a command.
  if (!operation.empty()) return kNoAssociation;
  return opener_(QUrl::fromLocalFile(QString::fromStdString(file))) ? kTaken : kNoAssociation;
}

}  // namespace quillmere::qt
