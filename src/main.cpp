// Quillmere: starts the window and runs it until it is closed.
#include <QApplication>

#include "platform/qt/QtProgram.h"
#include "platform/qt/Translations.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillmere"));
  const quillmere::qt::Translations translations;
  quillmere::qt::QtProgram program;
  if (!program.Start()) return 1;
  return QApplication::exec();
}
