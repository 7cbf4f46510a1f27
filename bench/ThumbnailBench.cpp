// How long a category click takes to put a list of today's templates on the screen with their
// thumbnails, on the real disk, archive reader, picture loader and list view: categories of
// OpenDocument templates with no bitmaps beside them, each carrying the thumbnail LibreOffice
// saved. Each figure is set against a floor measured in the same run with no window: listing the
// folder and reading and decoding one screenful of thumbnails from their archives. Prints
// Markdown table rows.
//
//   build-ci/bin/thumbnail_bench [sizes...]   (default 1000 10000)
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "Measures.h"
#include "core/templates/Thumbnails.h"
#include "fakes/Fakes.h"
#include "qt/images/Pictures.h"
#include "qt/images/PreviewDecoder.h"
#include "qt/images/QtPictureLoader.h"
#include "std/DiskFileSystem.h"
#include "zip/ZipArchive.h"

using namespace quillmere;
using namespace quillmere::bench;

namespace {

// A category of links to the one sample template: each is still a file of its own to list,
// open and read.
void MakeCategory(const QString& folder, int templates) {
  QDir().mkpath(folder);
  const QString sample = folder + "/.template";
  QFile::copy(QStringLiteral(QUILLMERE_SAMPLE_TEMPLATE), sample);
  for (int i = 0; i < templates; ++i) {
    const QString name = folder + QStringLiteral("/範本%1.ott").arg(i, 6, 10, QLatin1Char('0'));
    Link(sample, name);
  }
  QFile::remove(sample);
}

// Listing the folder, and reading and decoding the first `decode` thumbnails, with no window.
double FloorMs(const std::string& folder, int decode) {
  QElapsedTimer timer;
  timer.start();
  const platform::FolderListing listing = platform::DiskFileSystem().ListFolder(folder);
  platform::ZipArchive archives;
  for (int i = 0; i < decode && i < static_cast<int>(listing.files.size()); ++i) {
    const auto thumbnail = ReadThumbnail(
        archives, listing.path + "/" + listing.files[static_cast<std::size_t>(i)].name);
    if (!thumbnail || qt::DecodeThumbnail(QByteArrayView(thumbnail->bytes), "png").isNull()) {
      std::fprintf(stderr, "not decoded\n");
    }
  }
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1000, 10000};

  QTemporaryDir root;
  const QString word = root.path() + "/Templates/Word/";
  MakeCategory(word + "empty", 0);
  for (int size : sizes) MakeCategory(word + QStringLiteral("ott%1").arg(size), size);

  CountedList list(nullptr);
  list.resize(538, 363);  // as the window starts
  list.show();
  const platform::ImageList pictures = qt::TopButtonPictures();
  platform::DiskFileSystem disk;
  qt::QtPictureLoader loader;
  fakes::FakeProgram fakes(
      {.lvwTemplate = &list, .imlTopButton = &pictures, .files = &disk, .pictures = &loader});
  fakes.session.programFolder = root.path().toStdString();
  frmMain& form = fakes.form;
  form.Form_Load();

  const int screenful =
      (list.viewport()->width() / 138) * ((list.viewport()->height() + 147) / 148);
  // A click until the list is painted with a screenful of thumbnails read.
  const auto show = [&](const std::string& category, int thumbnails) {
    QElapsedTimer timer;
    timer.start();
    const int paints = list.paints;
    form.ShowCategory(category);
    list.WaitUntilPainted(paints);
    if (list.DecodedCount() < thumbnails) std::fprintf(stderr, "thumbnails missing\n");
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
  };
  show("empty", 0);
  const double baseline = ResidentMiB();

  std::map<int, double> medians;
  double listedMiB = 0;
  for (int size : sizes) {
    const std::string category = "ott" + std::to_string(size);
    const std::string folder = word.toStdString() + category;
    FloorMs(folder, screenful);  // the file cache warm for both
    std::vector<double> clicks, floors;
    for (int rep = 0; rep < 9; ++rep) {
      floors.push_back(FloorMs(folder, screenful));
      clicks.push_back(show(category, std::min(screenful, size)));
      if (size == sizes.back() && rep == 0) listedMiB = ResidentMiB() - baseline;
      show("empty", 0);
    }
    medians[size] = Summarise(clicks).median;
    const double floor = Summarise(floors).median;
    std::printf(
        "| Category click to list on screen with thumbnails, %d .ott templates | %.1f ms | | "
        "%.1f ms | %.2f |\n",
        size, medians[size], floor, medians[size] / floor);
  }
  if (sizes.size() > 1) {
    const double slope = std::log(medians[sizes.back()] / medians[sizes.front()]) /
                         std::log(static_cast<double>(sizes.back()) / sizes.front());
    std::printf("| Growth with thumbnails, log-log slope %d to %d | %.2f | | 1.05 | |\n",
                sizes.front(), sizes.back(), slope);
  }
  std::printf("| Resident memory above the empty list, %d .ott listed | %.1f MiB | | 64 MiB | |\n",
              sizes.back(), listedMiB);
  std::printf("\nThumbnails read by the floor: a screenful of %d.\n", screenful);
  return 0;
}
