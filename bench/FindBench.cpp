// The find bar over a large collection, on the real disk, list view, reading threads and OpenCC:
// how long opening it takes to answer and to show its first and last results, how long each
// keystroke takes to put its results on the screen, and how much memory the names take and
// give back. Each time is set against a floor measured in the same run with no window: reading
// the names (listing every category folder and making each caption's search form, on as many
// threads as the program reads with), and the same matching over the same names. Prints
// Markdown table rows.
//
//   build/bin/find_bench [templates]   (default 100000)
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "Measures.h"
#include "core/runtime/Keys.h"
#include "core/search/SearchForm.h"
#include "core/tabs/Applications.h"
#include "fakes/Fakes.h"
#include "qt/images/Pictures.h"
#include "qt/images/QtPictureLoader.h"
#include "qt/reading/QtBackground.h"
#include "std/DiskFileSystem.h"
#include "std/OpenccVariants.h"

using namespace quillmere;
using namespace quillmere::bench;

namespace {

constexpr int kReaders = 4;

// The captions' stems, so that queries find some, many or none.
const char* const kStems[] = {"報價單",   "請假單",   "會議記錄", "ABC專案",
                              "出差申請", "年度預算", "客戶拜訪", "傳真封面"};

struct Category {
  std::string folder;
};

// Every category of the catalogue, with templates spread over them as links to one file each.
std::vector<Category> MakeCollection(const QString& root, int templates) {
  std::vector<Category> categories;
  for (const Application& app : KnownApplications()) {
    for (std::string_view name : app.categories) {
      categories.push_back(
          {(root + "/Templates/" + QString::fromUtf8(app.name.data(), app.name.size()) + "/" +
            QString::fromUtf8(name.data(), name.size()))
               .toStdString()});
    }
  }
  int made = 0;
  std::size_t slot = 0;
  for (const Application& app : KnownApplications()) {
    const QString ext =
        QString::fromUtf8(app.extensions[0].data(), app.extensions[0].size()).toLower();
    for (std::size_t c = 0; c < app.categories.size(); ++c, ++slot) {
      const QString folder = QString::fromStdString(categories[slot].folder);
      QDir().mkpath(folder);
      const int here = templates / static_cast<int>(categories.size()) +
                       (static_cast<int>(slot) < templates % static_cast<int>(categories.size()));
      QString blank = folder + "/.template";
      QFile(blank).open(QIODevice::WriteOnly);
      for (int i = 0; i < here; ++i, ++made) {
        if (i > 0 && i % 30000 == 0) {
          QFile::copy(blank, blank + "2");
          QFile::remove(blank);
          QFile::rename(blank + "2", blank);
        }
        Link(blank, folder + "/" + QString::fromUtf8(kStems[made % 8]) +
                        QStringLiteral("%1.").arg(made, 6, 10, QLatin1Char('0')) + ext);
      }
      QFile::remove(blank);
    }
  }
  return categories;
}

double Ms(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int templates = argc > 1 ? std::atoi(argv[1]) : 100000;

  QTemporaryDir root;
  std::fprintf(stderr, "making %d templates...\n", templates);
  const std::vector<Category> categories = MakeCollection(root.path(), templates);

  CountedList list(nullptr);
  list.resize(538, 363);
  list.show();
  const platform::ImageList pictures = qt::TopButtonPictures();
  platform::DiskFileSystem disk;
  qt::QtPictureLoader loader;
  platform::OpenccVariants variants;
  variants.ToSimplified(
      "報");  // the dictionaries read once, as any search after the first finds them
  QObject receiver;
  qt::QtBackground background(
      receiver, [](const std::function<void()>& news) { news(); }, kReaders);
  fakes::FakeProgram fakes({.lvwTemplate = &list,
                            .imlTopButton = &pictures,
                            .files = &disk,
                            .pictures = &loader,
                            .background = &background,
                            .variants = &variants});
  fakes.session.programFolder = root.path().toStdString();
  frmMain& form = fakes.form;
  form.Form_Load();
  const auto settle = [](int ms = 300) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  };
  form.ShowCategory("行銷業務");
  settle();

  // The floor of reading the names: every folder listed and every caption's form made, on as
  // many threads as the program reads with.
  const auto readFloor = [&] {
    QElapsedTimer timer;
    timer.start();
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> names{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
      readers.emplace_back([&] {
        platform::DiskFileSystem files;
        for (std::size_t at = next++; at < categories.size(); at = next++) {
          for (const platform::FileEntry& file : files.ListFolder(categories[at].folder).files) {
            const std::string caption = file.name.substr(0, file.name.rfind('.'));
            names += !SearchForm(caption, variants).empty();
          }
        }
      });
    }
    for (std::thread& reader : readers) reader.join();
    return Ms(timer);
  };
  readFloor();  // the file cache warm for every figure alike

  std::vector<double> opens, firsts, alls, floors, memories, backs;
  for (int rep = 0; rep < 5; ++rep) {
    floors.push_back(readFloor());
    malloc_trim(0);
    const double before = ResidentMiB();
    // Opening, then a query that every caption holds, as typed at once.
    QElapsedTimer timer;
    timer.start();
    int key = kKeyF;
    form.Form_KeyDown(key, kCtrlMask);
    opens.push_back(Ms(timer));
    form.txtFind_Change("0");
    double first = 0;
    while (!fakes.findBar.count || *fakes.findBar.count < static_cast<std::size_t>(templates)) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if (first == 0 && list.Count() > 0) {
        const int paints = list.paints;
        while (list.paints == paints) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        first = Ms(timer);
      }
    }
    const int paints = list.paints;
    while (list.paints == paints) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    alls.push_back(Ms(timer));
    firsts.push_back(first);
    // The names alone: an emptied field lets the results go.
    form.txtFind_Change("");
    settle();
    malloc_trim(0);
    memories.push_back(ResidentMiB() - before);
    form.cmdFindClose_Click();
    settle();
    malloc_trim(0);
    backs.push_back(ResidentMiB() - before);
  }
  const Summary floor = Summarise(floors), all = Summarise(alls), firstS = Summarise(firsts);
  std::printf(
      "| Opening the bar: the handler (the field takes keys after it) | %.2f ms | %.2f ms | | |\n",
      Summarise(opens).median, Summarise(opens).p95);
  std::printf("| Opening: first results on the screen | %.1f ms | %.1f ms | %.1f ms | %.2f |\n",
              firstS.median, firstS.p95, floor.median, firstS.median / floor.median);
  std::printf("| Opening: all %d results on the screen | %.1f ms | %.1f ms | %.1f ms | %.2f |\n",
              templates, all.median, all.p95, floor.median, all.median / floor.median);
  std::printf(
      "| Memory of the names, bar open (above the program without it) | %.1f MiB | max %.1f MiB | "
      "| |\n",
      Summarise(memories).median, Summarise(memories).max);
  std::printf(
      "| Memory after the bar closed (above the program before) | %.1f MiB | max %.1f MiB | | |\n",
      Summarise(backs).median, Summarise(backs).max);

  // Keystrokes once the collection has been read: each query's results on the screen, against
  // the same matching over the same names with no window.
  int key = kKeyF;
  form.Form_KeyDown(key, kCtrlMask);
  form.txtFind_Change("0");
  while (!fakes.findBar.count || *fakes.findBar.count < static_cast<std::size_t>(templates))
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  std::vector<std::string> forms;
  for (const Category& category : categories) {
    for (const platform::FileEntry& file : disk.ListFolder(category.folder).files)
      forms.push_back(SearchForm(file.name.substr(0, file.name.rfind('.')), variants));
  }
  const char* const queries[] = {"報",  "報價",     "報價單", "报价单0", "报价单00", "报价单001",
                                 "abc", "ＡＢＣ專", "x",      "請假",    "0",        ""};
  std::printf(
      "| Keystroke | results | median | p95 | floor | ratio |\n|---|---|---|---|---|---|\n");
  double worst = 0;
  for (const char* query : queries) {
    if (*query == 0) continue;
    std::vector<double> keys, floorsK;
    std::size_t found = 0;
    for (int rep = 0; rep < 7; ++rep) {
      QElapsedTimer f;
      f.start();
      const std::string q = SearchForm(query, variants);
      std::size_t n = 0;
      for (const std::string& form2 : forms) n += ContainsQuery(form2, q);
      floorsK.push_back(Ms(f));
      found = n;
      form.txtFind_Change("zzzz");  // another query first, so each keystroke changes the list
      settle(50);
      QElapsedTimer timer;
      timer.start();
      const int paints = list.paints;
      form.txtFind_Change(query);
      const double handled = Ms(timer);
      while (list.paints == paints) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
      keys.push_back(Ms(timer));
      if (qEnvironmentVariableIsSet("QUILLMERE_BENCH_SPLIT"))
        std::fprintf(stderr, "%s: handler %.1f ms, painted %.1f ms\n", query, handled, keys.back());
    }
    const Summary k = Summarise(keys), fl = Summarise(floorsK);
    worst = std::max(worst, k.p95);
    std::printf("| %s | %zu | %.1f ms | %.1f ms | %.1f ms | %.2f |\n", query, found, k.median,
                k.p95, fl.median, k.median / fl.median);
    std::fflush(stdout);
  }
  std::printf("Worst keystroke p95: %.1f ms\n", worst);
  form.cmdFindClose_Click();
  settle();
  list.Clear();
  return 0;
}
