// How long ShowCategory takes on a folder of many templates, on the real disk, picture loader
// and list view: once with every preview there, once with none (each preview then looked up
// ignoring case before falling back to the default picture). Reported against a floor measured
// in the same run: listing the folder and reading every file's bytes, the work no
// implementation can skip.
//
//   build/bin/show_category_bench [templates]   (default 10000; offscreen platform)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fakes/Fakes.h"
#include "platform/qt/Pictures.h"
#include "platform/qt/QtListView.h"
#include "platform/qt/QtPictureLoader.h"
#include "platform/std/DiskFileSystem.h"

using namespace quillmere;

namespace {

void MakeCategory(const QString& folder, int templates, bool previews) {
  QDir().mkpath(folder);
  QImage preview(102, 102, QImage::Format_Indexed8);
  preview.setColorCount(256);
  for (int i = 0; i < 256; ++i) preview.setColor(i, qRgb(i, 255 - i, (i * 7) % 256));
  for (int i = 0; i < templates; ++i) {
    const QString base = QStringLiteral("範本%1").arg(i, 5, 10, QLatin1Char('0'));
    QFile(folder + "/" + base + ".dot").open(QIODevice::WriteOnly);
    if (!previews) continue;
    preview.fill(static_cast<uint>(i % 256));
    preview.save(folder + "/" + base + "DOT.BMP", "BMP");
  }
}

// Lists the folder and reads every file in it.
double FloorMs(const std::string& folder) {
  QElapsedTimer timer;
  timer.start();
  std::size_t bytes = 0;
  for (const std::string& name : platform::DiskFileSystem().FilesIn(folder)) {
    std::ifstream file(folder + "/" + name, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    bytes += content.size();
  }
  std::fprintf(stderr, "(read %zu bytes)\n", bytes);
  return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int templates = argc > 1 ? std::atoi(argv[1]) : 10000;

  QTemporaryDir root;
  std::fprintf(stderr, "making %d templates with previews and %d without...\n", templates,
               templates);
  MakeCategory(root.path() + "/Templates/Word/行銷業務", templates, true);
  MakeCategory(root.path() + "/Templates/Word/行政管理", templates, false);

  fakes::FakeProgram fakes;
  fakes.session.programFolder = root.path().toStdString();
  qt::QtListView list(nullptr);
  list.resize(800, 600);
  list.show();
  const platform::ImageList pictures = qt::TopButtonPictures();
  platform::DiskFileSystem disk;
  qt::QtPictureLoader loader;
  frmMain form(Controls{fakes.Form, fakes.picMain, fakes.fraLeft, fakes.picLogo, fakes.imgLogo,
                        fakes.imgLogo2, fakes.fraBottom, fakes.fraTop, list, fakes.ieCategory,
                        fakes.Timer1, pictures, fakes.imlTemplate},
               Services{disk, loader, fakes.shell, fakes.session});
  fakes.WireTo(form);
  form.Form_Load();

  std::printf("templates: %d\n", templates);
  bool listedAll = true;
  for (const char* category : {"行銷業務", "行政管理"}) {
    const std::string folder = root.path().toStdString() + "/Templates/Word/" + category;
    // Warm the file cache for both measurements alike.
    FloorMs(folder);
    const double floor = FloorMs(folder);

    QElapsedTimer timer;
    timer.start();
    form.ShowCategory(category);
    const double show = timer.nsecsElapsed() / 1e6;
    QApplication::processEvents();  // the list lays itself out and paints
    const double painted = timer.nsecsElapsed() / 1e6;

    std::printf("%s previews:\n", std::string(category) == "行銷業務" ? "with" : "without");
    std::printf("  floor (list + read every file): %.1f ms\n", floor);
    std::printf("  ShowCategory: %.1f ms (%.1fx floor)\n", show, show / floor);
    std::printf("  ShowCategory + first paint: %.1f ms (%.1fx floor)\n", painted, painted / floor);
    listedAll = listedAll && list.count() == templates;
  }
  return listedAll ? 0 : 1;
}
