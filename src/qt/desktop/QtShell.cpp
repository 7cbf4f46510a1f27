#include "qt/desktop/QtShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMimeDatabase>

#include "core/templates/InternetShortcut.h"
#include "core/templates/TemplateFormats.h"

#ifndef _WIN32
#include "qt/desktop/DesktopOpener.h"
#endif

namespace quillmere::qt {

namespace {

// The results the desktop's shell gives: above 32 means the request was taken.
constexpr std::intptr_t kTaken = 42;
constexpr std::intptr_t kNoAssociation = 31;

// The file's URL, made from the path's own bytes so that a name in another encoding than UTF-8
// reaches the opener unchanged.
QUrl FileUrl(const std::string& path) {
#ifdef _WIN32
  return QUrl::fromLocalFile(QString::fromStdString(path));
#else
  return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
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

// What the user is told when nothing opens name, described as kind: what to install.
QString NoApplication(const QString& name, const QString& kind, const QString& install) {
  return QCoreApplication::translate(
             "QtShell",
             "\u201c%1\u201d (%2) could not be opened: no application on this computer opens "
             "it.\n\nInstall %3, then try again.")
      .arg(name, kind, install);
}

QMimeType KindOf(const std::string& path) {
  return QMimeDatabase().mimeTypeForFile(FileName(path), QMimeDatabase::MatchExtension);
}

// The kinds whose applications may open a file of this kind, as the desktop (GIO) asks: the
// kind, then every kind the shared MIME database says it is a sort of (a Word template is a Word
// document). Qt counts every binary kind a sort of application/octet-stream besides; the
// desktop does not, or a file viewer for any bytes would open every template.
QStringList KindsOf(const QMimeType& kind) {
  QStringList kinds{kind.name()};
  for (const QString& ancestor : kind.allAncestors()) {
    if (ancestor != QLatin1String("application/octet-stream")) kinds << ancestor;
  }
  return kinds;
}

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

}  // namespace

#ifdef _WIN32
// The desktop's shell opens every kind of file.
QtShell::QtShell() : opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}
#else
QtShell::QtShell() : QtShell(Programs{}) {}
#endif

QtShell::QtShell(Opener opener) : opener_(std::move(opener)) {}

QtShell::QtShell(const Programs& programs) {
#ifndef _WIN32
  desktop_ = std::make_unique<DesktopOpener>(programs);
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
  // or a command. The path is the one the listing found on disk.
  if (!operation.empty()) return kNoAssociation;
  const QMimeType kind = KindOf(file);
  QString described = kind.comment();
  if (!Extension(file).isEmpty()) {
    described += QStringLiteral(", .%1").arg(Extension(file).toLower());
  }
  const QString name = FileName(file);
  return Open({FileUrl(file), QByteArray::fromStdString(file), KindsOf(kind)}, name,
              NoApplication(name, described, WhatOpens(Extension(file))));
}

void QtShell::OpenWebAddress(const std::string& shortcut, const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::TolerantMode);
  // The address was judged as text; what leaves is its encoded form, which must still be one.
  if (!url.isValid() || !platform::IsWebAddress(url.toEncoded().toStdString())) {
    ReportRefusedShortcut(shortcut, platform::ShortcutFault::kNotWebAddress);
    return;
  }
  const QString kind =
      QCoreApplication::translate("QtShell", "a web address, %1").arg(url.toDisplayString());
  const QString name = FileName(shortcut);
  Open({url, url.toEncoded(), {QStringLiteral("x-scheme-handler/") + url.scheme()}}, name,
       NoApplication(name, kind, QCoreApplication::translate("QtShell", "a web browser")));
}

void QtShell::ReportRefusedShortcut(const std::string& shortcut, platform::ShortcutFault fault) {
  Report(QCoreApplication::translate("QtShell",
                                     "The Internet shortcut \u201c%1\u201d was not opened: %2")
             .arg(FileName(shortcut), ShortcutFault(fault)));
}

std::intptr_t QtShell::Open(const Target& target, const QString& name,
                            const QString& noApplication) {
  if (opener_) {
    if (opener_(target.url)) return kTaken;
    Report(noApplication);
    return kNoAssociation;
  }
#ifndef _WIN32
  desktop_->Open(
      target.argument, target.kinds, [this, name, noApplication](DesktopOpener::Failure failure) {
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
                       "\u201c%1\u201d could not be opened: the desktop's opener "
                       "(xdg-open) is missing.\n\nInstall the xdg-utils package, "
                       "then try again.")
                       .arg(name));
            break;
        }
      });
#else
  (void)name;
#endif
  return kTaken;
}

}  // namespace quillmere::qt
