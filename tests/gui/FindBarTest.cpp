// The find bar in the assembled program, driven with real key events: opening it, typing,
// moving into the results and opening one, and leaving.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QTest>

#include "fakes/TestTree.h"
#include "gui/Captions.h"
#include "gui/EventLoop.h"
#include "qt/QtProgram.h"
#include "qt/Translations.h"

namespace quillmere::qt {
namespace {

using eventloop::WaitFor;

class FindBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLMERE_CATEGORY_PAGE), Path("left.htm")));
    for (const char* file :
         {"Templates/Word/行銷業務/企劃書.dot", "Templates/Word/行銷業務/客戶拜訪.dot",
          "Templates/Word/行政管理/報價單.dot", "Templates/Word/行政管理/請假單.dot",
          "Templates/Excel/財務會計/報價單.xlt", "Templates/Excel/財務會計/ＡＢＣ１預算.xlt"}) {
      folder.Write(file, "template");
    }
    program = std::make_unique<QtProgram>(
        QtProgram::Options{[this](const QUrl& url) {
                             opened.push_back(url.toLocalFile());
                             return true;
                           },
                           [this](const QString& text) { messages.push_back(text); }, Path({})});
    ASSERT_TRUE(program->Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->Window()));
    ASSERT_TRUE(Shows({"企劃書", "客戶拜訪"}));
  }

  QString Path(const QString& relative) const {
    return QString::fromStdString(folder.Path(relative.toStdString()));
  }
  QtListView& List() { return *program->Window().lvwTemplate; }
  QtFindBar& Bar() { return *program->Window().fraFind; }
  bool Shows(const QStringList& captions) {
    return WaitFor([&] {
      return Captions(List()) == captions && List().model()->rowCount() == captions.size();
    });
  }
  QString Place(int row) { return List().model()->index(row, 0).data(Qt::ToolTipRole).toString(); }
  // Text typed into the field, a character at a time, as an input method commits it.
  void Type(const QString& text) {
    for (const QChar ch : text) {
      QInputMethodEvent commit;
      commit.setCommitString(ch);
      QApplication::sendEvent(Bar().Field(), &commit);
    }
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // Saves what the window shows where QUILLMERE_SCREENSHOTS names a folder, for a person to look.
  void Screenshot(const QString& name) {
    const QString where = qEnvironmentVariable("QUILLMERE_SCREENSHOTS");
    if (where.isEmpty()) return;
    eventloop::Pump(300);
    program->Window().grab().save(where + "/" + name);
  }

  test::TestTree folder;
  std::vector<QString> opened;
  std::vector<QString> messages;
  std::unique_ptr<QtProgram> program;
};

TEST_F(FindBarTest, FindsAcrossTheCollectionOpensAResultAndBringsTheCategoryBack) {
  const QRect viewport = List().viewport()->geometry();
  const QString name = List().accessibleName();
  EXPECT_FALSE(Bar().isVisible());

  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(Bar().isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Bar().Field());
  EXPECT_LT(List().viewport()->geometry().height(), viewport.height());

  // Simplified characters find the Traditional names, in the catalogue's order, with places.
  Type(QStringLiteral("报价"));
  ASSERT_TRUE(Shows({"報價單", "報價單"}));
  EXPECT_EQ(Place(0), "報價單.dot\nWord \u203A 行政管理");
  EXPECT_EQ(Place(1), "報價單.xlt\nExcel \u203A 財務會計");
  EXPECT_EQ(List().accessibleName(), "Search results");
  EXPECT_EQ(Bar().Count()->text(), "2 found");
  Screenshot("find-same-caption-in-two-places.png");

  // Down into the results, Up back to the field; Enter on the chosen result opens it.
  Key(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), &List());
  Key(Qt::Key_Right);
  Key(Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, std::vector<QString>{Path("Templates/Excel/財務會計/報價單.xlt")});
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), Bar().Field());

  // Full width and case; nothing found says so in the list.
  Bar().Field()->clear();
  QTest::keyClicks(Bar().Field(), QStringLiteral("abc1"));
  ASSERT_TRUE(Shows({"ＡＢＣ１預算"}));
  Screenshot("find-results.png");
  QTest::keyClicks(Bar().Field(), QStringLiteral("x"));
  ASSERT_TRUE(Shows({}));
  EXPECT_EQ(Bar().Count()->text(), "0 found");
  Screenshot("find-no-results.png");

  // Esc: the bar goes and the category comes back as it was.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Bar().isVisible());
  ASSERT_TRUE(Shows({"企劃書", "客戶拜訪"}));
  EXPECT_EQ(List().accessibleName(), name);
  EXPECT_EQ(List().viewport()->geometry(), viewport);
  EXPECT_TRUE(messages.empty());
}

TEST_F(FindBarTest, F3OpensItAndTheOnlyResultOpensWithEnterFromTheField) {
  List().setFocus();
  Key(Qt::Key_F3);
  ASSERT_EQ(QApplication::focusWidget(), Bar().Field());
  Type(QStringLiteral("請假"));
  ASSERT_TRUE(Shows({"請假單"}));
  Key(Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, std::vector<QString>{Path("Templates/Word/行政管理/請假單.dot")});
  // The close button ends it as Esc does.
  QTest::mouseClick(Bar().CloseButton(), Qt::LeftButton);
  EXPECT_FALSE(Bar().isVisible());
  ASSERT_TRUE(Shows({"企劃書", "客戶拜訪"}));
}

TEST_F(FindBarTest, SpeaksTheUsersLanguage) {
  const Translations chinese(QLocale(QStringLiteral("zh_TW")));
  ASSERT_TRUE(chinese.Complete());
  Key(Qt::Key_F3);
  Type(QStringLiteral("報價"));
  ASSERT_TRUE(Shows({"報價單", "報價單"}));
  EXPECT_EQ(List().accessibleName(), "搜尋結果");
  EXPECT_EQ(Bar().Count()->text(), "2 個結果");
  EXPECT_EQ(Bar().Field()->accessibleDescription(), "2 個結果");
}

}  // namespace
}  // namespace quillmere::qt
