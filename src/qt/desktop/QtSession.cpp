/*
 * Carries out the core's session requests with Qt: where the program's data lies, pending events,
 * messages to the user and the end of the run. Every message goes through Show, so a sink given at
 * construction takes the place of the modal box for all of them.
 */
#include "qt/desktop/QtSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "qt/desktop/ErrorWording.h"

namespace quillmere::qt {

QtSession::QtSession(QWidget* owner, MessageSink sink, QString programFolder, QString collection)
    : owner_(owner),
      sink_(std::move(sink)),
      programFolder_(std::move(programFolder)),
      collection_(std::move(collection)) {}

QString QtSession::DataFolderOf(const QString& executableFolder) {
  const auto holdsData = [](const QString& folder) {
    return QFileInfo::exists(folder + QStringLiteral("/left.htm")) ||
           QFileInfo(folder + QStringLiteral("/Templates")).isDir();
  };
  // The executable's folder wins when it holds the page or a Templates folder. Otherwise the
  // build's data folder relative to it is used, and if that holds neither, the executable's folder
  // again.
  if (holdsData(executableFolder)) return executableFolder;
  const QString installed =
      QDir::cleanPath(executableFolder + QStringLiteral("/" QUILLMERE_DATA_FROM_PROGRAM));
  return holdsData(installed) ? installed : executableFolder;
}

std::string QtSession::ProgramFolder() {
  // A folder given at construction is used as it stands; otherwise the folder is worked out again
  // at each call.
  if (!programFolder_.isEmpty()) return programFolder_.toStdString();
  return DataFolderOf(QCoreApplication::applicationDirPath()).toStdString();
}

std::string QtSession::ChosenCollection() { return QFile::encodeName(collection_).toStdString(); }

void QtSession::DoEvents() { QCoreApplication::processEvents(); }

void QtSession::ShowMessage(const std::string& text) { Show(QString::fromStdString(text)); }

void QtSession::ReportError(const RuntimeError& error) { Show(WordError(error)); }

void QtSession::ReportBrokenPage(const std::string& page, const platform::PageFault& missing,
                                 bool categoriesShown) {
  Show(
      WordBrokenPage(QFile::decodeName(QByteArray::fromStdString(page)), missing, categoriesShown));
}

void QtSession::Show(const QString& message) {
  if (sink_) {
    sink_(message);
    return;
  }
  QMessageBox::critical(owner_, QStringLiteral("Quillmere"), message);
}

void QtSession::EndProgram() {
  // exit only asks the event loop to end with status 1 and then returns, so ended_ lets callers
  // see that the run is over.
  ended_ = true;
  QCoreApplication::exit(1);
}

}  // namespace quillmere::qt
