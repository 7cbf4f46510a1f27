#include "qt/desktop/DesktopOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <vector>

namespace quillmere::qt {

namespace {

// The exit statuses of xdg-open that mean something here.
constexpr int kOpenerFileMissing = 2;
constexpr int kCannotExecute = 126;
constexpr int kNotFound = 127;

// The watcher that waits for the opener and writes its exit status to descriptor 3. The target
// is an argument of its own, never part of this text, so no character of a name is read as
// shell syntax; the opener does not inherit the pipe.
constexpr const char* kWatcher = "\"$0\" \"$1\" 3>&-; echo $? >&3";

QString Executable(const QString& program) {
  if (program.contains(QLatin1Char('/'))) {
    return QFileInfo(program).isExecutable() ? program : QString();
  }
  return QStandardPaths::findExecutable(program);
}

// Starts the watcher in a new session, as a grandchild that init adopts: it is no child of ours,
// so closing the program neither waits for it nor ends it. It runs in the environment given.
// Returns the read end of the status pipe, or -1.
int StartDetached(const QByteArray& opener, const QByteArray& target,
                  const QProcessEnvironment& environment) {
  const QByteArray shell = QByteArrayLiteral("/bin/sh");
  std::vector<QByteArray> words{QByteArrayLiteral("sh"), QByteArrayLiteral("-c"),
                                QByteArray(kWatcher), opener, target};
  std::vector<QByteArray> settings;
  for (const QString& setting : environment.toStringList())
    settings.push_back(setting.toLocal8Bit());
  // Everything the child needs is made before the fork: after it only async-signal-safe calls
  // are allowed in a program with threads.
  std::vector<char*> argv;
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (QByteArray& setting : settings) envp.push_back(setting.data());
  envp.push_back(nullptr);

  int status[2];
  if (pipe2(status, O_CLOEXEC) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) {
    close(status[0]);
    close(status[1]);
    return -1;
  }
  if (child == 0) {
    setsid();
    if (fork() != 0) _exit(0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &byDefault, nullptr);
    sigaction(SIGCHLD, &byDefault, nullptr);
    if (status[1] == 3) {
      fcntl(3, F_SETFD, 0);
    } else if (dup2(status[1], 3) != 3) {
      _exit(kNotFound);
    }
    execve(shell.constData(), argv.data(), envp.data());
    _exit(kNotFound);
  }
  close(status[1]);
  // The first child ends at once, leaving the watcher to init.
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return status[0];
}

}  // namespace

DesktopOpener::DesktopOpener(DesktopPrograms programs, QObject* parent)
    : QObject(parent), programs_(std::move(programs)) {}

void DesktopOpener::Open(const QByteArray& target, const QStringList& kinds,
                         const Failed& onFailed) {
  const QString query = programs_.query.isEmpty() ? QString() : Executable(programs_.query);
  if (query.isEmpty() || kinds.isEmpty()) {
    Launch(target, onFailed);
    return;
  }
  Ask(query, target, kinds, 0, onFailed);
}

void DesktopOpener::Ask(const QString& query, const QByteArray& target, const QStringList& kinds,
                        qsizetype from, const Failed& onFailed) {
  // Where no application is associated with the kind, xdg-open would hand the file to a web
  // browser, or to nothing at all: ask first. The question is quick and starts nothing.
  auto* asking = new QProcess(this);
  asking->setProcessChannelMode(QProcess::SeparateChannels);
  asking->setProcessEnvironment(programs_.environment);
  connect(asking, &QProcess::finished, this,
          [this, asking, query, target, kinds, from, onFailed](int exitCode,
                                                               QProcess::ExitStatus exitStatus) {
            asking->deleteLater();
            const bool answered = exitStatus == QProcess::NormalExit && exitCode == 0;
            if (answered && asking->readAllStandardOutput().trimmed().isEmpty()) {
              // Nothing for this kind: perhaps for the kind it is a sort of.
              if (from + 1 < kinds.size()) {
                Ask(query, target, kinds, from + 1, onFailed);
              } else {
                onFailed(Failure::kNoApplication);
              }
              return;
            }
            Launch(target, onFailed);
          });
  connect(asking, &QProcess::errorOccurred, this, [this, asking, target, onFailed](auto error) {
    if (error != QProcess::FailedToStart) return;
    asking->deleteLater();
    Launch(target, onFailed);
  });
  asking->start(query, {QStringLiteral("query"), QStringLiteral("default"), kinds[from]});
}

void DesktopOpener::Launch(const QByteArray& target, const Failed& onFailed) {
  const QString opener = Executable(programs_.open);
  const int pipe = opener.isEmpty()
                       ? -1
                       : StartDetached(QFile::encodeName(opener), target, programs_.environment);
  if (pipe < 0) {
    onFailed(Failure::kNoOpener);
    return;
  }
  auto* notifier = new QSocketNotifier(pipe, QSocketNotifier::Read, this);
  auto answer = std::make_shared<QByteArray>();
  connect(notifier, &QSocketNotifier::activated, this, [notifier, pipe, answer, onFailed] {
    char buffer[64];
    const ssize_t got = read(pipe, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) return;
    if (got > 0) {
      answer->append(buffer, got);
      return;
    }
    // The watcher is done: its last word is the opener's exit status.
    notifier->setEnabled(false);
    notifier->deleteLater();
    close(pipe);
    bool isNumber = false;
    const int exitStatus = answer->trimmed().toInt(&isNumber);
    if (!isNumber || exitStatus == 0) return;
    if (exitStatus == kOpenerFileMissing) {
      onFailed(Failure::kGone);
    } else if (exitStatus == kCannotExecute || exitStatus == kNotFound) {
      onFailed(Failure::kNoOpener);
    } else {
      onFailed(Failure::kNoApplication);
    }
  });
}

}  // namespace quillmere::qt
