// Quillmere: reads its command line, starts the window and runs it until it is closed.
#include <QApplication>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <cstdio>
#include <memory>

#include "qt/CommandLine.h"
#include "qt/QtProgram.h"
#include "qt/Translations.h"
#include "qt/WindowGone.h"
#include "qt/controls/QtFonts.h"
#include "qt/desktop/OwnEnvironment.h"
#include "qt/desktop/RootSandbox.h"

namespace {

void PrintLine(FILE* stream, const QString& text) {
  std::fputs(qPrintable(text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n')),
             stream);
  std::fflush(stream);
}

// A window can be shown: an X or Wayland display, and not one of Qt's screenless platforms.
bool HasDisplay() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (platform.startsWith(QLatin1String("offscreen")) ||
      platform.startsWith(QLatin1String("minimal"))) {
    return false;
  }
  return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// What the program reads before any window: the command line, and whether root left the
// browser's sandbox on.
struct Start {
  quillmere::qt::CommandLine line;
  QString sandbox;
};

Start Read() {
  return {quillmere::qt::ReadCommandLine(QCoreApplication::arguments(),
                                         QProcessEnvironment::systemEnvironment()),
          quillmere::qt::RootSandboxProblem()};
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("Quillmere"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
  // What the program opens gets the environment the user started it with.
  const QProcessEnvironment user = quillmere::qt::SetOwnEnvironment();
  using Action = quillmere::qt::CommandLine::Action;

  // --help and --version, and root's sandbox where there is no display to show a window on, are
  // answered on the terminal without a window (and without needing a display): the command line
  // is read first under an application without one. Anything else on it is judged once the
  // window's application has taken its own options away.
  {
    QCoreApplication application(argc, argv);
    const quillmere::qt::Translations translations;
    const Start start = Read();
    if (start.line.action == Action::ShowHelp || start.line.action == Action::ShowVersion) {
      PrintLine(stdout, start.line.text);
      return 0;
    }
    if (!start.sandbox.isEmpty() && !HasDisplay()) {
      if (start.line.action == Action::Refuse) {
        PrintLine(stderr, start.line.text);
        return 2;
      }
      PrintLine(stderr, start.sandbox);
      return 1;
    }
  }

  QApplication application(argc, argv);
  const quillmere::qt::Translations translations;
  const Start start = Read();
  switch (start.line.action) {
    case Action::ShowHelp:
    case Action::ShowVersion:
      PrintLine(stdout, start.line.text);
      return 0;
    case Action::Refuse:
      PrintLine(stderr, start.line.text);
      return 2;
    case Action::Run:
      break;
  }
  if (!start.sandbox.isEmpty()) {
    PrintLine(stderr, start.sandbox);
    QMessageBox::critical(nullptr, QStringLiteral("Quillmere"), start.sandbox);
    return 1;
  }
  // The window first, which starts the browser; the tab labels' font is needed only once the
  // window lays out its tabs, in its first display.
  quillmere::qt::QtProgram::Options options;
  options.environment = user;
  quillmere::qt::QtProgram program(options, start.line.collection);
  quillmere::qt::AddTabLabelFont();
  if (!program.Start()) return 1;
  // A window destroyed from outside can never be shown again: the program ends with it.
  quillmere::qt::WindowGone gone(program.Window());
  gone.onGone = [] { QCoreApplication::quit(); };
  // A chosen collection that is missing is said on the terminal too; the window says it as soon
  // as its listing answers. Asked off the window's thread: the collection may be on a file
  // server that keeps the window waiting.
  if (!start.line.collection.isEmpty()) {
    auto problem = std::make_shared<QString>();
    quillmere::platform::BackgroundJob job;
    job.work = [problem, collection = start.line.collection] {
      *problem = quillmere::qt::CollectionProblem(collection);
    };
    job.done = [problem] {
      if (!problem->isEmpty()) PrintLine(stderr, *problem);
    };
    program.Background().Start(std::move(job));
  }
  return QApplication::exec();
}
