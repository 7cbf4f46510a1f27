// The template list on the real disk, picture loader and list view, driven with real mouse and
// key events.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "fakes/ExpectError.h"
#include "fakes/Fakes.h"
#include "gui/Packages.h"
#include "gui/PreviewsRead.h"
#include "gui/QtTestTree.h"
#include "qt/desktop/QtShell.h"
#include "qt/images/PictureIcon.h"
#include "qt/images/Pictures.h"
#include "qt/images/PreviewDecoder.h"
#include "qt/images/QtPicture.h"
#include "qt/images/QtPictureLoader.h"
#include "qt/list/QtListView.h"
#include "std/Big5.h"
#include "std/DiskFileSystem.h"
#include "zip/ZipArchive.h"

namespace quillmere::qt {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

void WriteBitmap(const QString& path, QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(path, "BMP")) << path.toStdString();
}

QByteArray BitmapBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

// A square of one colour with a border of another.
QImage Framed(int side, QColor inside, QColor border, int width) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(border);
  for (int y = width; y < side - width; ++y) {
    for (int x = width; x < side - width; ++x) image.setPixelColor(x, y, inside);
  }
  return image;
}

void Put32(QByteArray& bytes, int at, std::int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The same picture stored top-down: the rows in the other order and a negative height.
QByteArray TopDown(const QImage& image) {
  QByteArray bytes = BitmapBytes(image.mirrored(false, true));
  Put32(bytes, 22, -image.height());
  return bytes;
}

// An 8-bit run-length bitmap of two rows of four pixels (palette: 0 black, 1 red, 2 green),
// ending with the given codes.
QByteArray RunLength(const QByteArray& codes) {
  QByteArray bytes(14 + 40 + 3 * 4, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 10, 14 + 40 + 3 * 4);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, 4);
  Put32(bytes, 22, 2);
  bytes[26] = 1;  // planes
  bytes[28] = 8;  // bits a pixel
  bytes[30] = 1;  // run-length, 8 bits
  Put32(bytes, 34, static_cast<std::int32_t>(codes.size()));
  Put32(bytes, 46, 3);
  bytes[54 + 4 + 2] = static_cast<char>(255);  // colour 1: red (blue, green, red, 0)
  bytes[54 + 8 + 1] = static_cast<char>(255);  // colour 2: green
  return bytes + codes;
}

// Archives on a folder that answers only when let: the real zip reader behind a gate, open
// unless a test closes it.
class GatedArchive : public platform::Archive {
 public:
  std::unique_ptr<platform::ArchiveReader> Open(const std::string& path,
                                                std::uint64_t maxDirectory) override {
    std::unique_lock lock(mutex_);
    if (keepOpened) opened_.push_back(path);
    changed_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; });
    return platform::ZipArchive().Open(path, maxDirectory);
  }
  void Close() {
    const std::lock_guard lock(mutex_);
    open_ = false;
  }
  void Let() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // Whether Opened() lists what is opened from now on (a long run opens too much to list).
  std::atomic<bool> keepOpened = true;
  // The archives opened or waiting to be, in order.
  std::vector<std::string> Opened() {
    const std::lock_guard lock(mutex_);
    return opened_;
  }

 private:
  std::vector<std::string> opened_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;
};

// The real picture loader, counting what it is asked for.
class CountingLoader : public platform::PictureLoader {
 public:
  explicit CountingLoader(platform::PictureLoader& loader) : loader_(loader) {}
  platform::PicturePtr LoadPicture(const std::string& path, const platform::FileEntry& file,
                                   platform::PicturePtr fallback) override {
    ++asked;
    return loader_.LoadPicture(path, file, std::move(fallback));
  }
  platform::PicturePtr LoadThumbnail(const std::string& path, const platform::FileEntry& file,
                                     platform::PicturePtr fallback) override {
    ++asked;
    return loader_.LoadThumbnail(path, file, std::move(fallback));
  }
  int asked = 0;

 private:
  platform::PictureLoader& loader_;
};

// The program on fakes, but for the real list, disk and picture loader, over a templates tree
// made for each test.
class TemplateListGui : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes.session.programFolder = root.path().toStdString();
    form.Form_Load();
    list.resize(600, 400);
  }

  QString Folder(const QString& relative) {
    QString path = root.path() + "/Templates/" + relative;
    QDir().mkpath(path);
    return path;
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> values;
    for (int i = 0; i < list.Count(); ++i) values.push_back(list.Caption(i).toStdString());
    return values;
  }
  // The image list's key of each item's picture.
  std::vector<std::string> IconKeys() const {
    std::vector<std::string> keys;
    for (int i = 0; i < list.Count(); ++i) {
      std::string key = "?";
      for (const auto& [each, picture] : fakes.imlTemplate.Items()) {
        if (picture == list.PictureOf(i)) key = each;
      }
      keys.push_back(key);
    }
    return keys;
  }
  std::vector<std::string> Opened() const {
    std::vector<std::string> files;
    for (const auto& call : fakes.shell.calls) files.push_back(call.file);
    return files;
  }

  // What the list shows once the previews it draws are read.
  QImage Screen() {
    Drawn();
    EXPECT_TRUE(WaitForPreviews(list));
    return Drawn();
  }
  // What the list shows now, previews still being read or not.
  QImage Drawn() {
    if (!list.isVisible()) {
      list.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QCoreApplication::processEvents();
    return list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The part of an item that shows its picture: the item's width, above its caption.
  QImage PictureArea(const QImage& screen, int row) {
    const QRect item = list.ItemRect(row);
    return screen.copy(item.left(), item.top(), item.width(), 101);
  }
  // Whether the middle of an item's square shows nothing but the list's own background.
  bool Empty(const QImage& area) const {
    const int left = (area.width() - 102) / 2;
    for (int y = 20; y < 82; ++y) {
      for (int x = left + 20; x < left + 82; ++x) {
        if (area.pixelColor(x, y) != list.palette().color(QPalette::Base)) return false;
      }
    }
    return true;
  }
  static double Share(const QImage& area, QColor colour) {
    int count = 0;
    for (int y = 0; y < area.height(); ++y) {
      for (int x = 0; x < area.width(); ++x) count += area.pixelColor(x, y) == colour ? 1 : 0;
    }
    return static_cast<double>(count) / (102.0 * 102.0);
  }
  void Save(const QImage& screen, const QString& name) {
    const QString where = qEnvironmentVariable("QUILLMERE_SCREENSHOTS");
    if (!where.isEmpty()) screen.save(where + "/" + name);
  }

  test::QtTestTree root;
  QtListView list{nullptr};
  platform::ImageList pictures = TopButtonPictures();
  platform::DiskFileSystem disk;
  std::shared_ptr<GatedArchive> archives = std::make_shared<GatedArchive>();
  QtPictureLoader loader{archives};
  CountingLoader counted{loader};
  fakes::FakeProgram fakes{
      {.lvwTemplate = &list, .imlTopButton = &pictures, .files = &disk, .pictures = &counted}};
  frmMain& form = fakes.form;
};

TEST_F(TemplateListGui, ListsMatchingFilesAndDrawsTheirPreviewsOrTheDefaultPicture) {
  const QString word = Folder("Word/行銷業務");
  for (const char* name :
       {"Report.Dot", "REPORT2.DOT", ".dot", "noext", "name.", "budget.xlt", "big.dot", "small.dot",
        "fifo.dot", "lower.dot", "企劃書.dot", "half.dot"}) {
    WriteFile(word + "/" + QString::fromUtf8(name), "template");
  }
  WriteBitmap(word + "/ReportDOT.BMP", {102, 102}, Qt::red);
  WriteFile(word + "/REPORT2DOT.BMP", "this is not a picture");
  WriteFile(word + "/bigDOT.BMP", QByteArray(2 << 20, 'B'));
  WriteBitmap(word + "/smallDOT.BMP", {51, 34}, Qt::blue);
  ASSERT_EQ(mkfifo((word + "/fifoDOT.BMP").toLocal8Bit().constData(), 0600), 0);
  WriteBitmap(word + "/lowerdot.bmp", {102, 102}, Qt::green);  // as copied from Windows
  WriteBitmap(word + "/企劃書DOT.BMP", {102, 102}, Qt::yellow);
  const QByteArray whole = BitmapBytes(Framed(102, Qt::red, Qt::red, 0));
  WriteFile(word + "/halfDOT.BMP", whole.left(whole.size() / 2));  // cut off in a copy
  WriteFile(Folder("Word/行銷業務/舊版") + "/old.dot", "template");

  form.ShowCategory("行銷業務");

  EXPECT_EQ(Captions(), (std::vector<std::string>{"", "big", "fifo", "half", "lower", "Report",
                                                  "REPORT2", "small", "企劃書"}));
  // A preview that the listing shows to be no file is refused at once; the others are judged
  // when they are drawn.
  EXPECT_EQ(IconKeys(),
            (std::vector<std::string>{"DefaultIcon", "bigDOT", "DefaultIcon", "halfDOT", "lowerDOT",
                                      "ReportDOT", "REPORT2DOT", "smallDOT", "企劃書DOT"}));
  EXPECT_EQ(list.Tag("Report.Dot"), (word + "/Report.Dot").toStdString());
  EXPECT_EQ(list.DecodedCount(), 0) << "nothing decoded before it is drawn";

  const QImage screen = Screen();
  Save(screen, "template-list.png");
  const QImage defaultPicture = PictureArea(screen, 0);
  EXPECT_EQ(PictureArea(screen, 1), defaultPicture) << "not a bitmap";
  EXPECT_EQ(PictureArea(screen, 2), defaultPicture) << "a FIFO";
  EXPECT_EQ(PictureArea(screen, 3), defaultPicture) << "shorter than its pixel data";
  EXPECT_EQ(PictureArea(screen, 6), defaultPicture) << "not a picture";
  EXPECT_GT(Share(PictureArea(screen, 4), Qt::green), 0.97);
  EXPECT_GT(Share(PictureArea(screen, 5), Qt::red), 0.97);
  EXPECT_GT(Share(PictureArea(screen, 8), Qt::yellow), 0.97);
  // A preview of another size is fitted into the square, the rest of it the list's own.
  const QImage small = PictureArea(screen, 7);
  EXPECT_NEAR(Share(small, Qt::blue), 102.0 * 68 / (102 * 102), 0.03);
  EXPECT_EQ(small.pixelColor(small.width() / 2, 8), list.palette().color(QPalette::Base));
  EXPECT_TRUE(fakes.session.messages.empty());
}

TEST_F(TemplateListGui, TodaysTemplatesShowTheirThumbnailsAndBig5NamesTheirText) {
  // A category folder copied from an older Windows disc: its name and one file's in Big5.
  const std::string category = *platform::Utf8ToBig5("行政管理");
  const std::string big5Name = *platform::Utf8ToBig5("活動企劃") + ".ott";
  const std::string word = root.Path() + "/Templates/Word/" + category;
  std::filesystem::create_directories(word);
  const auto write = [&](const std::string& name, const QByteArray& bytes) {
    std::ofstream(word + "/" + name, std::ios::binary).write(bytes.constData(), bytes.size());
  };
  write(big5Name, test::OpenDocumentTemplate(Qt::red));
  write("提案.potx", test::OpenDocumentTemplate(Qt::green));  // not Word's
  write("報告.dotx",
        test::OfficeOpenXmlTemplate(
            "docProps/thumbnail.jpeg",
            {{"docProps/thumbnail.jpeg", test::PictureBytes({90, 60}, Qt::blue, "JPEG")}}));
  write("無.OTT", test::ZipBytes({{"content.xml", "<x/>"}}));
  write("舊.dot", test::OpenDocumentTemplate(Qt::red));  // an old format is never opened
  write("點陣.ott", test::OpenDocumentTemplate(Qt::red));
  write("點陣OTT.BMP", BitmapBytes(Framed(102, Qt::yellow, Qt::yellow, 0)));

  // A slow folder: the archives answer only once the list is on the screen.
  archives->Close();
  form.ShowCategory("行政管理");

  EXPECT_EQ(Captions(), (std::vector<std::string>{"活動企劃", "報告", "無", "舊", "點陣"}));
  EXPECT_EQ(list.Tag(big5Name), word + "/" + big5Name);
  const auto before = std::chrono::steady_clock::now();
  QImage screen = Drawn();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5))
      << "the window waited for the archives";
  // Until the thumbnails are read their squares are empty, never the application's picture
  // replaced a moment later; the bitmap is read beside them.
  const QImage defaultPicture = PictureArea(screen, 3);
  EXPECT_TRUE(Empty(PictureArea(screen, 0)));
  EXPECT_TRUE(Empty(PictureArea(screen, 1)));
  EXPECT_FALSE(Empty(defaultPicture));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return Share(PictureArea(Drawn(), 4), Qt::yellow) > 0.97; }, 5000));
  EXPECT_TRUE(Empty(PictureArea(Drawn(), 0)));

  archives->Let();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        screen = Screen();
        // The thumbnail fills the page inside its frame: 96 x 96 of the 102 x 102 square.
        return Share(PictureArea(screen, 0), Qt::red) > 0.88 &&
               PictureArea(screen, 1) != defaultPicture;
      },
      10000));
  Save(screen, "thumbnails.png");
  EXPECT_EQ(PictureArea(screen, 2), defaultPicture) << "no thumbnail";
  // A thumbnail of another shape is fitted, as a bitmap is.
  const QImage blue = PictureArea(screen, 1);
  const QColor centre = blue.pixelColor(blue.width() / 2, 50);
  EXPECT_LT(centre.red() + centre.green(), 30);
  EXPECT_GT(centre.blue(), 230);
  EXPECT_EQ(blue.pixelColor(blue.width() / 2, 4), list.palette().color(QPalette::Base));
}

TEST_F(TemplateListGui, TemplatesOfOneNameAreToldApartByTheirExtension) {
  const QString word = Folder("Word/行政管理");
  for (const char* name : {"同名.ott", "同名.dotx", "請假單.dot"}) {
    WriteFile(word + "/" + QString::fromUtf8(name), "template");
  }
  const std::string big5 = *platform::Utf8ToBig5("活動企劃") + ".dot";
  std::ofstream((word + "/").toStdString() + big5, std::ios::binary) << "template";
  form.ShowCategory("行政管理");
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

  QStringList captions, tooltips, described;
  for (int row = 0; row < list.Count(); ++row) {
    const QModelIndex item = list.model()->index(row, 0);
    captions << item.data(Qt::DisplayRole).toString();
    tooltips << item.data(Qt::ToolTipRole).toString();
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(&list)->child(row);
    described << (cell != nullptr ? cell->text(QAccessible::Description) : QString());
  }
  // The Big5 name's bytes come first in listing order.
  EXPECT_EQ(captions, (QStringList{"活動企劃", "同名", "同名", "請假單"}));
  EXPECT_EQ(tooltips, (QStringList{"活動企劃.dot", "同名.dotx", "同名.ott", "請假單.dot"}));
  EXPECT_EQ(described, tooltips);
}

TEST_F(TemplateListGui, ABitmapAThumbnailAndTheDefaultPictureTakeOneSquareAndTheirCaptionsOneLine) {
  // Three templates of one caption: one with a bitmap, one with a thumbnail, one with neither;
  // and one before them, which takes the mark of the current item.
  const QString word = Folder("Word/行銷業務");
  WriteFile(word + "/a.dot", "template");
  WriteFile(word + "/範本.dot", "template");
  WriteBitmap(word + "/範本DOT.BMP", {102, 102}, Qt::yellow);
  WriteFile(word + "/範本.dotm", test::ZipBytes({{"content.xml", "<x/>"}}));
  WriteFile(word + "/範本.ott", test::OpenDocumentTemplate(Qt::red));
  form.ShowCategory("行銷業務");
  ASSERT_EQ(Captions(), (std::vector<std::string>{"a", "範本", "範本", "範本"}));

  // Parts of an item, in the screen's own pixels (this test runs at twice the density too).
  QImage screen;
  const auto part = [&](int row, int top, int height) {
    const QRect item = list.ItemRect(row);
    const qreal ratio = screen.devicePixelRatio();
    return screen.copy(
        QRectF(QPointF(item.left(), item.top() + top) * ratio, QSizeF(item.width(), height) * ratio)
            .toRect());
  };
  const auto share = [&](int row, QColor colour) {
    const qreal ratio = screen.devicePixelRatio();
    return Share(part(row, 0, 101), colour) / (ratio * ratio);
  };
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        screen = Screen();
        // The page inside its frame, 96 x 96 of the square, its edge blended when enlarged.
        return share(3, Qt::red) > 0.85;
      },
      10000));
  Save(screen, "three-kinds.png");
  EXPECT_GT(share(1, Qt::yellow), 0.97);
  // The thumbnail's page has its frame, the grey of the bitmaps' pages (blended with what is
  // beside it when enlarged).
  const QImage page = part(3, 0, 101);
  int framed = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor pixel = page.pixelColor(x, y);
      framed += pixel.red() == pixel.green() && pixel.green() == pixel.blue() &&
                pixel.red() >= 0x70 && pixel.red() <= 0xA8;
    }
  }
  EXPECT_GE(framed, 4 * 96) << "a frame around the page";

  // Each item drawn the same below its picture: the captions at one height, whatever picture
  // is above them.
  const auto below = [&](int row) { return part(row, 104, list.ItemRect(row).height() - 104); };
  ASSERT_EQ(list.ItemRect(1).top(), list.ItemRect(3).top());
  EXPECT_EQ(below(2), below(1)) << "the default picture's caption";
  EXPECT_EQ(below(3), below(1)) << "the thumbnail's caption";
}

TEST_F(TemplateListGui, AccessListsItsThreeKinds) {
  const QString access = Folder("Access/財務會計");
  for (const char* name : {"x.mdb", "x.mdt", "y.MDZ", "z.dot"}) {
    WriteFile(access + "/" + QString::fromUtf8(name), "db");
  }
  WriteBitmap(access + "/xMDB.BMP", {102, 102}, Qt::red);
  form.State().ActiveTab = 3;
  form.ShowCategory("財務會計");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"x", "x", "y"}));
  EXPECT_EQ(IconKeys(), (std::vector<std::string>{"xMDB", "DefaultIcon", "DefaultIcon"}));
}

TEST_F(TemplateListGui, AMissingFolderReportsPathNotFoundAndKeepsTheList) {
  WriteFile(Folder("Word/行銷業務") + "/plan.dot", "template");
  form.ShowCategory("行銷業務");
  EXPECT_RUNTIME_ERROR(form.ShowCategory("行政管理"), errors::kPathNotFound);
  EXPECT_EQ(Captions(), std::vector<std::string>{"plan"});
  EXPECT_EQ(IconKeys(), std::vector<std::string>{"DefaultIcon"});

  // An empty name lists the application's own folder: nothing, unbound.
  form.ShowCategory("");
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Icons(), nullptr);
}

TEST_F(TemplateListGui, FindsAFolderWhoseCaseDiffersAndThePreviewsInIt) {
  const QString folder = Folder("Word/名片標籤卡片");
  WriteFile(folder + "/card.DOT", "template");
  WriteBitmap(folder + "/cardDOT.BMP", {102, 102}, Qt::red);
  QDir(root.path() + "/Templates").rename("Word", "WORD");
  form.ShowCategory("名片標籤卡片");
  EXPECT_EQ(Captions(), std::vector<std::string>{"card"});
  EXPECT_GT(Share(PictureArea(Screen(), 0), Qt::red), 0.97);
}

// Templates named t0000 to t(count - 1) with the extension given, each a hard link to the file
// written, and with a preview of the preview's bytes when they are given.
void LinkTemplates(const QString& folder, int count, const QString& extension,
                   const QByteArray& bytes, const QByteArray& preview = {}) {
  WriteFile(folder + "/one.template", bytes);
  if (!preview.isEmpty()) WriteFile(folder + "/one.preview", preview);
  for (int i = 0; i < count; ++i) {
    const QString base = folder + QStringLiteral("/t%1").arg(i, 4, 10, QLatin1Char('0'));
    ASSERT_EQ(link(QFile::encodeName(folder + "/one.template").constData(),
                   QFile::encodeName(base + "." + extension).constData()),
              0);
    if (preview.isEmpty()) continue;
    ASSERT_EQ(link(QFile::encodeName(folder + "/one.preview").constData(),
                   QFile::encodeName(base + extension.toUpper() + ".BMP").constData()),
              0);
  }
}

TEST_F(TemplateListGui, ATemplateCostsNothingMoreUntilItIsDrawnOrAskedAbout) {
  const QString folder = Folder("Word/行銷業務");
  constexpr int kTemplates = 2500;
  LinkTemplates(folder, kTemplates, "dot", "template",
                BitmapBytes(Framed(102, Qt::red, Qt::red, 0)));
  form.ShowCategory("行銷業務");
  ASSERT_EQ(list.Count(), kTemplates);
  EXPECT_EQ(counted.asked, 0) << "previews looked up before anything was drawn";

  // The screen asks for what it shows.
  const QImage screen = Screen();
  EXPECT_GT(Share(PictureArea(screen, 0), Qt::red), 0.97);
  EXPECT_GT(counted.asked, 0);
  EXPECT_LT(counted.asked, 200);
  // An item never drawn answers as one made at once.
  EXPECT_EQ(list.Caption(kTemplates - 1).toStdString(), "t2499");
  EXPECT_EQ(list.Tag("t2499.dot"), (folder + "/t2499.dot").toStdString());
  EXPECT_EQ(fakes.imlTemplate.Item("t2499DOT"), list.PictureOf(kTemplates - 1));
  EXPECT_EQ(fakes.imlTemplate.Count(), kTemplates + 1u);
}

TEST_F(TemplateListGui, AThumbnailNotYetReadIsDroppedWhenItsItemLeavesTheScreen) {
  const QString folder = Folder("Word/行銷業務");
  constexpr int kTemplates = 300;
  LinkTemplates(folder, kTemplates, "ott", test::OpenDocumentTemplate(Qt::red));
  archives->Close();
  form.ShowCategory("行銷業務");
  Drawn();
  const int firstScreen = list.PreviewsWaiting();
  ASSERT_GT(firstScreen, 2) << "a screenful of thumbnails waits behind the four being read";

  ASSERT_TRUE(QTest::qWaitFor([&] { return list.ItemRect(kTemplates - 1).isValid(); }, 20000));
  list.EnsureVisible(kTemplates - 1);
  Drawn();
  archives->Let();
  QImage screen;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        screen = Screen();
        return list.PreviewsPending() == 0 &&
               Share(PictureArea(screen, kTemplates - 1), Qt::red) > 0.88;
      },
      10000));
  // Only the reads begun before the list scrolled were made of the first screen's.
  int ofFirstScreen = 0;
  for (const std::string& path : archives->Opened()) {
    const int row = std::stoi(path.substr(path.rfind("/t") + 2, 4));
    if (!list.ItemRect(row).intersects(list.viewport()->rect())) ++ofFirstScreen;
  }
  EXPECT_LE(ofFirstScreen, 4);
}

// A list of its own over count packages in the folder, each with its thumbnail read through
// the loader, drawn once: its first screen's reads are asked for.
std::unique_ptr<QtListView> ThumbnailList(const QString& folder, int count,
                                          platform::PictureLoader& loader,
                                          platform::ImageList& icons,
                                          const platform::PicturePtr& fallback) {
  LinkTemplates(folder, count, "ott", test::OpenDocumentTemplate(Qt::red));
  auto view = std::make_unique<QtListView>(nullptr);
  view->resize(600, 400);
  view->SetIcons(&icons);
  for (int i = 0; i < count; ++i) {
    const std::string name =
        QStringLiteral("t%1.ott").arg(i, 4, 10, QLatin1Char('0')).toStdString();
    icons.Add(name, loader.LoadThumbnail((folder + "/").toStdString() + name,
                                         {name, platform::FileEntry::Kind::Regular, std::nullopt},
                                         fallback));
    view->Add(name, name, name);
  }
  view->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  QCoreApplication::processEvents();
  view->viewport()->grab();
  return view;
}

TEST_F(TemplateListGui, ClosingWaitsOnNoThumbnailRead) {
  archives->Close();
  platform::ImageList icons;
  auto view =
      ThumbnailList(Folder("Word/行銷業務"), 300, loader, icons, pictures.Item("icnWord.bmp"));
  // Four reads stuck on a file server that does not answer, the rest of the screen waiting.
  ASSERT_TRUE(QTest::qWaitFor([&] { return archives->Opened().size() == 4; }, 5000));
  ASSERT_GT(view->PreviewsWaiting(), 2);

  // Should closing wait, the server answers after a while.
  std::promise<void> closed;
  std::thread answers([this, closed = closed.get_future()] {
    closed.wait_for(std::chrono::seconds(3));
    archives->Let();
  });
  const auto start = std::chrono::steady_clock::now();
  view.reset();
  const auto took = std::chrono::steady_clock::now() - start;
  closed.set_value();
  EXPECT_LT(took, std::chrono::seconds(1));
  answers.join();
  // The reads stuck end on their own and go nowhere; the reads waiting are never made.
  QTest::qWait(200);
  EXPECT_EQ(archives->Opened().size(), 4u);
}

// Archives whose every opening throws, as reading one past the memory left would.
class ThrowingArchive : public platform::Archive {
 public:
  explicit ThrowingArchive(std::function<void()> thrower) : thrower_(std::move(thrower)) {}
  std::unique_ptr<platform::ArchiveReader> Open(const std::string&, std::uint64_t) override {
    ++opened;
    thrower_();
    return nullptr;
  }
  std::atomic<int> opened = 0;

 private:
  std::function<void()> thrower_;
};

TEST_F(TemplateListGui, AThumbnailWhoseReadThrowsShowsTheDefaultPicture) {
  const std::pair<const char*, std::function<void()>> throwers[] = {
      {"out of memory", [] { throw std::bad_alloc(); }},
      {"overflow", [] { throw errors::Overflow(); }},
  };
  for (const auto& [what, thrower] : throwers) {
    SCOPED_TRACE(what);
    const auto throwing = std::make_shared<ThrowingArchive>(thrower);
    QtPictureLoader throwingLoader(throwing);
    platform::ImageList icons;
    const platform::PicturePtr fallback = pictures.Item("icnWord.bmp");
    auto view = ThumbnailList(Folder(QString("Word/") + what), 3, throwingLoader, icons, fallback);
    ASSERT_TRUE(QTest::qWaitFor([&] { return throwing->opened == 3; }, 5000));
    ASSERT_TRUE(WaitForPreviews(*view));
    const QImage screen = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect item = view->ItemRect(2);
    const QImage drawn = screen.copy(item.left(), item.top(), item.width(), 101);
    EXPECT_LT(Share(drawn, Qt::red), 0.01);
    EXPECT_GT(Share(drawn, view->palette().color(QPalette::Base)), 0.05);
    EXPECT_LT(Share(drawn, view->palette().color(QPalette::Base)), 0.95)
        << "the default picture is drawn";
  }
}

TEST_F(TemplateListGui, ReadsStuckOnAFolderHoldUpNoneOfTheNextFill) {
  archives->Close();
  platform::ImageList icons;
  const platform::PicturePtr fallback = pictures.Item("icnWord.bmp");
  auto view = ThumbnailList(Folder("Word/stuck"), 20, loader, icons, fallback);
  ASSERT_TRUE(QTest::qWaitFor([&] { return archives->Opened().size() == 4; }, 5000));

  // Another folder, on a server that answers, fills the list while those reads are stuck.
  view->Clear();
  icons.Clear();
  QtPictureLoader answering(std::make_shared<platform::ZipArchive>());
  const QString other = Folder("Word/answers");
  LinkTemplates(other, 3, "ott", test::OpenDocumentTemplate(Qt::red));
  for (int i = 0; i < 3; ++i) {
    const std::string name =
        QStringLiteral("t%1.ott").arg(i, 4, 10, QLatin1Char('0')).toStdString();
    icons.Add(name,
              answering.LoadThumbnail(other.toStdString() + "/" + name,
                                      {name, platform::FileEntry::Kind::Regular, 22}, fallback));
    view->Add(name, name, name);
  }
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const QImage screen =
            view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect item = view->ItemRect(2);
        return Share(screen.copy(item.left(), item.top(), item.width(), 101), Qt::red) > 0.88;
      },
      5000));
  archives->Let();
}

TEST_F(TemplateListGui, DecodesOnlyThePreviewsNearTheScreen) {
  const QString folder = Folder("Word/行銷業務");
  constexpr int kTemplates = 2500;  // a list large enough to be laid out afresh when emptied
  WriteFile(folder + "/one.template", "template");
  WriteFile(folder + "/one.preview", BitmapBytes(Framed(102, Qt::red, Qt::red, 0)));
  for (int i = 0; i < kTemplates; ++i) {
    const QByteArray base =
        QFile::encodeName(folder + QStringLiteral("/t%1").arg(i, 4, 10, QLatin1Char('0')));
    ASSERT_EQ(link(QFile::encodeName(folder + "/one.template").constData(), base + ".dot"), 0);
    ASSERT_EQ(link(QFile::encodeName(folder + "/one.preview").constData(), base + "DOT.BMP"), 0);
  }
  form.ShowCategory("行銷業務");
  ASSERT_EQ(list.Count(), kTemplates);
  EXPECT_EQ(fakes.imlTemplate.Count(), kTemplates + 1u);

  QImage screen = Screen();
  EXPECT_GT(Share(PictureArea(screen, 0), Qt::red), 0.97);
  EXPECT_GT(list.DecodedCount(), 0);
  EXPECT_LE(list.DecodedCount(), list.DecodedLimit());
  EXPECT_LT(list.DecodedLimit(), 200);

  // Scrolled to the end once the list has laid out every item (in batches, between events),
  // the last previews are drawn and the first ones let go.
  ASSERT_TRUE(QTest::qWaitFor([&] { return list.ItemRect(kTemplates - 1).isValid(); }, 20000));
  list.EnsureVisible(kTemplates - 1);
  screen = Screen();
  EXPECT_GT(Share(PictureArea(screen, kTemplates - 1), Qt::red), 0.97);
  EXPECT_LE(list.DecodedCount(), list.DecodedLimit());

  // Emptied and filled again, the list is laid out as before.
  const QString other = Folder("Word/行政管理");
  for (const char* name : {"a.dot", "b.dot"}) WriteFile(other + "/" + name, "template");
  WriteFile(other + "/aDOT.BMP", BitmapBytes(Framed(102, Qt::blue, Qt::blue, 0)));
  form.ShowCategory("行政管理");
  screen = Screen();
  EXPECT_GT(Share(PictureArea(screen, 0), Qt::blue), 0.97);
  EXPECT_EQ(list.ItemRect(1).top(), list.ItemRect(0).top());
  EXPECT_EQ(list.ItemRect(1).left() - list.ItemRect(0).left(), 138);
}

// A preview's icon is drawn as Qt draws any picture's icon, selected or not, fitting or not.
TEST(PictureIcons, DrawAsQtsOwn) {
  QImage framed(102, 102, QImage::Format_ARGB32);
  framed.fill(Qt::transparent);
  QPainter(&framed).fillRect(10, 20, 60, 50, Qt::red);
  const QPixmap picture = QPixmap::fromImage(framed);
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Disabled, QIcon::Active}) {
    for (const QRect& rect : {QRect(4, 4, 102, 102), QRect(0, 0, 64, 40), QRect(0, 0, 130, 110)}) {
      const auto drawn = [&](const QIcon& icon) {
        QImage canvas(140, 120, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        icon.paint(&painter, rect, Qt::AlignCenter, mode);
        return canvas;
      };
      EXPECT_EQ(drawn(PictureIcon(picture)), drawn(QIcon(picture))) << mode;
    }
  }
}

// Under the address sanitizer the heap is its allocator's: mallinfo2 reads nothing, and what is
// freed is held back in its quarantine, so the process's memory says nothing of the program's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapIsTheSanitizers = true;
#else
constexpr bool kHeapIsTheSanitizers = false;
#endif

// Every preview decoded is a new picture: drawing thousands of them, as a long list scrolled up
// and down for long does, leaves nothing behind once they are gone.
TEST(PictureIcons, LeaveNothingBehindOnceDrawn) {
  if (kHeapIsTheSanitizers) GTEST_SKIP() << "the heap is the address sanitizer's";
  QPixmapCache::clear();
  QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&canvas);
  const auto draw = [&](int count) {
    for (int i = 0; i < count; ++i) {
      QPixmap picture(16, 16);
      picture.fill(QColor::fromRgb(static_cast<QRgb>(i)));
      // Drawn smaller than it is, and selected, as a style may ask.
      PictureIcon(picture).paint(&painter, QRect(0, 0, 8, 8), Qt::AlignCenter, QIcon::Selected);
    }
  };
  draw(500);  // what is made once
  const std::size_t before = mallinfo2().uordblks;
  draw(20000);
  EXPECT_LT(mallinfo2().uordblks, before + std::size_t{64} * 1024);
}

// The memory the process holds, and the part of its heap in use.
std::int64_t Resident() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}
std::int64_t HeapInUse() { return static_cast<std::int64_t>(mallinfo2().uordblks); }

// A large category of packages with their thumbnails, scrolled down and up over and over as a
// user browsing it would: once every row has been drawn, memory stays where it was.
TEST_F(TemplateListGui, ScrollingALargeCategoryKeepsMemoryFlat) {
  if (kHeapIsTheSanitizers) GTEST_SKIP() << "the heap is the address sanitizer's";
  const QString folder = Folder("Word/行銷業務");
  constexpr int kTemplates = 5000;
  LinkTemplates(folder, kTemplates, "ott", test::OpenDocumentTemplate(Qt::red));
  list.resize(1280, 900);
  archives->keepOpened = false;
  form.ShowCategory("行銷業務");
  Screen();
  ASSERT_TRUE(QTest::qWaitFor([&] { return list.ItemRect(kTemplates - 1).isValid(); }, 20000));
  QScrollBar& bar = *list.verticalScrollBar();
  // Down and up the whole list a screen at a time, each screen drawn; measured back at the top
  // once its thumbnails are in, so that each measure finds the same pictures kept.
  const auto pass = [&] {
    for (const bool down : {true, false}) {
      for (int step = 0; step <= bar.maximum() / bar.pageStep() + 1; ++step) {
        const int at = step * bar.pageStep();
        bar.setValue(down ? at : bar.maximum() - at);
        list.viewport()->grab();
        QTest::qWait(2);
      }
    }
    list.viewport()->grab();
    EXPECT_TRUE(WaitForPreviews(list, 5000));
    QTest::qWait(50);
    list.viewport()->grab();
    QCoreApplication::processEvents();
  };
  // Warmed up: every row drawn once, and Qt's own caches filled.
  pass();
  pass();
  std::vector<std::int64_t> heap, resident;
  const int seconds = qEnvironmentVariableIsSet("QUILLMERE_SOAK_SECONDS")
                          ? qEnvironmentVariableIntValue("QUILLMERE_SOAK_SECONDS")
                          : 20;
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < qint64{seconds} * 1000 || heap.size() < 6) {
    pass();
    heap.push_back(HeapInUse());
    resident.push_back(Resident());
  }
  // The median of the later half of the measures against that of the earlier half: what
  // stays, without what a moment holds.
  const auto grew = [](std::vector<std::int64_t> measures) {
    const auto half = static_cast<std::ptrdiff_t>(measures.size() / 2);
    const auto median = [](auto from, auto to) {
      std::nth_element(from, from + (to - from) / 2, to);
      return *(from + (to - from) / 2);
    };
    const std::int64_t later = median(measures.end() - half, measures.end());
    return later - median(measures.begin(), measures.begin() + half);
  };
  std::string measured;
  for (std::size_t i = 0; i < heap.size(); ++i) {
    measured += std::to_string(heap[i] / 1024) + "/" + std::to_string(resident[i] / 1024) + " ";
  }
  SCOPED_TRACE("heap/resident KiB after each pass: " + measured);
  EXPECT_LT(grew(heap), 512 * 1024);
  EXPECT_LT(grew(resident), 6 * 1024 * 1024);
  if (qEnvironmentVariableIsSet("QUILLMERE_SOAK_LOG"))
    std::fprintf(stderr, "%s\n", measured.c_str());
}

TEST_F(TemplateListGui, MagentaIsTransparentAndALargePreviewIsFitted) {
  const QString folder = Folder("Word/行銷業務");
  for (const char* name : {"framed.dot", "large.dot"}) WriteFile(folder + "/" + name, "template");
  WriteFile(folder + "/framedDOT.BMP", BitmapBytes(Framed(102, Qt::red, Qt::magenta, 10)));
  WriteFile(folder + "/largeDOT.BMP", BitmapBytes(Framed(600, Qt::blue, Qt::blue, 0)));
  form.ShowCategory("行銷業務");

  const QImage screen = Screen();
  Save(screen, "template-list-magenta.png");
  const QImage framed = PictureArea(screen, 0);
  const QColor background = list.palette().color(QPalette::Base);
  EXPECT_EQ(Share(framed, Qt::magenta), 0.0);
  EXPECT_NEAR(Share(framed, Qt::red), 82.0 * 82 / (102 * 102), 0.01);
  const QRect item = list.ItemRect(0);
  const QPoint pictureCentre = QRect(0, 0, item.width(), 104).center();
  EXPECT_EQ(framed.pixelColor(pictureCentre.x(), pictureCentre.y() - 46), background);
  EXPECT_GT(Share(PictureArea(screen, 1), Qt::blue), 0.97);
}

TEST_F(TemplateListGui, AnEmptyCategorySaysSoAndAnUnboundListIsBlank) {
  WriteFile(Folder("Word/電子報") + "/readme.txt", "none");
  const auto drawn = [](const QImage& screen, QColor background) {
    int count = 0;
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) count += screen.pixelColor(x, y) != background;
    }
    return count;
  };
  const QColor background = list.palette().color(QPalette::Base);
  EXPECT_EQ(drawn(Screen(), background), 0) << "nothing shown yet";

  form.ShowCategory("電子報");
  ASSERT_EQ(list.Count(), 0);
  const QImage screen = Screen();
  Save(screen, "template-list-empty.png");
  EXPECT_GT(drawn(screen, background), 50);
  // The line is centred: as much of it left of the middle as right of it.
  const int middle = screen.width() / 2;
  EXPECT_NEAR(drawn(screen.copy(0, 0, middle, screen.height()), background),
              drawn(screen.copy(middle, 0, middle, screen.height()), background), 60);

  form.ShowCategory("");
  EXPECT_EQ(drawn(Screen(), background), 0);
}

TEST_F(TemplateListGui, ACaptionWrapsToTwoLinesAndIsElidedAfterThem) {
  const QString name =
      QStringLiteral("這是一個非常非常長的範本名稱用來看看換行之後還放不放得下的樣子");
  const QString folder = Folder("Word/行銷業務");
  WriteFile(folder + "/" + name + ".dot", "template");
  WriteFile(folder + "/短.dot", "template");
  form.ShowCategory("行銷業務");
  ASSERT_EQ(list.Count(), 2);
  // The tooltip keeps the whole name that the caption elides.
  EXPECT_EQ(list.model()->index(1, 0).data(Qt::ToolTipRole).toString(), name + ".dot");

  // The rows of the caption area where anything is drawn: two lines of text, no more.
  const QImage screen = Screen();
  Save(screen, "template-list-captions.png");
  const QRect item = list.ItemRect(1);
  const QColor background = list.palette().color(QPalette::Base);
  int first = -1, last = -1;
  for (int y = item.top() + 104; y < item.bottom() + 20 && y < screen.height(); ++y) {
    for (int x = item.left(); x <= item.right(); ++x) {
      if (screen.pixelColor(x, y) != background) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  const int line = list.fontMetrics().lineSpacing();
  ASSERT_GE(first, 0);
  EXPECT_GT(last - first, line) << "a second line";
  EXPECT_LT(last - first, 3 * line) << "no third line";
}

TEST(PreviewDecoder, AcceptsWhatIsABitmapAndNothingElse) {
  const QImage picture = Framed(102, Qt::red, Qt::green, 20);
  const QByteArray whole = BitmapBytes(picture);
  const auto topLeft = [](const QImage& image) { return image.pixelColor(0, 0); };

  EXPECT_EQ(topLeft(DecodePreview(whole)), QColor(Qt::green));
  // Stored top-down, the same picture.
  QImage half = picture.copy();
  for (int y = 0; y < 51; ++y) {
    for (int x = 0; x < 102; ++x) half.setPixelColor(x, y, Qt::blue);
  }
  const QImage topDown = DecodePreview(TopDown(half));
  ASSERT_FALSE(topDown.isNull());
  EXPECT_EQ(topDown.pixelColor(50, 10), QColor(Qt::blue));
  EXPECT_EQ(topDown.pixelColor(50, 60), QColor(Qt::red));

  // A file shorter than the pixel data its header promises is no picture.
  for (qsizetype cut : {whole.size() / 2, whole.size() - 1}) {
    EXPECT_TRUE(DecodePreview(whole.left(cut)).isNull()) << cut;
  }
  EXPECT_TRUE(DecodePreview("this is not a picture").isNull());
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  EXPECT_TRUE(DecodePreview(png).isNull());

  // 600 x 600 is fitted; a bitmap whose pixels would take more than the bound is refused,
  // though its file holds every byte it promises.
  const QImage large = DecodePreview(BitmapBytes(Framed(600, Qt::red, Qt::green, 50)));
  ASSERT_EQ(large.size(), QSize(102, 102));
  EXPECT_EQ(large.pixelColor(51, 51), QColor(Qt::red));
  QImage huge(8192, 8192, QImage::Format_Mono);
  huge.fill(0);
  EXPECT_TRUE(DecodePreview(BitmapBytes(huge)).isNull());
  // Sides that only a hostile header claims are refused before any size is worked out from
  // them (the fuzzer's find: their product overflowed).
  QByteArray claims = whole;
  for (const auto& [width, height] : {std::pair{0x7FFFFFFF, -0x7FFFFFFF}, {0x40000, 0x40000}}) {
    qToLittleEndian<qint32>(width, claims.data() + 18);
    qToLittleEndian<qint32>(height, claims.data() + 22);
    EXPECT_FALSE(ReadBitmapHeader(claims)) << width << " x " << height;
  }
}

TEST(PreviewDecoder, RunLengthBitmapsHaveEveryPixelDefined) {
  // Two rows of four: a run of red, then a run of green; stored bottom row first.
  const QByteArray complete = RunLength(QByteArray("\x04\x02\x00\x00\x04\x01\x00\x01", 8));
  const QImage image = DecodePreview(complete);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.pixelColor(51, 35), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(51, 65), QColor(Qt::green));

  // Codes that stop after the first row, and ones that skip ahead: the pixels they leave out
  // are the same on every load, never whatever memory held.
  for (const QByteArray& codes :
       {QByteArray("\x04\x02\x00\x01", 4), QByteArray("\x00\x02\x02\x01\x01\x01\x00\x01", 8)}) {
    const QByteArray bytes = RunLength(codes);
    const QImage once = DecodePreview(bytes);
    ASSERT_FALSE(once.isNull());
    for (int again = 0; again < 3; ++again) EXPECT_EQ(DecodePreview(bytes), once);
  }
  // A header whose run-length data is longer than the file is no picture.
  QByteArray cut = complete;
  cut.chop(3);
  EXPECT_TRUE(DecodePreview(cut).isNull());
}

class TemplateClicks : public TemplateListGui {
 protected:
  void SetUp() override {
    TemplateListGui::SetUp();
    folder = Folder("Word/報告手冊");
    for (const char* name : {"-rf 報告.dot", "quote \"it\" 'x'.dot", "年度報告.dot"}) {
      WriteFile(folder + "/" + QString::fromUtf8(name), "template");
    }
    form.ShowCategory("報告手冊");
    list.onMouseDown = [this](int b, int s, float x, float y) {
      form.lvwTemplate_MouseDown(b, s, x, y);
    };
    list.onItemClick = [this](const std::string& key) { form.lvwTemplate_ItemClick(key); };
    list.onItemDblClick = [this](const std::string& key) { form.lvwTemplate_ItemDblClick(key); };
    list.onMouseUp = [this](int b, int s, float x, float y) {
      form.lvwTemplate_MouseUp(b, s, x, y);
    };
    list.onKeyDown = [this](int k, int s) { form.lvwTemplate_KeyDown(k, s); };
    list.onKeyUp = [this](int k, int s) { form.lvwTemplate_KeyUp(k, s); };
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }

  QPoint CentreOf(int row) { return list.ItemRect(row).center(); }
  std::string PathOf(const char* name) {
    return (folder + "/" + QString::fromUtf8(name)).toStdString();
  }

  QString folder;
};

TEST_F(TemplateClicks, ALeftClickOpensOnceOnRelease) {
  QWidget* surface = list.viewport();
  QTest::mousePress(surface, Qt::LeftButton, {}, CentreOf(0));
  EXPECT_TRUE(fakes.shell.calls.empty()) << "not on the press";
  QTest::mouseRelease(surface, Qt::LeftButton, {}, CentreOf(0));
  ASSERT_EQ(Opened(), std::vector<std::string>{PathOf("-rf 報告.dot")});
  EXPECT_EQ(fakes.shell.calls[0],
            (fakes::ShellCall{fakes::FakeShell::kDesktop, "", PathOf("-rf 報告.dot"), "", "", 1}));

  QTest::mouseClick(surface, Qt::LeftButton, {}, CentreOf(1));
  QTest::mouseClick(surface, Qt::LeftButton, {}, CentreOf(1), 600);
  // Empty space, a right click and a middle click open nothing.
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(590, 390));
  QTest::mouseClick(surface, Qt::RightButton, {}, CentreOf(2));
  QTest::mouseClick(surface, Qt::MiddleButton, {}, CentreOf(2));
  EXPECT_EQ(Opened(),
            (std::vector<std::string>{PathOf("-rf 報告.dot"), PathOf("quote \"it\" 'x'.dot"),
                                      PathOf("quote \"it\" 'x'.dot")}));
}

TEST_F(TemplateClicks, ADoubleClickOpensOnce) {
  QWidget* surface = list.viewport();
  // As the desktop delivers one: a click, then the second press as a double click, released.
  const auto doubleClick = [&](QPoint first, QPoint second) {
    QTest::mouseClick(surface, Qt::LeftButton, {}, first, 600);
    QMouseEvent press(QEvent::MouseButtonDblClick, second, surface->mapToGlobal(second),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(surface, &press);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, second);
  };
  doubleClick(CentreOf(0), CentreOf(0));
  EXPECT_EQ(Opened(), std::vector<std::string>{PathOf("-rf 報告.dot")});
  // Its second press on another item is a click on that item.
  doubleClick(CentreOf(1), CentreOf(2));
  EXPECT_EQ(Opened(),
            (std::vector<std::string>{PathOf("-rf 報告.dot"), PathOf("quote \"it\" 'x'.dot"),
                                      PathOf("年度報告.dot")}));
}

TEST_F(TemplateClicks, EnterOpensTheSelectedItemOnRelease) {
  list.setFocus();
  list.setCurrentIndex(list.model()->index(2, 0));
  QTest::keyPress(&list, Qt::Key_Return);
  EXPECT_TRUE(fakes.shell.calls.empty());
  QTest::keyRelease(&list, Qt::Key_Return);
  QTest::keyClick(&list, Qt::Key_Enter, Qt::ShiftModifier);
  QTest::keyClick(&list, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(Opened(), std::vector<std::string>(3, PathOf("年度報告.dot")));

  // Another key opens nothing, and neither does Enter in an empty list.
  QTest::keyClick(&list, Qt::Key_Left);
  QTest::keyClick(&list, Qt::Key_A);
  WriteFile(Folder("Word/電子報") + "/readme.txt", "none");
  form.ShowCategory("電子報");
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(fakes.shell.calls.size(), 3u);
}

TEST_F(TemplateClicks, AnEnterReleasedWithoutItsPressOnTheListOpensNothing) {
  list.setFocus();
  // A click opens a template; the Enter that closes the box it may bring is pressed on the box
  // and released over the list.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CentreOf(0));
  ASSERT_EQ(fakes.shell.calls.size(), 1u);
  QTest::keyRelease(&list, Qt::Key_Return);
  // Pressed on the list, but the focus went away and came back before the release.
  list.setCurrentIndex(list.model()->index(2, 0));
  QTest::keyPress(&list, Qt::Key_Return);
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&list, &out);
  QTest::keyRelease(&list, Qt::Key_Return);
  EXPECT_EQ(fakes.shell.calls.size(), 1u);
}

TEST_F(TemplateClicks, HoldingEnterOpensOnce) {
  list.setFocus();
  list.setCurrentIndex(list.model()->index(1, 0));
  // A held key, as the X server reports it: the press, then a repeated release and press for
  // every repeat, then the real release.
  const auto send = [this](QEvent::Type type, bool repeated) {
    QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
    QApplication::sendEvent(&list, &key);
  };
  send(QEvent::KeyPress, false);
  for (int i = 0; i < 5; ++i) {
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
  }
  EXPECT_TRUE(fakes.shell.calls.empty()) << "not while the key is held";
  send(QEvent::KeyRelease, false);
  EXPECT_EQ(Opened(), std::vector<std::string>{PathOf("quote \"it\" 'x'.dot")});
}

TEST_F(TemplateClicks, ANameThatIsNotUtf8ComesBackWhole) {
  // 報告 in Big5, as an archive made on an older Windows unpacks it.
  const QByteArray big5 = "\xb3\xf8\xa7\x69.dot";
  const QByteArray path = QFile::encodeName(folder) + "/" + big5;
  std::ofstream(path.toStdString()) << "template";  // the bytes as they are, not decoded
  ASSERT_EQ(access(path.constData(), F_OK), 0);
  form.ShowCategory("報告手冊");
  ASSERT_EQ(list.Count(), 4);
  const int row = list.RowWithKey(big5.toStdString());
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.ItemRect(row).center());
  EXPECT_EQ(Opened(), std::vector<std::string>{path.toStdString()});
}

// A picture that the Qt platform did not make never reaches the list to be drawn: it is an
// invalid picture where it is handed over, and the list and loader are left as they were.
TEST(ForeignPictures, AreInvalidPicturesForTheListAndThePictureLoader) {
  const platform::PicturePtr own = TopButtonPictures().Item("Word");
  const auto stranger = std::make_shared<const fakes::FakePicture>("stranger", 102, 102);

  platform::ImageList icons;
  icons.Add("own", own);
  icons.Add("stranger", stranger);
  QtListView list(nullptr);
  list.SetIcons(&icons);
  EXPECT_RUNTIME_ERROR(list.Add("a.dot", "a", "stranger"), errors::kInvalidPicture);
  EXPECT_EQ(list.Count(), 0);
  list.Add("a.dot", "a", "own");
  EXPECT_EQ(list.Count(), 1);

  QtPictureLoader loader;
  const platform::FileEntry file{"aDOT.BMP", platform::FileEntry::Kind::Regular, 1000};
  EXPECT_RUNTIME_ERROR(loader.LoadPicture("/srv/aDOT.BMP", file, stranger),
                       errors::kInvalidPicture);
  const platform::PicturePtr preview = loader.LoadPicture("/srv/aDOT.BMP", file, own);
  icons.Add("preview", preview);
  list.Add("b.dot", "b", "preview");
  EXPECT_EQ(list.Count(), 2);
}

// The real shell, with a recording opener.
class QtShellOpener : public ::testing::Test {
 protected:
  std::string Open(const std::string& path) {
    EXPECT_GT(shell.ShellExecute(shell.GetDesktopWindow(), "", path, "", "", 1), 32);
    EXPECT_TRUE(opened.back().isLocalFile());
    return QByteArray::fromPercentEncoding(opened.back().path(QUrl::FullyEncoded).toLatin1())
        .toStdString();
  }

  std::vector<QUrl> opened;
  QtShell shell{[this](const QUrl& url) {
    opened.push_back(url);
    return true;
  }};
};

TEST_F(QtShellOpener, HandsTheWholePathToTheOpenerAsAFileUrl) {
  for (const std::string path : {"/srv/範本/-rf \"a b\" 'c' %41;$(x).dot", "/srv/\xb3\xf8.dot"}) {
    EXPECT_EQ(Open(path), path);
  }
  EXPECT_EQ(opened[0].toLocalFile().toStdString(), "/srv/範本/-rf \"a b\" 'c' %41;$(x).dot");
}

}  // namespace
}  // namespace quillmere::qt
