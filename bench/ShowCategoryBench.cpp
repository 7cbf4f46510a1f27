// How long a category click takes to put its list on the screen, on the real disk, picture
// loader and list view, for categories of 100 to 100,000 templates with and without previews;
// and how much memory a large list holds and gives back. Each figure is set against floors
// measured in the same run with no window: listing the folder and decoding one screenful of
// previews (what any list must do to show its first screen), and listing it and decoding every
// preview (what a list that decodes eagerly must do). Prints Markdown table rows.
//
//   build-ci/bin/show_category_bench [sizes...]   (default 100 1000 10000 100000)
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "Measures.h"
#include "fakes/Fakes.h"
#include "qt/images/Pictures.h"
#include "qt/images/PreviewDecoder.h"
#include "qt/images/QtPictureLoader.h"
#include "std/DiskFileSystem.h"

using namespace quillmere;
using namespace quillmere::bench;

namespace {

// A category of templates, each with a preview or none. The files are links to one template
// and one preview, so 100,000 of them take no room; each is still a file of its own to list,
// open and read.
void MakeCategory(const QString& folder, int templates, bool previews) {
  QDir().mkpath(folder);
  const QString blank = folder + "/.template";
  const QString picture = folder + "/.preview";
  QFile(blank).open(QIODevice::WriteOnly);
  QImage preview(102, 102, QImage::Format_Indexed8);
  preview.setColorCount(256);
  for (int i = 0; i < 256; ++i) preview.setColor(i, qRgb(i, 255 - i, (i * 7) % 256));
  for (int y = 0; y < 102; ++y) {
    for (int x = 0; x < 102; ++x) preview.setPixel(x, y, static_cast<uint>((x + y) % 256));
  }
  preview.save(picture, "BMP");
  for (int i = 0; i < templates; ++i) {
    // A file system allows some tens of thousands of links to one file; start afresh before.
    if (i > 0 && i % 50000 == 0) {
      QFile::copy(blank, blank + "2");
      QFile::remove(blank);
      QFile::rename(blank + "2", blank);
      QFile::copy(picture, picture + "2");
      QFile::remove(picture);
      QFile::rename(picture + "2", picture);
    }
    const QString base = folder + QStringLiteral("/範本%1").arg(i, 6, 10, QLatin1Char('0'));
    Link(blank, base + ".dot");
    if (previews) {
      Link(picture, base + "DOT.BMP");
    }
  }
  QFile::remove(blank);
  QFile::remove(picture);
}

// Listing the folder and decoding the first `decode` previews in it, with no window.
double FloorMs(const std::string& folder, int decode) {
  QElapsedTimer timer;
  timer.start();
  const platform::FolderListing listing = platform::DiskFileSystem().ListFolder(folder);
  int decoded = 0;
  for (const platform::FileEntry& file : listing.files) {
    if (decoded >= decode) break;
    if (!file.name.ends_with(".BMP")) continue;
    QFile in(QString::fromStdString(listing.path + "/" + file.name));
    in.open(QIODevice::ReadOnly);
    if (qt::DecodePreview(in.readAll()).isNull()) std::fprintf(stderr, "not decoded\n");
    ++decoded;
  }
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {100, 1000, 10000, 100000};

  QTemporaryDir root;
  const QString word = root.path() + "/Templates/Word/";
  MakeCategory(word + "empty", 0, false);
  std::fprintf(stderr, "making the categories...\n");
  for (int size : sizes) {
    MakeCategory(word + QStringLiteral("with%1").arg(size), size, true);
    MakeCategory(word + QStringLiteral("without%1").arg(size), size, false);
  }

  CountedList list(nullptr);
  list.resize(800, 600);
  list.show();
  const platform::ImageList pictures = qt::TopButtonPictures();
  platform::DiskFileSystem disk;
  qt::QtPictureLoader loader;
  fakes::FakeProgram fakes(
      {.lvwTemplate = &list, .imlTopButton = &pictures, .files = &disk, .pictures = &loader});
  fakes.session.programFolder = root.path().toStdString();
  frmMain& form = fakes.form;
  form.Form_Load();

  // A moment of the event loop after a list is shown, as a person looks at it.
  const auto settle = [] {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
  };
  // A category click until its list is painted on the screen.
  const auto show = [&](const std::string& category) {
    QElapsedTimer timer;
    timer.start();
    const int paints = list.paints;
    form.ShowCategory(category);
    const double filled = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QApplication::processEvents();
    const double announced = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    list.WaitUntilPainted(paints);
    if (qEnvironmentVariableIsSet("QUILLMERE_BENCH_SPLIT")) {
      std::fprintf(stderr, "%s: filled %.1f, announced %.1f, painted %.1f ms\n", category.c_str(),
                   filled, announced, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
  };

  // The list at the size it has when the window starts.
  list.resize(538, 363);
  show("empty");
  settle();
  const double baseline = ResidentMiB();
  // One screenful: the grid cells the list shows at once.
  const int screenful =
      (list.viewport()->width() / 138) * ((list.viewport()->height() + 147) / 148);

  // For a profile of the clicks alone.
  const bool clicksOnly = qEnvironmentVariableIsSet("QUILLMERE_BENCH_CLICKS_ONLY");
  std::map<std::pair<int, bool>, double> medians;
  double listedMiB = 0, leftMiB = 0;
  for (int size : sizes) {
    const int reps = size >= 100000 ? 5 : size >= 10000 ? 9 : 21;
    for (bool previews : {true, false}) {
      const std::string category = (previews ? "with" : "without") + std::to_string(size);
      const std::string folder = word.toStdString() + category;
      FloorMs(folder, size);  // the file cache warm for every figure alike
      std::vector<double> clicks, floors, eager;
      for (int rep = 0; rep < reps; ++rep) {
        floors.push_back(FloorMs(folder, screenful));
        if (previews && rep < std::max(3, reps / 3) && !clicksOnly) {
          eager.push_back(FloorMs(folder, size));
        }
        clicks.push_back(show(category));
        if (list.Count() != size) {
          std::fprintf(stderr, "listed %d of %d\n", list.Count(), size);
          return 1;
        }
        if (size == sizes.back() && previews && rep == 0) {
          settle();
          listedMiB = ResidentMiB() - baseline;
        }
        show("empty");
        settle();
        if (size == sizes.back() && previews && rep == 0) leftMiB = ResidentMiB() - baseline;
      }
      const Summary click = Summarise(clicks), floor = Summarise(floors);
      medians[{size, previews}] = click.median;
      std::printf(
          "| Category click to list on screen, %d templates %s previews | %.1f ms | %.1f ms "
          "| %.1f ms | %.2f |\n",
          size, previews ? "with" : "without", click.median, click.p95, floor.median,
          click.median / floor.median);
      if (previews && !eager.empty()) {
        const Summary all = Summarise(eager);
        std::printf(
            "| Eager floor, %d templates: list + decode every preview | %.1f ms | %.1f ms "
            "| | %.2f |\n",
            size, all.median, all.p95, click.median / all.median);
      }
      std::fflush(stdout);
    }
  }
  if (sizes.size() > 1) {
    // From 1,000 templates where the run has them.
    const int from = std::find(sizes.begin(), sizes.end(), 1000) != sizes.end() ? 1000 : sizes[0];
    const double span = std::log(static_cast<double>(sizes.back()) / from);
    for (bool previews : {true, false}) {
      const double slope =
          std::log(medians[{sizes.back(), previews}] / medians[{from, previews}]) / span;
      std::printf("| Growth %s previews, log-log slope %d to %d | %.2f | | 1.05 | |\n",
                  previews ? "with" : "without", from, sizes.back(), slope);
    }
  }
  std::printf(
      "| Resident memory above the empty list, %d with previews listed | %.1f MiB | | "
      "64 MiB | |\n",
      sizes.back(), listedMiB);
  std::printf(
      "| Resident memory above the empty list after leaving that category | %.1f MiB | | "
      "16 MiB | |\n",
      leftMiB);
  std::printf(
      "\nScreenful decoded by the floor: %d previews (list of %d x %d pixels). Empty-list "
      "baseline: %.1f MiB resident. Peak resident memory of the process: %.1f MiB.\n",
      screenful, list.viewport()->width(), list.viewport()->height(), baseline, PeakMiB());
  return 0;
}
