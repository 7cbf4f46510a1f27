// The template list on the real disk, picture loader and list view, driven with real mouse and
// key events.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "fakes/Fakes.h"
#include "platform/qt/Pictures.h"
#include "platform/qt/QtListView.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtPictureLoader.h"
#include "platform/qt/QtShell.h"
#include "platform/std/DiskFileSystem.h"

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

// The program on fakes, but for the real list, disk and picture loader, over a templates tree
// made for each test.
class TemplateListGui : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    fakes.session.programFolder = root.path().toStdString();
    fakes.WireTo(form);
    form.Form_Load();
    list.resize(600, 400);
  }

  QString Folder(const QString& relative) {
    const QString path = root.path() + "/Templates/" + relative;
    QDir().mkpath(path);
    return path;
  }

  std::vector<std::string> Column(int role) const {
    std::vector<std::string> values;
    for (int i = 0; i < list.count(); ++i) {
      values.push_back(list.item(i)->data(role).toString().toStdString());
    }
    return values;
  }
  std::vector<std::string> Captions() const { return Column(Qt::DisplayRole); }
  std::vector<std::string> IconKeys() const { return Column(Qt::UserRole + 2); }
  std::vector<std::string> Opened() const {
    std::vector<std::string> files;
    for (const auto& call : fakes.shell.calls) files.push_back(call.file);
    return files;
  }

  QTemporaryDir root;
  fakes::FakeProgram fakes;
  QtListView list{nullptr};
  platform::ImageList pictures = TopButtonPictures();
  platform::DiskFileSystem disk;
  QtPictureLoader loader;
  frmMain form{Controls{fakes.Form, fakes.picMain, fakes.fraLeft, fakes.picLogo, fakes.imgLogo,
                        fakes.imgLogo2, fakes.fraBottom, fakes.fraTop, list, fakes.ieCategory,
                        fakes.Timer1, pictures, fakes.imlTemplate},
               Services{disk, loader, fakes.shell, fakes.session}};
};

TEST_F(TemplateListGui, ListsMatchingFilesWithTheirPreviews) {
  const QString word = Folder("Word/行銷業務");
  for (const char* name : {"Report.Dot", "REPORT2.DOT", ".dot", "noext", "name.", "budget.xlt",
                           "big.dot", "small.dot", "fifo.dot", "lower.dot", "企劃書.dot"}) {
    WriteFile(word + "/" + QString::fromUtf8(name), "template");
  }
  WriteBitmap(word + "/ReportDOT.BMP", {102, 102}, Qt::red);
  WriteFile(word + "/REPORT2DOT.BMP", "this is not a picture");
  WriteFile(word + "/bigDOT.BMP", QByteArray(2 << 20, 'B'));
  WriteBitmap(word + "/smallDOT.BMP", {51, 34}, Qt::blue);
  ASSERT_EQ(mkfifo((word + "/fifoDOT.BMP").toLocal8Bit().constData(), 0600), 0);
  WriteBitmap(word + "/lowerdot.bmp", {102, 102}, Qt::green);  // as copied from Windows
  WriteBitmap(word + "/企劃書DOT.BMP", {102, 102}, Qt::yellow);
  WriteFile(Folder("Word/行銷業務/舊版") + "/old.dot", "template");

  form.ShowCategory("行銷業務");

  EXPECT_EQ(Captions(), (std::vector<std::string>{"", "big", "fifo", "lower", "Report", "REPORT2",
                                                  "small", "企劃書"}));
  EXPECT_EQ(IconKeys(),
            (std::vector<std::string>{"DefaultIcon", "DefaultIcon", "DefaultIcon", "lowerDOT",
                                      "ReportDOT", "DefaultIcon", "smallDOT", "企劃書DOT"}));
  EXPECT_EQ(list.Tag("Report.Dot"), (word + "/Report.Dot").toStdString());
  // Every picture is 102 x 102, a preview of another size fitted into it.
  const auto& small = static_cast<const QtPicture&>(*fakes.imlTemplate.Item("smallDOT"));
  EXPECT_EQ(small.Pixmap().size(), QSize(102, 102));
  EXPECT_EQ(small.Pixmap().toImage().pixelColor(51, 51), QColor(Qt::blue));
  EXPECT_EQ(small.Pixmap().toImage().pixelColor(51, 5).alpha(), 0);
  EXPECT_EQ(static_cast<const QtPicture&>(*fakes.imlTemplate.Item("DefaultIcon")).Pixmap().size(),
            QSize(102, 102));
  EXPECT_TRUE(fakes.session.messages.empty());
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
  try {
    form.ShowCategory("行政管理");
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), errors::kPathNotFound);
  }
  EXPECT_EQ(Captions(), std::vector<std::string>{"plan"});
  EXPECT_NE(list.item(0)->icon().cacheKey(), QIcon().cacheKey());

  // An empty name lists the application's own folder: nothing, unbound.
  form.ShowCategory("");
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.Icons(), nullptr);
}

TEST_F(TemplateListGui, FindsAFolderWhoseCaseDiffers) {
  WriteFile(Folder("Word/名片標籤卡片") + "/card.DOT", "template");
  QDir(root.path() + "/Templates").rename("Word", "WORD");
  form.ShowCategory("名片標籤卡片");
  EXPECT_EQ(Captions(), std::vector<std::string>{"card"});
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
    list.onMouseUp = [this](int b, int s, float x, float y) {
      form.lvwTemplate_MouseUp(b, s, x, y);
    };
    list.onKeyDown = [this](int k, int s) { form.lvwTemplate_KeyDown(k, s); };
    list.onKeyUp = [this](int k, int s) { form.lvwTemplate_KeyUp(k, s); };
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }

  QPoint CentreOf(int row) { return list.visualItemRect(list.item(row)).center(); }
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

TEST_F(TemplateClicks, EnterOpensTheSelectedItemOnRelease) {
  list.setFocus();
  list.setCurrentRow(2);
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

TEST_F(TemplateClicks, HoldingEnterOpensOnce) {
  list.setFocus();
  list.setCurrentRow(1);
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
  ASSERT_EQ(list.count(), 4);
  QListWidgetItem* item = list.ItemWithKey(big5.toStdString());
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
  EXPECT_EQ(Opened(), std::vector<std::string>{path.toStdString()});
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

TEST_F(QtShellOpener, OpensAFileInAFolderFoundIgnoringCase) {
  QTemporaryDir root;
  QDir(root.path()).mkpath("WORD/報告手冊");
  QFile(root.path() + "/WORD/報告手冊/Report.dot").open(QIODevice::WriteOnly);
  EXPECT_EQ(Open((root.path() + "/Word/報告手冊/Report.dot").toStdString()),
            (root.path() + "/WORD/報告手冊/Report.dot").toStdString());
}

}  // namespace
}  // namespace quillmere::qt
