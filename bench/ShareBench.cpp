// A category read off an office's file server, as a person meets it: the program on a virtual
// display with its collection served through slowshare (every round trip a fixed delay late),
// a click on a category, and the screen grabbed from outside as fast as the display allows.
// Two categories of 300 templates: Word templates each with its bitmap beside it, and
// OpenDocument templates carrying their thumbnails. For each delay and window size:
//   - captions: from the click to the list's captions on the screen as they end up;
//   - previews: from the click to the list's last change (every visible preview drawn);
//   - tab press: a press on another tab 150 ms into the click, to the tab strip's repaint;
//   - floor: the same listing and the visible previews' bytes read through the same share by
//     four readers in parallel, with no window.
// Every run starts on a fresh mount, so nothing is cached yet. Prints Markdown table rows.
//
//   share_bench [--quick] [--repeats N] [--delays 0,5,20,50] [--sizes default,maximised]
//               [--verbose] [--shots DIR] [--keep]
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

constexpr int kTemplates = 300;
constexpr int kReaders = 4;
constexpr qint64 kPressAtMs = 150;
// The screen and the share both quiet this long: the list has settled.
constexpr qint64 kQuietMs = 1500;
constexpr qint64 kGiveUpMs = 90000;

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
  const char* name;
  const char* category;
  int y;                // of its name on the page
  const char* preview;  // the suffix of the file whose bytes are a template's preview
};

// Word's second and third categories: the first is the one the program shows at start.
const Kind kKinds[] = {
    {"300 Word templates, a bitmap beside each", "行政管理", 177, "DOT.BMP"},
    {"300 OpenDocument templates with thumbnails", "報告手冊", 216, ".ott"},
};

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

// The collection: Word's first category empty (the program shows it at start), then the two
// categories measured. Every file is a file of its own.
void MakeCollection(const QString& root) {
  const QString word = root + "/Word/";
  QDir().mkpath(word + "行銷業務");
  QDir().mkpath(word + kKinds[0].category);
  QDir().mkpath(word + kKinds[1].category);
  for (int i = 0; i < kTemplates; ++i) {
    const QString name = QStringLiteral("範本%1").arg(i + 1, 3, 10, QLatin1Char('0'));
    QImage bitmap = Colourful(102, 102, i).convertToFormat(QImage::Format_Indexed8);
    Write(word + kKinds[0].category + "/" + name + ".dot", QByteArray(24576, 'd'));
    Write(word + kKinds[0].category + "/" + name + "DOT.BMP", Encoded(bitmap, "BMP"));
    Write(word + kKinds[1].category + "/" + name + ".ott",
          quillmere::test::ZipBytes(
              {{"mimetype", "application/vnd.oasis.opendocument.text-template", true},
               {"content.xml", QByteArray(8192, ' ').prepend("<office:document-content/>")},
               {"Thumbnails/thumbnail.png", Encoded(Colourful(256, 256, i), "PNG")}}));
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
  double captions = -1, previews = -1, tab = -1;
  long roundTrips = 0;        // the share's, from the click on
  int opened = 0;             // of the category's files, from the click on
  int width = 0, height = 0;  // the window's
};

struct Options {
  QString program, slowshare, source, work;
  int repeats = 3;
  std::vector<int> delays{0, 5, 20, 50};
  std::vector<Size> sizes{{"default", 0, 0}, {"maximised", 1564, 930}};
  bool verbose = false;
  QString shots;  // where each run leaves the list it settled on, where given
  bool keep = false;
};

qint64 FileSize(const QString& path) { return QFileInfo(path).size(); }

// One run of the program on a fresh share: the click on the category, and either the list
// watched until it settles or the press on another tab 150 ms in.
std::optional<Result> Run(const Options& options, Desk& display, const Kind& kind, int delay,
                          const Size& size, bool press) {
  const QString mountpoint = options.work + "/share";
  static int runs = 0;
  const QString log = QStringLiteral("%1/share-%2.log").arg(options.work).arg(++runs);
  Share share(options.slowshare, options.source, mountpoint, delay, log);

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
  Window window = 0;
  while ((window = display.Main()) == 0) {
    if (clock.elapsed() > 60000 || program.state() == QProcess::NotRunning) {
      std::fprintf(stderr, "no window appeared\n");
      stop();
      return std::nullopt;
    }
    QThread::msleep(20);
  }
  if (size.width > 0) display.Resize(window, size.width, size.height);

  // Settled: the window and the share both quiet for a while.
  const auto settle = [&](const Rect& area) {
    std::vector<char> last;
    qint64 quietSince = clock.elapsed(), logSize = FileSize(log);
    while (clock.elapsed() - quietSince < 1000 && clock.elapsed() < kGiveUpMs) {
      std::vector<char> now = display.Grab(area);
      const qint64 grown = FileSize(log);
      if (now != last || grown != logSize) quietSince = clock.elapsed();
      last = std::move(now);
      logSize = grown;
      QThread::msleep(20);
    }
  };
  Rect place = display.Place(window);
  settle(place);
  place = display.Place(window);
  if (size.width > 0 && (place.width != size.width || place.height != size.height)) {
    std::fprintf(stderr, "the window is %dx%d, not %dx%d\n", place.width, place.height, size.width,
                 size.height);
  }
  const Rect list{place.x + kListLeft, place.y + kListTop, place.width - kListLeft - kListRight,
                  place.height - kListTop - kListBottom};
  const Rect strip{place.x, place.y, place.width, kStripHeight};
  const std::vector<char> stripBefore = display.Grab(strip);
  const qint64 logMark = FileSize(log);

  // The pointer comes to the category, rests a moment as a hand does, and presses.
  display.Point(place.x + kCategoryX, place.y + kind.y);
  QThread::msleep(100);
  display.Click();
  QElapsedTimer since;
  since.start();

  Result result;
  result.width = place.width;
  result.height = place.height;
  if (press) {
    while (since.elapsed() < kPressAtMs) QThread::usleep(500);
    display.Point(place.x + kExcelX, place.y + kExcelY);
    display.Click();
    const double pressed = Since(since);
    while (since.elapsed() < kGiveUpMs) {
      if (display.Grab(strip) != stripBefore) {
        result.tab = Since(since) - pressed;
        break;
      }
    }
  } else {
    std::vector<Frame> frames;
    frames.push_back({0, display.Grab(list)});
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
    if (frames.size() > 1) {
      const Frame& settled = frames.back();
      result.previews = settled.at;
      const std::vector<std::size_t> text = TextPixels(settled.pixels);
      for (const Frame& frame : frames) {
        if (!text.empty() && std::all_of(text.begin(), text.end(), [&](std::size_t i) {
              return std::memcmp(&frame.pixels[i], &settled.pixels[i], 3) == 0;
            })) {
          result.captions = frame.at;
          break;
        }
      }
      if (text.empty()) std::fprintf(stderr, "no captions were seen in the settled list\n");
      if (!options.shots.isEmpty()) {
        static int shot = 0;
        const int stride = static_cast<int>(settled.pixels.size()) / list.height;
        QImage(reinterpret_cast<const uchar*>(settled.pixels.data()), list.width, list.height,
               stride, QImage::Format_RGB32)
            .save(QStringLiteral("%1/%2-%3ms-%4.png")
                      .arg(options.shots)
                      .arg(++shot)
                      .arg(delay)
                      .arg(QString::fromLatin1(size.name)));
      }
      if (options.verbose) {
        std::fprintf(stderr, "  %zu frames, %zu text pixels\n", frames.size(), text.size());
      }
    } else {
      std::fprintf(stderr, "the click on %s changed nothing on the screen\n", kind.category);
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
int Visible(int windowWidth, int windowHeight) {
  const int columns = std::max(1, (windowWidth - kListLeft - kListRight) / kGridWidth);
  const int rows = (windowHeight - kListTop - kListBottom + kGridHeight - 1) / kGridHeight;
  return std::min(kTemplates, columns * rows);
}

// The floor: the category listed and the visible previews' bytes read through a fresh share,
// four readers in parallel, no window.
double Floor(const Options& options, const Kind& kind, int delay, int visible) {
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
  return ms;
}

std::string Cell(std::vector<double> samples) {
  std::erase_if(samples, [](double value) { return value < 0; });
  if (samples.empty()) return "-";
  std::sort(samples.begin(), samples.end());
  char text[96];
  if (samples.size() == 1) {
    std::snprintf(text, sizeof text, "%.0f", samples[0]);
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
                   "[--sizes default,maximised] [--verbose] [--shots DIR] [--keep]\n");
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
  // One launch that is not counted fills the shader caches, as a desktop has them filled.
  Run(options, display, kKinds[0], 0, options.sizes.front(), true);

  std::printf(
      "| Category | Delay | Window | Captions (ms) | Previews drawn (ms) | Tab press answered "
      "(ms) | Floor (ms) | Round trips | Files opened |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  std::fflush(stdout);
  for (const Kind& kind : kKinds) {
    for (const Size& size : options.sizes) {
      for (int delay : options.delays) {
        std::vector<double> captions, previews, tabs, floors;
        std::vector<double> trips, opened;
        int width = size.width, height = size.height;
        for (int repeat = 0; repeat < options.repeats; ++repeat) {
          if (const auto listed = Run(options, display, kind, delay, size, false)) {
            captions.push_back(listed->captions);
            previews.push_back(listed->previews);
            trips.push_back(static_cast<double>(listed->roundTrips));
            opened.push_back(listed->opened);
            width = listed->width;
            height = listed->height;
          }
          if (const auto pressed = Run(options, display, kind, delay, size, true)) {
            tabs.push_back(pressed->tab);
          }
          floors.push_back(Floor(options, kind, delay, Visible(width, height)));
        }
        std::printf("| %s | %d ms | %s | %s | %s | %s | %s (%d previews) | %s | %s |\n", kind.name,
                    delay, size.name, Cell(captions).c_str(), Cell(previews).c_str(),
                    Cell(tabs).c_str(), Cell(floors).c_str(), Visible(width, height),
                    Cell(trips).c_str(), Cell(opened).c_str());
        std::fflush(stdout);
      }
    }
  }
  return 0;
}
