// A category read off an office's file server, as a person meets it: the program on a virtual
// display with its collection served through slowshare (every round trip a fixed delay late),
// a click on a category, and the screen grabbed from outside as fast as the display allows.
// Two categories of 300 templates: Word templates each with its bitmap beside it, and
// OpenDocument templates carrying their thumbnails; and one of 10,000 Word templates with bitmaps.
// For each delay and window size:
//   - captions: from the click to the list's captions on the screen as they end up;
//   - previews: from the click to the list's last change (every visible preview drawn);
//   - stall: the longest the window's thread went without handling an event, from the click until
//     the list settled (see Pinger);
//   - tab press: a press on another tab 150 ms into the click, to the tab strip's repaint, and
//     to that application's list settled; with the longest stall of that run;
//   - floor: the same listing and the visible previews' bytes read through the same share by
//     four readers in parallel, with no window.
// Then the start-up display with a slow collection: from the launch to the window drawn with its
// tabs, and the longest stall from the window's mapping until it settles.
// Every run starts on a fresh mount, so nothing is cached yet. Prints Markdown table rows.
//
//   share_bench [--quick] [--repeats N] [--delays 0,5,20,50] [--sizes default,maximised]
//               [--kinds bitmaps,thumbnails,large] [--starts 0,50,3000] [--verbose]
//               [--shots DIR] [--keep]
//
// It needs an X display as large as the maximised window ($DISPLAY; bench/share starts one) and
// slowshare beside it.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Measures.h"
#include "gui/Packages.h"

// Last: Xlib's macros (KeyPress, None, Bool...) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

using quillmere::bench::Summarise;

constexpr int kReaders = 4;
constexpr qint64 kPressAtMs = 150;
// The screen and the share both quiet this long: the list has settled.
constexpr qint64 kQuietMs = 1500;
constexpr qint64 kGiveUpMs = 90000;
// A start-up is watched this long at most from its window's mapping.
constexpr qint64 kStartWatchMs = 20000;
// Excel's first category, shown by the press on its tab.
constexpr int kExcelTemplates = 20;

// Where the window's parts lie, in pixels from its top left corner, as the program lays them out
// at any size: the list fills the window right of the category page and below the tab strip.
constexpr int kListLeft = 182, kListTop = 104, kListRight = 7, kListBottom = 7;
constexpr int kStripHeight = 97;
constexpr int kGridWidth = 138, kGridHeight = 148;
// Points on the category page's names and on the Excel tab.
constexpr int kCategoryX = 55;
constexpr int kExcelX = 295, kExcelY = 82;

struct Size {
  const char* name;
  int width, height;  // 0: as the program opens its window
};

struct Kind {
  const char* key;  // as --kinds names it
  const char* name;
  const char* category;
  int y;                // of its name on the page
  const char* preview;  // the suffix of the file whose bytes are a template's preview
  int templates;
  bool press;  // whether the press 150 ms into the click is measured too
};

// Word's second to fourth categories: the first is the one the program shows at start.
const Kind kKinds[] = {
    {"bitmaps", "300 Word templates, a bitmap beside each", "行政管理", 177, "DOT.BMP", 300, true},
    {"thumbnails", "300 OpenDocument templates with thumbnails", "報告手冊", 216, ".ott", 300,
     true},
    {"large", "10,000 Word templates, a bitmap beside each", "商業文書", 255, "DOT.BMP", 10000,
     false},
};

using Instant = std::chrono::steady_clock::time_point;
Instant Now() { return std::chrono::steady_clock::now(); }
double Ms(std::chrono::steady_clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

double Since(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// A picture of strong colours only: no grey or black in it, so that the captions' dark text is
// told apart from every preview.
QImage Colourful(int width, int height, int index) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int hue = (index * 37 + (x + y) * 120 / (width + height)) % 360;
      image.setPixel(x, y, QColor::fromHsv(hue, 255, 255).rgb());
    }
  }
  return image;
}

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

// The collection: Word's first category empty (the program shows it at start), then the
// categories measured, and Excel's first category for the press on its tab. In the categories of
// 300 every file is a file of its own; the 10,000 are hard links to one template and one bitmap
// (each still its own entry to list, open and read).
void MakeCollection(const QString& root) {
  const QString word = root + "/Word/";
  QDir().mkpath(word + "行銷業務");
  for (const Kind& kind : kKinds) QDir().mkpath(word + kind.category);
  const QString excel = root + "/Excel/行銷業務/";
  QDir().mkpath(excel);
  for (int i = 0; i < kKinds[0].templates; ++i) {
    const QString name = QStringLiteral("範本%1").arg(i + 1, 3, 10, QLatin1Char('0'));
    QImage bitmap = Colourful(102, 102, i).convertToFormat(QImage::Format_Indexed8);
    Write(word + kKinds[0].category + "/" + name + ".dot", QByteArray(24576, 'd'));
    Write(word + kKinds[0].category + "/" + name + "DOT.BMP", Encoded(bitmap, "BMP"));
    Write(word + kKinds[1].category + "/" + name + ".ott",
          quillmere::test::ZipBytes(
              {{"mimetype", "application/vnd.oasis.opendocument.text-template", true},
               {"content.xml", QByteArray(8192, ' ').prepend("<office:document-content/>")},
               {"Thumbnails/thumbnail.png", Encoded(Colourful(256, 256, i), "PNG")}}));
    if (i < kExcelTemplates) {
      Write(excel + name + ".xlt", QByteArray(24576, 'x'));
      Write(excel + name + "XLT.BMP", Encoded(bitmap, "BMP"));
    }
  }
  const QString large = word + kKinds[2].category + "/";
  const QByteArray dot = QFile::encodeName(word + kKinds[0].category + "/範本001.dot");
  const QByteArray bmp = QFile::encodeName(word + kKinds[0].category + "/範本001DOT.BMP");
  for (int i = 0; i < kKinds[2].templates; ++i) {
    const QString name = QStringLiteral("範本%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    if (link(dot.constData(), QFile::encodeName(large + name + ".dot").constData()) != 0 ||
        link(bmp.constData(), QFile::encodeName(large + name + "DOT.BMP").constData()) != 0) {
      std::fprintf(stderr, "cannot link in %s\n", qPrintable(large));
      std::exit(1);
    }
  }
}

// The share: slowshare serving the collection at a mount point, fresh each time.
class Share {
 public:
  Share(const QString& program, const QString& source, const QString& mountpoint, int delay,
        const QString& log)
      : mountpoint_(mountpoint) {
    QDir().mkpath(mountpoint);
    QFile::remove(log);
    server_.setProcessChannelMode(QProcess::ForwardedChannels);
    server_.start(program,
                  {"--delay-ms", QString::number(delay), "--log", log, "-f", source, mountpoint});
    QElapsedTimer waited;
    waited.start();
    while (!Mounted()) {
      if (server_.state() == QProcess::NotRunning || waited.elapsed() > 10000) {
        std::fprintf(stderr, "slowshare did not mount %s\n", qPrintable(mountpoint));
        std::exit(1);
      }
      QThread::msleep(20);
    }
  }
  ~Share() {
    for (int i = 0; i < 50 && QProcess::execute("fusermount3", {"-u", mountpoint_}) != 0; ++i) {
      QThread::msleep(100);
    }
    if (!server_.waitForFinished(10000)) server_.kill();
  }
  Share(const Share&) = delete;
  Share& operator=(const Share&) = delete;

 private:
  bool Mounted() const {
    QFile mounts("/proc/self/mountinfo");
    mounts.open(QIODevice::ReadOnly);
    return mounts.readAll().contains(" " + QFile::encodeName(mountpoint_) + " ");
  }
  QString mountpoint_;
  QProcess server_;
};

struct Rect {
  int x, y, width, height;
};

// The display, seen and driven as a person's screen, mouse and keyboard are.
class Desk {
 public:
  Desk() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
      std::fprintf(stderr, "no X display: run it through bench/share, or set DISPLAY\n");
      std::exit(1);
    }
    root_ = DefaultRootWindow(display_);
    // A window may go between being listed and being asked about (a closing program's): such
    // an answer is an error that only means "not this one".
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
  }
  ~Desk() { XCloseDisplay(display_); }
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  // The program's main window, once it is on the screen.
  Window Main() {
    Window parent = 0, rootReturn = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display_, root_, &rootReturn, &parent, &children, &count) == 0) return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
      XClassHint hint{};
      XWindowAttributes attributes{};
      if (XGetClassHint(display_, children[i], &hint) == 0) continue;
      char* name = nullptr;
      const bool ours = hint.res_name != nullptr && std::strcmp(hint.res_name, "quillmere") == 0 &&
                        XFetchName(display_, children[i], &name) != 0 && name != nullptr &&
                        std::strcmp(name, "Quillmere") == 0;
      if (name != nullptr) XFree(name);
      XFree(hint.res_name);
      XFree(hint.res_class);
      if (ours && XGetWindowAttributes(display_, children[i], &attributes) != 0 &&
          attributes.map_state == IsViewable) {
        found = children[i];
      }
    }
    if (children != nullptr) XFree(children);
    return found;
  }

  Rect Place(Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
  }

  void Resize(Window window, int width, int height) {
    XMoveResizeWindow(display_, window, 0, 0, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    XSync(display_, False);
  }

  // The pixels of a part of the screen, as bytes that are the same for the same picture.
  std::vector<char> Grab(const Rect& r) {
    XImage* image = XGetImage(display_, root_, r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<char> bytes(image->data,
                            image->data + static_cast<std::size_t>(image->bytes_per_line) *
                                              static_cast<std::size_t>(r.height));
    XDestroyImage(image);
    return bytes;
  }
  int BytesPerLine(const Rect& r) {
    XImage* image =
        XGetImage(display_, root_, r.x, r.y, static_cast<unsigned>(r.width), 1, AllPlanes, ZPixmap);
    const int bytes = image != nullptr ? image->bytes_per_line : 0;
    if (image != nullptr) XDestroyImage(image);
    return bytes;
  }

  void Point(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, 0);
    XSync(display_, False);
  }
  // A press and release of the left button where the pointer is; returns once the server has it.
  void Click() {
    XTestFakeButtonEvent(display_, 1, True, 0);
    XTestFakeButtonEvent(display_, 1, False, 0);
    XSync(display_, False);
  }

 private:
  ::Display* display_;
  Window root_;
};

// How long the window's thread goes without handling an event, seen from outside its process:
// a steady stream of the pings a window manager sends to learn whether a window still answers
// (_NET_WM_PING, which Qt answers on the window's thread as it handles the event), one every
// millisecond on a connection of its own, each timed from its sending to its answer. A ping sent
// while the thread is busy waits until the thread comes back to its events, so the longest wait
// is the longest the thread went without handling one (within a millisecond). The program is
// not changed for it and runs as a person runs it.
class Pinger {
 public:
  explicit Pinger(Window window) : window_(window), thread_([this] { Loop(); }) {}
  ~Pinger() { Stop(); }
  Pinger(const Pinger&) = delete;
  Pinger& operator=(const Pinger&) = delete;

  void Stop() {
    if (!thread_.joinable()) return;
    stop_ = true;
    thread_.join();
    stopped_ = Now();
  }
  // The longest a ping sent from `from` to `to` waited for its answer, in milliseconds; one that
  // was never answered counts until the pinging stopped. Only once stopped.
  double Worst(Instant from, Instant to) const {
    double worst = -1;
    for (std::size_t i = 0; i < sent_.size(); ++i) {
      if (sent_[i] < from || sent_[i] > to) continue;
      const Instant answer = answered_[i] == Instant{} ? stopped_ : answered_[i];
      worst = std::max(worst, Ms(answer - sent_[i]));
    }
    return worst;
  }
  bool Answered() const {
    return std::any_of(answered_.begin(), answered_.end(),
                       [](const Instant& at) { return at != Instant{}; });
  }

 private:
  void Loop() {
    ::Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    const Window root = DefaultRootWindow(display);
    // The answer comes to the root window, to those who watch its structure (Qt sends it with
    // that mask and the window manager's).
    XSelectInput(display, root, StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    Instant next = Now();
    while (!stop_) {
      if (const Instant now = Now(); now >= next) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(ping);
        event.xclient.data.l[1] = static_cast<long>(sent_.size());  // comes back as it went
        event.xclient.data.l[2] = static_cast<long>(window_);
        XSendEvent(display, window_, False, NoEventMask, &event);
        XFlush(display);
        sent_.push_back(now);
        answered_.emplace_back();
        next = now + std::chrono::milliseconds(1);
      }
      while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type != ClientMessage || event.xclient.message_type != protocols ||
            static_cast<Atom>(event.xclient.data.l[0]) != ping) {
          continue;
        }
        const auto index = static_cast<std::size_t>(event.xclient.data.l[1]);
        if (index < answered_.size() && answered_[index] == Instant{}) answered_[index] = Now();
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    XCloseDisplay(display);
  }

  Window window_;
  std::atomic<bool> stop_{false};
  std::vector<Instant> sent_, answered_;
  Instant stopped_{};
  std::thread thread_;
};

// Where the dark text of the captions lies in the settled list: its pixels are near black and
// grey, which no preview here has.
std::vector<std::size_t> TextPixels(const std::vector<char>& frame) {
  std::vector<std::size_t> text;
  for (std::size_t i = 0; i + 3 < frame.size(); i += 4) {
    const auto b = static_cast<unsigned char>(frame[i]),
               g = static_cast<unsigned char>(frame[i + 1]),
               r = static_cast<unsigned char>(frame[i + 2]);
    const int high = std::max({r, g, b}), low = std::min({r, g, b});
    if (high < 110 && high - low < 40) text.push_back(i);
  }
  return text;
}

struct Frame {
  double at;
  std::vector<char> pixels;
};

struct Result {
  double captions = -1, previews = -1, tab = -1, tabSettled = -1, stall = -1;
  double mapped = -1, tabsDrawn = -1;  // a start-up's, from the launch
  long roundTrips = 0;                 // the share's, from the click on
  int opened = 0;                      // of the category's files, from the click on
  int width = 0, height = 0;           // the window's
};

struct Options {
  QString program, slowshare, source, work;
  int repeats = 3;
  std::vector<int> delays{0, 5, 20, 50};
  std::vector<Size> sizes{{"default", 0, 0}, {"maximised", 1564, 930}};
  std::vector<const Kind*> kinds{&kKinds[0], &kKinds[1], &kKinds[2]};
  std::vector<int> starts{0, 50, 3000};
  bool verbose = false;
  QString shots;  // where each run leaves the list it settled on, where given
  bool keep = false;
};

qint64 FileSize(const QString& path) { return QFileInfo(path).size(); }

// What a run does once the window is up: the click on a category watched until the list
// settles; the click with a press on the Excel tab 150 ms in; or nothing but the start-up.
enum class Mode { kClick, kPress, kStart };

// The tab strip as the program draws it at start, Word's tab shown: the first start-up's, on the
// local disk, with the pointer away from the window.
std::vector<char> startStrip;
constexpr int kAwayX = 1590, kAwayY = 990;

// One run of the program on a fresh share.
std::optional<Result> Run(const Options& options, Desk& display, const Kind& kind, int delay,
                          const Size& size, Mode mode) {
  const QString mountpoint = options.work + "/share";
  static int runs = 0;
  const QString log = QStringLiteral("%1/share-%2.log").arg(options.work).arg(++runs);
  Share share(options.slowshare, options.source, mountpoint, delay, log);

  if (mode == Mode::kStart) display.Point(kAwayX, kAwayY);
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CACHE_HOME", options.work + "/cache");
  if (getuid() == 0) environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
  program.setProcessEnvironment(environment);
  program.setStandardOutputFile(options.work + "/program.log");
  program.setStandardErrorFile(options.work + "/program.log", QIODevice::Append);
  program.start(options.program, {mountpoint});
  const auto stop = [&] {
    program.terminate();
    if (!program.waitForFinished(5000)) program.kill();
    program.waitForFinished(5000);
  };

  QElapsedTimer clock;
  clock.start();
  Result result;
  Window window = 0;
  while ((window = display.Main()) == 0) {
    if (clock.elapsed() > 60000 || program.state() == QProcess::NotRunning) {
      std::fprintf(stderr, "no window appeared\n");
      stop();
      return std::nullopt;
    }
    QThread::msleep(2);
  }
  result.mapped = Since(clock);
  Pinger pinger(window);
  const Instant mapped = Now();
  if (size.width > 0) display.Resize(window, size.width, size.height);

  // Settled: the window and the share both quiet for a while.
  const auto settle = [&](const Rect& area, qint64 quietMs, qint64 until) {
    std::vector<char> last;
    qint64 quietSince = clock.elapsed(), logSize = FileSize(log);
    while (clock.elapsed() - quietSince < quietMs && clock.elapsed() < until) {
      std::vector<char> now = display.Grab(area);
      const qint64 grown = FileSize(log);
      if (now != last || grown != logSize) quietSince = clock.elapsed();
      last = std::move(now);
      logSize = grown;
      QThread::msleep(20);
    }
  };
  Rect place = display.Place(window);
  if (mode == Mode::kStart) {
    // The tabs drawn as they end up; then watched until the window and the share are quiet for
    // two round trips (at least a second and a half), or for 20 s from the mapping.
    const Rect strip{place.x, place.y, place.width, kStripHeight};
    const qint64 until = clock.elapsed() + kStartWatchMs;
    while (!startStrip.empty() && clock.elapsed() < until) {
      if (display.Grab(strip) == startStrip) {
        result.tabsDrawn = Since(clock);
        break;
      }
      QThread::usleep(500);
    }
    settle(place, std::max<qint64>(1500, 2 * delay + 500), until);
    if (startStrip.empty()) startStrip = display.Grab(strip);
    const Instant settled = Now();
    pinger.Stop();
    result.stall = pinger.Worst(mapped, settled);
    if (!pinger.Answered()) std::fprintf(stderr, "the window never answered a ping\n");
    stop();
    return result;
  }
  settle(place, 1000, kGiveUpMs);
  place = display.Place(window);
  if (size.width > 0 && (place.width != size.width || place.height != size.height)) {
    std::fprintf(stderr, "the window is %dx%d, not %dx%d\n", place.width, place.height, size.width,
                 size.height);
  }
  const Rect list{place.x + kListLeft, place.y + kListTop, place.width - kListLeft - kListRight,
                  place.height - kListTop - kListBottom};
  const Rect strip{place.x, place.y, place.width, kStripHeight};
  const std::vector<char> stripBefore = display.Grab(strip);
  std::vector<Frame> frames{{0, display.Grab(list)}};
  const qint64 logMark = FileSize(log);

  // The pointer comes to the category, rests a moment as a hand does, and presses.
  display.Point(place.x + kCategoryX, place.y + kind.y);
  QThread::msleep(100);
  display.Click();
  const Instant clicked = Now();
  QElapsedTimer since;
  since.start();

  result.width = place.width;
  result.height = place.height;
  double pressed = 0;
  if (mode == Mode::kPress) {
    while (since.elapsed() < kPressAtMs) QThread::usleep(500);
    display.Point(place.x + kExcelX, place.y + kExcelY);
    display.Click();
    pressed = Since(since);
    while (since.elapsed() < kGiveUpMs) {
      if (display.Grab(strip) != stripBefore) {
        result.tab = Since(since) - pressed;
        break;
      }
    }
  }
  // The list watched until it and the share have both been quiet a while.
  double lastActivity = 0;
  qint64 logSize = FileSize(log);
  while (since.elapsed() < kGiveUpMs) {
    std::vector<char> now = display.Grab(list);
    const double at = Since(since);
    if (now != frames.back().pixels) frames.push_back({at, std::move(now)});
    if (const qint64 grown = FileSize(log); grown != logSize) {
      logSize = grown;
      lastActivity = at;
    }
    if (at - std::max(frames.back().at, lastActivity) > kQuietMs && frames.size() > 1) break;
  }
  const Instant settled = Now();
  pinger.Stop();
  result.stall = pinger.Worst(clicked, settled);
  if (!pinger.Answered()) std::fprintf(stderr, "the window never answered a ping\n");
  if (frames.size() <= 1) {
    std::fprintf(stderr, "the click on %s changed nothing on the screen\n", kind.category);
  } else if (mode == Mode::kPress) {
    result.tabSettled = frames.back().at - pressed;
  } else {
    const Frame& last = frames.back();
    result.previews = last.at;
    const std::vector<std::size_t> text = TextPixels(last.pixels);
    for (const Frame& frame : frames) {
      if (!text.empty() && std::all_of(text.begin(), text.end(), [&](std::size_t i) {
            return std::memcmp(&frame.pixels[i], &last.pixels[i], 3) == 0;
          })) {
        result.captions = frame.at;
        break;
      }
    }
    if (text.empty()) std::fprintf(stderr, "no captions were seen in the settled list\n");
    if (!options.shots.isEmpty()) {
      static int shot = 0;
      const int stride = static_cast<int>(last.pixels.size()) / list.height;
      QImage(reinterpret_cast<const uchar*>(last.pixels.data()), list.width, list.height, stride,
             QImage::Format_RGB32)
          .save(QStringLiteral("%1/%2-%3ms-%4.png")
                    .arg(options.shots)
                    .arg(++shot)
                    .arg(delay)
                    .arg(QString::fromLatin1(size.name)));
    }
    if (options.verbose) {
      std::fprintf(stderr, "  %zu frames, %zu text pixels, stall %.1f ms\n", frames.size(),
                   text.size(), result.stall);
    }
  }
  stop();

  QFile lines(log);
  lines.open(QIODevice::ReadOnly);
  lines.seek(logMark);
  const QByteArray folder = QByteArray("/Word/") + kind.category + "/";
  while (!lines.atEnd()) {
    const QByteArray line = lines.readLine();
    ++result.roundTrips;
    if (line.contains(" open " + folder)) ++result.opened;
  }
  return result;
}

// The previews a screenful of the list shows: whole columns, and rows however little shows.
int Visible(const Kind& kind, int windowWidth, int windowHeight) {
  const int columns = std::max(1, (windowWidth - kListLeft - kListRight) / kGridWidth);
  const int rows = (windowHeight - kListTop - kListBottom + kGridHeight - 1) / kGridHeight;
  return std::min(kind.templates, columns * rows);
}

struct FloorTimes {
  double listed = -1;  // the listing alone
  double all = -1;     // the listing, then the visible previews' bytes
};

// The floor: the category listed and the visible previews' bytes read through a fresh share,
// four readers in parallel, no window.
FloorTimes Floor(const Options& options, const Kind& kind, int delay, int visible) {
  const QString mountpoint = options.work + "/share";
  Share share(options.slowshare, options.source, mountpoint, delay, options.work + "/floor.log");
  QElapsedTimer clock;
  clock.start();
  const std::string folder = QFile::encodeName(mountpoint + "/Word/" + kind.category).toStdString();
  std::vector<std::string> names;
  if (DIR* listing = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(listing)) names.emplace_back(entry->d_name);
    closedir(listing);
  }
  const double listed = Since(clock);
  // The folder's order, as the program lists it; the previews of its first templates.
  std::vector<std::string> previews;
  const std::string suffix = kind.preview;
  for (const std::string& name : names) {
    const bool isTemplate = suffix == ".ott" ? name.ends_with(".ott") : name.ends_with(".dot");
    if (!isTemplate) continue;
    previews.push_back(suffix == ".ott" ? name : name.substr(0, name.size() - 4) + suffix);
    if (static_cast<int>(previews.size()) == visible) break;
  }
  std::atomic<std::size_t> next{0};
  std::atomic<long> bytes{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < kReaders; ++i) {
    readers.emplace_back([&] {
      std::vector<char> buffer(1 << 16);
      for (std::size_t at = next++; at < previews.size(); at = next++) {
        const int fd = open((folder + "/" + previews[at]).c_str(), O_RDONLY);
        if (fd < 0) continue;
        for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;) bytes += got;
        close(fd);
      }
    });
  }
  for (std::thread& reader : readers) reader.join();
  const double ms = Since(clock);
  if (static_cast<int>(previews.size()) != visible || bytes == 0) {
    std::fprintf(stderr, "the floor read %zu previews of %d\n", previews.size(), visible);
  }
  return {listed, ms};
}

std::string Cell(std::vector<double> samples) {
  std::erase_if(samples, [](double value) { return value < 0; });
  if (samples.empty()) return "-";
  std::sort(samples.begin(), samples.end());
  char text[96];
  if (samples.size() == 1) {
    std::snprintf(text, sizeof text, "%.0f", samples[0]);
  } else if (samples.size() == 2) {
    std::snprintf(text, sizeof text, "%.0f / %.0f", samples.front(), samples.back());
  } else {
    std::snprintf(text, sizeof text, "%.0f / %.0f / %.0f", samples.front(),
                  Summarise(samples).median, samples.back());
  }
  return text;
}

std::vector<int> Numbers(const QString& list) {
  std::vector<int> numbers;
  for (const QString& part : list.split(',', Qt::SkipEmptyParts)) numbers.push_back(part.toInt());
  return numbers;
}

}  // namespace

int main(int argc, char** argv) {
  // The pings go on a display connection of their own in a thread of their own.
  XInitThreads();
  QCoreApplication application(argc, argv);
  Options options;
  options.program = QStringLiteral(QUILLMERE_PROGRAM);
  options.slowshare = QCoreApplication::applicationDirPath() + "/slowshare";
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
    if (argument == "--quick") {
      options.repeats = 1;
      options.delays = {0, 20};
      options.sizes = {{"default", 0, 0}};
      options.kinds = {&kKinds[0]};
      options.starts = {0, 50};
    } else if (argument == "--repeats") {
      options.repeats = std::max(1, value.toInt());
      ++i;
    } else if (argument == "--delays") {
      options.delays = Numbers(value);
      ++i;
    } else if (argument == "--sizes") {
      std::erase_if(options.sizes, [&](const Size& size) {
        return !value.split(',').contains(QString::fromLatin1(size.name));
      });
      ++i;
    } else if (argument == "--kinds") {
      options.kinds.clear();
      for (const Kind& kind : kKinds) {
        if (value.split(',').contains(QString::fromLatin1(kind.key)))
          options.kinds.push_back(&kind);
      }
      ++i;
    } else if (argument == "--starts") {
      options.starts = Numbers(value);
      ++i;
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else if (argument == "--keep") {
      options.keep = true;
    } else if (argument == "--shots") {
      options.shots = value;
      ++i;
    } else {
      std::fprintf(stderr,
                   "usage: share_bench [--quick] [--repeats N] [--delays 0,5,20,50] "
                   "[--sizes default,maximised] [--kinds bitmaps,thumbnails,large] "
                   "[--starts 0,50,3000] [--verbose] [--shots DIR] [--keep]\n");
      return 2;
    }
  }
  QTemporaryDir work;
  options.work = work.path();
  if (options.keep) {
    work.setAutoRemove(false);
    std::fprintf(stderr, "the collection and each run's share log stay in %s\n",
                 qPrintable(options.work));
  }
  options.source = work.path() + "/collection";
  std::fprintf(stderr, "making the collection...\n");
  MakeCollection(options.source);

  Desk display;
  // One launch that is not counted fills the shader caches, as a desktop has them filled, and
  // keeps the tab strip as drawn at start.
  Run(options, display, kKinds[0], 0, {"default", 0, 0}, Mode::kStart);

  std::printf(
      "| Category | Delay | Window | Captions (ms) | Previews drawn (ms) | Longest stall, click "
      "(ms) | Tab press answered (ms) | Excel list settled after the press (ms) | Longest stall, "
      "press (ms) | Floor: listing (ms) | Floor: listing and previews (ms) | Round trips | Files "
      "opened |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  std::fflush(stdout);
  for (const Kind* kind : options.kinds) {
    for (const Size& size : options.sizes) {
      for (int delay : options.delays) {
        std::vector<double> captions, previews, stalls, tabs, settled, pressStalls, floors,
            listings;
        std::vector<double> trips, opened;
        int width = size.width, height = size.height;
        for (int repeat = 0; repeat < options.repeats; ++repeat) {
          if (const auto listed = Run(options, display, *kind, delay, size, Mode::kClick)) {
            captions.push_back(listed->captions);
            previews.push_back(listed->previews);
            stalls.push_back(listed->stall);
            trips.push_back(static_cast<double>(listed->roundTrips));
            opened.push_back(listed->opened);
            width = listed->width;
            height = listed->height;
          }
          if (kind->press) {
            if (const auto pressed = Run(options, display, *kind, delay, size, Mode::kPress)) {
              tabs.push_back(pressed->tab);
              settled.push_back(pressed->tabSettled);
              pressStalls.push_back(pressed->stall);
            }
          }
          const FloorTimes floor = Floor(options, *kind, delay, Visible(*kind, width, height));
          listings.push_back(floor.listed);
          floors.push_back(floor.all);
        }
        std::printf(
            "| %s | %d ms | %s | %s | %s | %s | %s | %s | %s | %s | %s (%d previews) | %s | %s |\n",
            kind->name, delay, size.name, Cell(captions).c_str(), Cell(previews).c_str(),
            Cell(stalls).c_str(), Cell(tabs).c_str(), Cell(settled).c_str(),
            Cell(pressStalls).c_str(), Cell(listings).c_str(), Cell(floors).c_str(),
            Visible(*kind, width, height), Cell(trips).c_str(), Cell(opened).c_str());
        std::fflush(stdout);
      }
    }
  }

  if (!options.starts.empty()) {
    std::printf(
        "\n| Start-up, default window | Window mapped (ms from the launch) | Window drawn with its "
        "tabs (ms from the launch) | Longest stall from the mapping until settled, 20 s at most "
        "(ms) |\n|---|---|---|---|\n");
    std::fflush(stdout);
  }
  for (int delay : options.starts) {
    std::vector<double> mapped, drawn, stalls;
    for (int repeat = 0; repeat < options.repeats; ++repeat) {
      if (const auto started =
              Run(options, display, kKinds[0], delay, {"default", 0, 0}, Mode::kStart)) {
        mapped.push_back(started->mapped);
        drawn.push_back(started->tabsDrawn < 0 ? 1e9 : started->tabsDrawn);
        stalls.push_back(started->stall);
      }
    }
    std::string tabs = Cell(drawn);
    for (std::string::size_type at; (at = tabs.find("1000000000")) != std::string::npos;) {
      tabs.replace(at, 10, "not in 20 s");
    }
    std::printf("| %d ms a round trip | %s | %s | %s |\n", delay, Cell(mapped).c_str(),
                tabs.c_str(), Cell(stalls).c_str());
    std::fflush(stdout);
  }
  return 0;
}
