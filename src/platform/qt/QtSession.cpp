/*
 * Carries the program's session requests to Qt: its folder, a pass of pending events, messages and
 * worded errors, and ending the run. A message goes to the injected sink when one is set,
 * otherwise to a critical message box over the owner.
 */
#include "platform/qt/QtSession.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "platform/qt/ErrorWording.h"

namespace quillmere::qt {

QtSession::QtSession(QWidget* owner, MessageSink sink, QString programFolder)
    : owner_(owner), sink_(std::move(sink)), programFolder_(std::move(programFolder)) {}

// An empty folder given at construction falls back to the executable's own folder.
std::string QtSession::ProgramFolder() {
  if (!programFolder_.isEmpty()) return programFolder_.toStdString();
  return QCoreApplication::applicationDirPath().toStdString();
}

void QtSession::DoEvents() { QCoreApplication::processEvents(); }

void QtSession::ShowMessage(const std::string& text) { Show(QString::fromStdString(text)); }

void QtSession::ReportError(const RuntimeError& error) { Show(WordError(error)); }

void QtSession::Show(const QString& message) {
  if (sink_) {
    sink_(message);
    return;
  }
  QMessageBox::critical(owner_, QStringLiteral("Quillmere"), message);
}

void QtSession::EndProgram() {
  ended_ = true;
  QCoreApplication::exit(1);
}

}  // namespace quillmere::qt
