#include "qt/QtShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMimeDatabase>
#include <QStringDecoder>

#include "core/templates/InternetShortcut.h"
#include "std/DiskFileSystem.h"

#ifndef _WIN32
#include "core/templates/TemplateFormats.h"
#include "qt/DesktopOpener.h"
#endif

namespace quillmere::qt {

namespace {

// The results the desktop's shell gives: above 32 means the request was taken.
constexpr std::intptr_t kTaken = 42;
constexpr std::intptr_t kFileNotFound = 2;
constexpr std::intptr_t kNoAssociation = 31;

// The path as it is on disk: a folder found ignoring case is given as it is there.
std::string OnDisk(const std::string& path) {
  const auto found = platform::FindPath(path);
  return found ? platform::Utf8FromPath(*found) : path;
}

// The file's URL, made from the path's own bytes so that a name in another encoding than UTF-8
// reaches the opener unchanged.
QUrl FileUrl(const std::string& onDisk) {
#ifdef _WIN32
  return QUrl::fromLocalFile(QString::fromStdString(onDisk));
#else
  return QUrl::fromEncoded("file://" + QByteArray::fromStdString(onDisk).toPercentEncoding("/"));
#endif
}

QString FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return QFile::decodeName(
      QByteArray::fromStdString(slash == std::string::npos ? path : path.substr(slash + 1)));
}

QString Extension(const std::string& path) {
  const QString name = FileName(path);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot + 1).toUpper();
}

// What to install to open a file of this kind, for the message that nothing opens it.
QString WhatOpens(const QString& extension) {
  const std::string ext = extension.toStdString();
  if (PackageOf(ext) == Package::OpenDocument) {
    return QCoreApplication::translate(
        "QtShell", "an office suite that opens OpenDocument files, such as LibreOffice");
  }
  if (IsOfficeExtension(ext)) {
    return QCoreApplication::translate(
        "QtShell", "an office suite that opens Microsoft Office files, such as LibreOffice");
  }
  return QCoreApplication::translate("QtShell", "an application that opens this kind of file");
}

QMimeType KindOf(const std::string& path) {
  return QMimeDatabase().mimeTypeForFile(FileName(path), QMimeDatabase::MatchExtension);
}

#ifndef _WIN32
QString ShortcutFault(platform::ShortcutFault fault) {
  switch (fault) {
    case platform::ShortcutFault::kUnreadable:
      return QCoreApplication::translate("QtShell", "it could not be read.");
    case platform::ShortcutFault::kTooLarge:
      return QCoreApplication::translate("QtShell",
                                         "it is far larger than an Internet shortcut can be.");
    case platform::ShortcutFault::kNoAddress:
      return QCoreApplication::translate("QtShell", "it holds no web address.");
    case platform::ShortcutFault::kAddressTooLong:
      return QCoreApplication::translate(
                 "QtShell", "its web address is longer than the %1 characters a browser opens.")
          .arg(platform::kShortcutAddressLimit);
    case platform::ShortcutFault::kNotWebAddress:
    case platform::ShortcutFault::kNone:
      break;
  }
  return QCoreApplication::translate(
      "QtShell",
      "its address is not a web address (http or https), and only web addresses are "
      "opened.");
}
#endif

}  // namespace

#ifdef _WIN32
// The desktop's shell opens every kind of file, Internet shortcuts included.
QtShell::QtShell() : opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}
#else
QtShell::QtShell() : QtShell(Programs{}) {}
#endif

QtShell::QtShell(Opener opener) : opener_(std::move(opener)) {}

QtShell::QtShell(const Programs& programs) {
#ifndef _WIN32
  desktop_ =
      std::make_unique<DesktopOpener>(DesktopOpener::Programs{programs.open, programs.query});
#else
  (void)programs;
  opener_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
#endif
}

QtShell::~QtShell() = default;
QtShell::QtShell(QtShell&&) noexcept = default;
QtShell& QtShell::operator=(QtShell&&) noexcept = default;

void QtShell::Report(const QString& message) const {
  if (reporter_) reporter_(message);
}

std::intptr_t QtShell::ShellExecute(platform::WindowHandle, const std::string& operation,
                                    const std::string& file, const std::string&, const std::string&,
                                    int) {
  // Only the default action exists here. What is opened goes whole to the opener as one
  // argument, never through a command line, so no character of a name can be taken as an option
  // or a command.
  if (!operation.empty()) return kNoAssociation;
  const std::string onDisk = OnDisk(file);
  const QString name = FileName(file);

  QUrl target = FileUrl(onDisk);
  QByteArray argument = QByteArray::fromStdString(onDisk);
  QString mimeType = KindOf(file).name();
  QString kind = KindOf(file).comment();
  if (!Extension(file).isEmpty()) kind += QStringLiteral(", .%1").arg(Extension(file).toLower());
  QString install = WhatOpens(Extension(file));
#ifndef _WIN32
  // A free desktop does not open Internet shortcuts: the address in it is opened instead, and
  // only a web address.
  if (Extension(file) == QLatin1String("URL")) {
    const auto shortcut = platform::ReadInternetShortcutFile(onDisk);
    if (shortcut.fault != platform::ShortcutFault::kNone) {
      Report(QCoreApplication::translate("QtShell",
                                         "The Internet shortcut \u201c%1\u201d was not opened: %2")
                 .arg(name, ShortcutFault(shortcut.fault)));
      return shortcut.fault == platform::ShortcutFault::kUnreadable ? kFileNotFound
                                                                    : kNoAssociation;
    }
    // Shortcuts made on Windows hold the address in the legacy code page. What is opened is the
    // address as it reads once decoded, so that is what must still be a web address.
    const QByteArray address = QByteArray::fromStdString(shortcut.address);
    QStringDecoder big5("CP950");
    const QString text = shortcut.utf8 ? QString::fromUtf8(address) : big5.decode(address);
    target = QUrl(text, QUrl::TolerantMode);
    if ((!shortcut.utf8 && (!big5.isValid() || big5.hasError())) || !target.isValid() ||
        !platform::IsWebAddress(target.toEncoded().toStdString())) {
      Report(QCoreApplication::translate("QtShell",
                                         "The Internet shortcut \u201c%1\u201d was not opened: %2")
                 .arg(name, ShortcutFault(platform::ShortcutFault::kNotWebAddress)));
      return kNoAssociation;
    }
    argument = target.toEncoded();
    mimeType = QStringLiteral("x-scheme-handler/") + target.scheme();
    kind =
        QCoreApplication::translate("QtShell", "a web address, %1").arg(target.toDisplayString());
    install = QCoreApplication::translate("QtShell", "a web browser");
  }
#endif
  const QString noApplication =
      QCoreApplication::translate(
          "QtShell",
          "\u201c%1\u201d (%2) could not be opened: no application on this computer opens it.\n\n"
          "Install %3, then try again.")
          .arg(name, kind, install);

  if (opener_) {
    if (opener_(target)) return kTaken;
    Report(noApplication);
    return kNoAssociation;
  }
#ifndef _WIN32
  desktop_->Open(argument, mimeType, [this, name, noApplication](DesktopOpener::Failure failure) {
    switch (failure) {
      case DesktopOpener::Failure::kNoApplication:
        Report(noApplication);
        break;
      case DesktopOpener::Failure::kGone:
        Report(QCoreApplication::translate(
                   "QtShell", "\u201c%1\u201d could not be opened: it is no longer there.")
                   .arg(name));
        break;
      case DesktopOpener::Failure::kNoOpener:
        Report(QCoreApplication::translate(
                   "QtShell",
                   "\u201c%1\u201d could not be opened: the desktop's opener (xdg-open) is "
                   "missing.\n\nInstall the xdg-utils package, then try again.")
                   .arg(name));
        break;
    }
  });
#endif
  return kTaken;
}

}  // namespace quillmere::qt
