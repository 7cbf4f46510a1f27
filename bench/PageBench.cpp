// How fast the category page lets the program show itself: launch to first full display, seen
// from outside on a virtual display, against a bare web view with its defaults loading the same
// page in the same run; the same pair with the shader caches of the graphics stack turned off,
// for comparison; and ShowApplication, timed inside the program, against the two repaints of the
// window that a switch asks for, with nothing else changed (and against a 16 ms frame).
//
//   build/bin/page_bench [--launches N] [--cold-launches N] [--switches N] [--display :91]
//
// Starts Xvfb on the display (default :91) unless one answers there, and prints Markdown table
// rows: | Figure | Median | p95 | Floor | Ratio |. A launch's first full display is the moment
// the screen first shows what it settles on; screens are grabbed as fast as the display allows
// (every few milliseconds), and the program and the bare view take turns, so load on the machine
// falls on both alike. Both keep their shader caches in one cache folder of the run's own, as a
// desktop keeps them in the user's, filled by a first launch of each that is not counted.
// --launches 0 measures the tab switches alone.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWebEngineView>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Measures.h"
#include "qt/QtProgram.h"
#include "qt/desktop/OwnEnvironment.h"

namespace {

using quillmere::bench::Summarise;
using quillmere::bench::Summary;

constexpr int kWidth = 720;
constexpr int kHeight = 467;
// A launch that shows nothing new for this long has settled; one that never settles is cut off.
constexpr qint64 kSettleMs = 3000;
constexpr qint64 kGiveUpMs = 20000;

// Mesa's and Qt's shader caches off, for a process and those it starts.
void TurnCachesOff(QProcessEnvironment& environment) {
  environment.insert(QStringLiteral("MESA_SHADER_CACHE_DISABLE"), QStringLiteral("true"));
  environment.insert(QStringLiteral("MESA_GLSL_CACHE_DISABLE"), QStringLiteral("true"));
  environment.insert(QStringLiteral("QT_DISABLE_SHADER_DISK_CACHE"), QStringLiteral("1"));
}

// The bare floor: a web view with its defaults that loads the page, nothing else.
int Bare(const QString& page) {
  QWebEngineView view;
  view.resize(kWidth, kHeight);
  view.load(QUrl::fromLocalFile(page));
  view.show();
  return QApplication::exec();
}

// The window settles between presses, as between a person's clicks.
void Settle() {
  QElapsedTimer pause;
  pause.start();
  while (pause.elapsed() < 60) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// ShowApplication, timed in the program on the sample collection, switching through the tabs.
int Switches(const QString& folder, int count) {
  quillmere::qt::QtProgram program(quillmere::qt::QtProgram::Options{
      [](const QUrl&) { return true; },
      [](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); },
      folder});
  if (!program.Start()) return 1;
  QElapsedTimer waited;
  waited.start();
  while (program.Window().lvwTemplate->Count() == 0 && waited.elapsed() < kGiveUpMs) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  quillmere::frmMain& form = program.Form();
  std::vector<double> times;
  for (int i = 0; i < count; ++i) {
    const quillmere::Int16 tab = static_cast<int>((i + 1) % 5);
    const quillmere::clsAppTab& record = form.State().Tab(tab);
    const float x = (record.X1.Value() + record.X2.Value()) / 2.0f;
    const float y = (record.Y1.Value() + record.Y2.Value()) / 2.0f;
    QElapsedTimer timer;
    timer.start();
    form.picLogo_MouseDown(1, 0, x, y);
    times.push_back(timer.nsecsElapsed() / 1e6);
    Settle();
  }
  // The floor: what a switch cannot do without, the screen brought up to date twice as the
  // display lets it (the whole window for its new colours, then the list for its new items),
  // with nothing else changed.
  std::vector<double> repaints;
  for (int i = 0; i < count; ++i) {
    QElapsedTimer timer;
    timer.start();
    program.Window().update();
    QApplication::processEvents();
    program.Window().lvwTemplate->viewport()->update();
    QApplication::processEvents();
    repaints.push_back(timer.nsecsElapsed() / 1e6);
    Settle();
  }
  for (double t : times) std::printf("switch %.3f\n", t);
  for (double t : repaints) std::printf("repaint %.3f\n", t);
  return 0;
}

// The whole screen: the window manager-less display places each window where it likes.
QImage Grab(QScreen* screen) { return screen->grabWindow(0).toImage(); }

// One launch: the time from starting the process to the first screen equal to `settled` (or, the
// first time, to the last change before the screen settles, which then becomes `settled`).
double Launch(QScreen* screen, const QString& program, const QStringList& arguments,
              const QProcessEnvironment& environment, QImage& settled, bool& matched) {
  const QImage before = Grab(screen);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  process.start(program, arguments);
  QImage last = before;
  qint64 lastChange = -1;
  matched = false;
  while (clock.elapsed() < kGiveUpMs) {
    const QImage now = Grab(screen);
    const qint64 at = clock.elapsed();
    if (now != last) {
      last = now;
      lastChange = at;
      if (!settled.isNull() && now == settled) {
        matched = true;
        break;
      }
    }
    if (lastChange >= 0 && at - lastChange > kSettleMs) break;
  }
  process.terminate();
  if (!process.waitForFinished(5000)) process.kill();
  process.waitForFinished(5000);
  // The screen is empty again before the next launch.
  for (int i = 0; i < 500 && Grab(screen) != before; ++i) QThread::msleep(10);
  if (settled.isNull()) settled = last;
  // Where QUILLMERE_BENCH_SHOTS names a folder, each launch leaves the screen it ended on there.
  static int launch = 0;
  if (const QString shots = qEnvironmentVariable("QUILLMERE_BENCH_SHOTS"); !shots.isEmpty()) {
    last.save(QStringLiteral("%1/launch%2-%3.png").arg(shots).arg(++launch).arg(lastChange));
  }
  return static_cast<double>(lastChange);
}

// Launches of the program and of the bare view in turn, each pair with its own environment:
// the times to first full display of each.
struct Pair {
  std::vector<double> program, bare;
};
Pair Launches(QScreen* screen, int count, const QProcessEnvironment& environment) {
  const QString self = QApplication::applicationFilePath();
  const QString program = QStringLiteral(QUILLMERE_PROGRAM);
  const QStringList bare = {QStringLiteral("--bare"),
                            QStringLiteral(QUILLMERE_PROGRAM_FOLDER) + QStringLiteral("/left.htm")};
  QImage settledProgram, settledBare;
  bool matched = false;
  // A first launch of each finds what its screen settles on (and fills the caches).
  Launch(screen, program, {}, environment, settledProgram, matched);
  Launch(screen, self, bare, environment, settledBare, matched);
  Pair times;
  int unmatched = 0;
  for (int i = 0; i < count; ++i) {
    times.program.push_back(Launch(screen, program, {}, environment, settledProgram, matched));
    unmatched += matched ? 0 : 1;
    times.bare.push_back(Launch(screen, self, bare, environment, settledBare, matched));
    unmatched += matched ? 0 : 1;
    if ((i + 1) % 10 == 0) std::fprintf(stderr, "  %d\n", i + 1);
  }
  if (unmatched > 0) {
    std::fprintf(stderr, "%d launches settled on another screen (timed to their last change)\n",
                 unmatched);
  }
  return times;
}

void Row(const char* figure, const Summary& f, const std::string& floor, const std::string& ratio) {
  std::printf("| %s | %.1f ms | %.1f ms (max %.1f) | %s | %s |\n", figure, f.median, f.p95, f.max,
              floor.c_str(), ratio.c_str());
}

std::string Format(const char* format, double a, double b = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  int launches = 100;
  int coldLaunches = 20;
  int switches = 200;
  QString display = QStringLiteral(":91");
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--bare" && i + 1 < argc) {
      if (qEnvironmentVariableIsSet("QT_DISABLE_SHADER_DISK_CACHE")) {
        QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
      }
      QApplication application(argc, argv);
      return Bare(QString::fromLocal8Bit(argv[i + 1]));
    }
    if (argument == "--switches-in" && i + 2 < argc) {
      // As the program itself starts.
      quillmere::qt::ComposeBrowserInSoftware();
      QApplication application(argc, argv);
      return Switches(QString::fromLocal8Bit(argv[i + 1]), std::atoi(argv[i + 2]));
    }
    if (argument == "--launches" && i + 1 < argc) launches = std::atoi(argv[++i]);
    if (argument == "--cold-launches" && i + 1 < argc) coldLaunches = std::atoi(argv[++i]);
    if (argument == "--switches" && i + 1 < argc) switches = std::atoi(argv[++i]);
    if (argument == "--display" && i + 1 < argc) display = QString::fromLocal8Bit(argv[++i]);
  }

  // A virtual display of our own, unless one already answers there.
  qputenv("DISPLAY", display.toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "xcb");
  if (getuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  qputenv("QT_LOGGING_RULES", "qt.webenginecontext.debug=false");
  std::unique_ptr<QProcess> xvfb;
  QProcess probe;
  probe.setStandardOutputFile(QProcess::nullDevice());
  probe.setStandardErrorFile(QProcess::nullDevice());
  probe.start(QStringLiteral("xdpyinfo"), {QStringLiteral("-display"), display});
  const bool answers = probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit &&
                       probe.exitCode() == 0;
  if (!answers) {
    xvfb = std::make_unique<QProcess>();
    xvfb->start(QStringLiteral("Xvfb"),
                {display, QStringLiteral("-screen"), QStringLiteral("0"),
                 QStringLiteral("800x600x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QThread::msleep(1500);
  }
  int result = 0;
  {
    QApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString self = QApplication::applicationFilePath();
    const QString folder = QStringLiteral(QUILLMERE_PROGRAM_FOLDER);
    // The caches of the launches: a folder of this run's, as a user's desktop has its own.
    const QTemporaryDir cache;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    QProcessEnvironment cold = environment;
    TurnCachesOff(cold);

    std::printf("| Figure | Median | p95 | Floor | Ratio |\n|---|---|---|---|---|\n");
    const auto launchRow = [](const std::string& figure, const Pair& times,
                              const std::string& floorName) {
      const Summary launch = Summarise(times.program);
      const Summary floor = Summarise(times.bare);
      Row(figure.c_str(), launch, floorName + Format(": %.1f / %.1f ms", floor.median, floor.p95),
          Format("%.2f / %.2f", launch.median / floor.median, launch.p95 / floor.p95) +
              Format(" (max %.2fx the floor's median)", launch.max / floor.median));
      std::fflush(stdout);
    };
    if (launches > 0) {
      std::fprintf(stderr, "%d launches of the program and of a bare view, in turn...\n", launches);
      launchRow("Launch to first full display, Xvfb (n=" + std::to_string(launches) + ")",
                Launches(screen, launches, environment), "bare QWebEngineView, its defaults");
    }
    if (launches > 0 && coldLaunches > 0) {
      std::fprintf(stderr, "%d launches of each with the shader caches off...\n", coldLaunches);
      launchRow("Launch to first full display, shader caches off in both (n=" +
                    std::to_string(coldLaunches) + ")",
                Launches(screen, coldLaunches, cold), "bare QWebEngineView, caches off");
    }

    std::fprintf(stderr, "%d tab switches in the program...\n", switches);
    QProcess inProcess;
    inProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    inProcess.start(self, {QStringLiteral("--switches-in"), folder, QString::number(switches)});
    inProcess.waitForFinished(-1);
    std::vector<double> switchTimes, repaintTimes;
    for (const QByteArray& line : inProcess.readAllStandardOutput().split('\n')) {
      const QList<QByteArray> words = line.split(' ');
      if (words.size() != 2) continue;
      (words[0] == "switch" ? switchTimes : repaintTimes).push_back(words[1].toDouble());
    }

    if (!switchTimes.empty() && !repaintTimes.empty()) {
      const Summary show = Summarise(switchTimes);
      const Summary repaint = Summarise(repaintTimes);
      Row(("`ShowApplication` in-process (n=" + std::to_string(switchTimes.size()) + ")").c_str(),
          show,
          Format("the window repainted twice, nothing else: %.1f / %.1f ms", repaint.median,
                 repaint.p95),
          Format("%.2f / %.2f", show.median / repaint.median, show.p95 / repaint.p95) +
              Format(" (p95 %.2fx a 16 ms frame)", show.p95 / 16.0));
    } else {
      result = 1;
    }
  }
  if (xvfb) {
    xvfb->terminate();
    xvfb->waitForFinished(5000);
  }
  return result;
}
