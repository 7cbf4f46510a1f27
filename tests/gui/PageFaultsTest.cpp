// The assembled program against a page that misbehaves and a user who clicks fast: a page that
// hangs, a page that renames its cells, a page that is no file, and a burst of clicks.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <functional>
#include <utility>

#include "fakes/TestTree.h"
#include "gui/Captions.h"
#include "gui/Evaluate.h"
#include "gui/EventLoop.h"
#include "qt/QtProgram.h"

namespace quillmere::qt {
namespace {

using eventloop::kWait;
using eventloop::WaitFor;

// The category page with a script of the test's added at its end.
QByteArray PageWith(const QByteArray& script) {
  QFile page(QStringLiteral(QUILLMERE_CATEGORY_PAGE));
  if (!page.open(QIODevice::ReadOnly)) return {};
  QByteArray text = page.readAll();
  text.replace("</body>", "<script>" + script + "</script>\n</body>");
  return text;
}

class PageFaultsTest : public ::testing::Test {
 protected:
  void Prepare() {
    Write("Templates/Word/行銷業務/企劃書.dot");
    Write("Templates/Word/行政管理/會議記錄.dot");
    Write("Templates/Word/傳真與備忘錄/傳真封面.dot");
    Write("Templates/Excel/行銷業務/預算.xlt");
    Write("Templates/Excel/行政管理/出勤表.xlt");
    Write("Templates/PowerPoint/行銷業務/提案.pot");
    Write("Templates/PowerPoint/行政管理/組織圖.pot");
    Write("Templates/PowerPoint/簡報/年報.pot");
    // What a page must never lead the program to.
    Write("elsewhere/秘密.dot");
  }
  void Start(const QByteArray& page, std::chrono::milliseconds loadBound = {}) {
    Prepare();
    if (!page.isEmpty()) Write("left.htm", page);
    program =
        std::make_unique<QtProgram>(QtProgram::Options{[this](const QUrl& url) {
                                                         opened.push_back(url.toLocalFile());
                                                         return true;
                                                       },
                                                       [this](const QString& text) {
                                                         messages.push_back(text);
                                                         if (whileReporting)
                                                           std::exchange(whileReporting, nullptr)();
                                                       },
                                                       Path({})});
    if (loadBound.count() > 0) program->Window().ieCategory->SetLoadBound(loadBound);
    ASSERT_TRUE(program->Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->Window()));
  }

  QString Path(const QString& relative) const {
    return QString::fromStdString(folder.Path(relative.toStdString()));
  }
  void Write(const QString& relative, const QByteArray& bytes = "template") {
    folder.Write(relative.toStdString(), bytes.toStdString());
  }

  MainWindow& Window() { return program->Window(); }
  QStringList Listed() { return Captions(*Window().lvwTemplate); }
  bool ShowsTemplates(const QStringList& captions) {
    return WaitFor([&] { return Listed() == captions; });
  }
  // Runs a script in the page's own world; an invalid answer when the page gives none.
  QVariant Eval(const QString& script, int ms = kWait) {
    return test::Evaluate(*Window().ieCategory->page(), script, ms).value_or(QVariant());
  }
  // The categories the pane shows, as "id=text" joined by commas.
  QString Cells() {
    return Eval(
               "[...document.querySelectorAll('#ItemClick td')].map(c => c.id + '=' + "
               "c.innerText).join()")
        .toString();
  }
  QPoint CentreOfCell(const QString& id) {
    const QVariantList box =
        Eval("var r = document.getElementById('" + id +
             "').getBoundingClientRect(); [r.left + r.width / 2, r.top + r.height / 2]")
            .toList();
    return box.size() == 2 ? QPoint(box[0].toInt(), box[1].toInt()) : QPoint();
  }
  // A press on the tab strip at a point given in twips.
  static QPoint StripPoint(float x, float y) {
    return {static_cast<int>(x / 15), static_cast<int>(y / 15)};
  }

  test::TestTree folder;
  std::vector<QString> opened;
  std::vector<QString> messages;
  // What happens while the next message is open.
  std::function<void()> whileReporting;
  std::unique_ptr<QtProgram> program;
};

TEST_F(PageFaultsTest, AHungPageIsEndedAndReloadedAndTheWindowFollowsTheUser) {
  // The page's click handler never returns.
  Start(PageWith("var shown = DoClick; DoClick = function () { shown(); for (;;) {} };"));
  ASSERT_TRUE(ShowsTemplates({"企劃書"}));
  const qint64 renderer = Window().ieCategory->page()->renderProcessPid();
  QTest::mouseClick(Window().ieCategory->focusProxy(), Qt::LeftButton, {}, CentreOfCell("item5"));
  ASSERT_TRUE(ShowsTemplates({"傳真封面"}));

  // Excel's tab: the display meets the hung page, ends it, and shows Excel once it is back.
  const QPoint excel = StripPoint(4500, 1300);
  QTest::mouseClick(Window().picLogo, Qt::LeftButton, {}, excel);
  // The list follows the tab as soon as the listing answers, whatever the page does.
  EXPECT_TRUE(WaitFor([&] { return Listed() == QStringList{"預算"}; }));
  ASSERT_TRUE(WaitFor([&] { return Cells().startsWith("item1=行銷業務,item2=行政管理,"); }));
  EXPECT_EQ(Eval("document.querySelectorAll('#ItemClick td').length").toInt(), 4);
  EXPECT_NE(Window().ieCategory->page()->renderProcessPid(), renderer);
  EXPECT_EQ(Listed(), QStringList{"預算"});
  EXPECT_TRUE(messages.empty());

  // The reloaded page answers clicks again (and hangs again); the list follows them.
  QTest::mouseClick(Window().ieCategory->focusProxy(), Qt::LeftButton, {}, CentreOfCell("item2"));
  ASSERT_TRUE(ShowsTemplates({"出勤表"}));
  QTest::mouseClick(Window().picLogo, Qt::LeftButton, {}, StripPoint(6200, 1300));
  ASSERT_TRUE(WaitFor([&] { return Cells() == "item1=行銷業務,item2=行政管理,item3=簡報"; }));
  EXPECT_EQ(Listed(), QStringList{"提案"});
  EXPECT_TRUE(messages.empty());
}

TEST_F(PageFaultsTest, APageThatHangsWhileLoadingIsEndedAndReported) {
  Start(PageWith("for (;;) {}"), std::chrono::milliseconds(1000));
  ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages[0], "The category page \"" + Path("left.htm") +
                             "\" could not be loaded, so the categories cannot be shown. "
                             "Reinstall Quillmere, or put its page back beside it.");
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PageFaultsTest, ABurstOfClicksEndsOnTheLastChoice) {
  Start(PageWith({}));
  ASSERT_TRUE(ShowsTemplates({"企劃書"}));
  const QPoint second = CentreOfCell("item2");
  const QPoint third = CentreOfCell("item3");
  ASSERT_FALSE(second.isNull());

  // Everything the user does in a quarter of a second, queued at once: tabs and categories
  // mixed, the last a category of PowerPoint's.
  QWidget* strip = Window().picLogo;
  QWidget* pane = Window().ieCategory->focusProxy();
  const auto click = [](QWidget* target, QPoint at) {
    const QPointF local(at), global(target->mapToGlobal(at));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                        Qt::LeftButton, Qt::NoButton, {}));
  };
  click(pane, second);
  click(strip, StripPoint(4500, 1300));  // Excel
  click(pane, second);
  click(strip, StripPoint(6200, 1300));  // PowerPoint
  click(pane, second);
  click(strip, StripPoint(4500, 1300));  // Excel
  click(strip, StripPoint(6200, 1300));  // PowerPoint
  click(pane, third);                    // 簡報

  EXPECT_TRUE(ShowsTemplates({"年報"}));
  // No click of the burst may arrive late and change the choice: an absence, watched for a
  // while.
  eventloop::Pump(500);
  EXPECT_EQ(Listed(), QStringList{"年報"});
  EXPECT_EQ(program->Form().State().ActiveTab, 2);
  EXPECT_EQ(Cells(), "item1=行銷業務,item2=行政管理,item3=簡報");
  const Colour powerPoint = program->Form().State().Tab(2).BackColor;
  EXPECT_EQ(Window().fraTop->palette().color(QPalette::Window),
            QColor(powerPoint & 0xFF, (powerPoint >> 8) & 0xFF, (powerPoint >> 16) & 0xFF));
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().toStdString());
}

TEST_F(PageFaultsTest, ACellRenamedToAPathListsNothingAndIsReportedAsAMissingFolder) {
  // The page renames the first cell of every table it is given.
  Start(
      PageWith("new MutationObserver(function () {"
               "  var cell = document.getElementById('item1');"
               "  if (cell && cell.innerText !== '../../../elsewhere') {"
               "    cell.innerText = '../../../elsewhere'; }"
               "}).observe(document.body, {childList: true, subtree: true});"));
  ASSERT_TRUE(ShowsTemplates({"企劃書"}));
  ASSERT_TRUE(WaitFor([&] { return Cells().startsWith("item1=../../../elsewhere,"); }));
  QTest::mouseClick(Window().ieCategory->focusProxy(), Qt::LeftButton, {}, CentreOfCell("item1"));
  ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith("Run-time error '76':\n\nPath not found\n\nThe folder \"" +
                                     Path("Templates/Word/../../../elsewhere") + "\""))
      << messages[0].toStdString();
  EXPECT_EQ(Listed(), QStringList{"企劃書"});
  EXPECT_TRUE(opened.empty());
}

TEST_F(PageFaultsTest, APageThatIsAPipeIsReportedAsMissing) {
  Prepare();
  ASSERT_EQ(::mkfifo(Path("left.htm").toLocal8Bit().constData(), 0600), 0);
  Start({});
  ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages[0], "The category page \"" + Path("left.htm") +
                             "\" could not be loaded, so the categories cannot be shown. "
                             "Reinstall Quillmere, or put its page back beside it.");
  // The window answers: a press on a tab tries again, and is reported again.
  QTest::mouseClick(Window().picLogo, Qt::LeftButton, {}, StripPoint(4500, 1300));
  EXPECT_TRUE(WaitFor([&] { return messages.size() == 2; }));
}

TEST_F(PageFaultsTest, TicksThatComeWhileAHandlerRunsShowTheApplicationOnce) {
  Start(PageWith({}));
  ASSERT_TRUE(ShowsTemplates({"企劃書"}));
  // Each display leaves one hidden span in front of its table.
  const auto displays = [&] { return Eval("document.querySelectorAll('span').length").toInt(); };
  const int before = displays();
  // While the report of a missing category is open, the start-up timer is armed again, as a
  // reload of the page arms it, and ticks every 2 ms.
  whileReporting = [&] {
    Window().Timer1.SetEnabled(true);
    QTest::qWait(100);
  };
  QTest::mouseClick(Window().ieCategory->focusProxy(), Qt::LeftButton, {}, CentreOfCell("item3"));
  ASSERT_TRUE(WaitFor([&] { return !messages.empty() && !Window().Timer1.Enabled(); }));
  // Every tick held meanwhile would be a display of its own: an absence, watched for a while.
  eventloop::Pump(300);
  EXPECT_EQ(displays(), before + 1);
  EXPECT_EQ(messages.size(), 1u);
}

constexpr const char* kExcelCells =
    "item1=行銷業務,item2=行政管理,item3=財務會計,item4=專案工作控管";

TEST_F(PageFaultsTest, AStepThePageRefusesIsAnErrorLikeAnyOtherNotAMissingPage) {
  // The selection mark is a file input, whose value no script may set: the page throws on that
  // step. The page is there, so the display goes on to the list, once, with no reload and no
  // message.
  Start(PageWith("document.getElementById('text1').type = 'file';"));
  ASSERT_TRUE(ShowsTemplates({"企劃書"}));
  ASSERT_TRUE(WaitFor([&] { return Cells().startsWith("item1=行銷業務,"); }));
  const qint64 renderer = Window().ieCategory->page()->renderProcessPid();
  QTest::mouseClick(Window().picLogo, Qt::LeftButton, {}, StripPoint(4500, 1300));
  ASSERT_TRUE(WaitFor([&] { return Cells() == kExcelCells; }));
  EXPECT_EQ(Listed(), QStringList{"預算"});
  // A page taken for missing would now be reloading, and be reported after three reloads: an
  // absence, watched for a while.
  eventloop::Pump(1500);
  EXPECT_EQ(Cells(), kExcelCells);
  EXPECT_EQ(Eval("document.querySelectorAll('#ItemClick').length").toInt(), 1);
  EXPECT_EQ(Eval("document.querySelectorAll('span').length").toInt(), 2) << "two displays";
  EXPECT_EQ(Window().ieCategory->page()->renderProcessPid(), renderer);
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().toStdString());
}

TEST_F(PageFaultsTest, AClickOnATableReplacedSinceChoosesNothing) {
  // The page is slow to pass a click on: the click is made on Word's table, and by the time the
  // program hears of it a press on Excel's tab has replaced that table. Excel has a category of
  // the clicked cell's name (行政管理), which the late click must not list.
  // The page says so in its title as the click begins, so that the tab is pressed only once the
  // click is under way on Word's table (else the press could win and the click land on Excel's).
  Start(
      PageWith("window.addEventListener('click', function () {"
               "  document.title = 'clicked';"
               "  var until = Date.now() + 300; while (Date.now() < until) {}"
               "}, true);"));
  ASSERT_TRUE(ShowsTemplates({"企劃書"}));
  const QPoint second = CentreOfCell("item2");
  ASSERT_FALSE(second.isNull());
  QTest::mouseClick(Window().ieCategory->focusProxy(), Qt::LeftButton, {}, second);
  ASSERT_TRUE(WaitFor([&] { return Window().ieCategory->page()->title() == "clicked"; }));
  QTest::mouseClick(Window().picLogo, Qt::LeftButton, {}, StripPoint(4500, 1300));
  ASSERT_TRUE(WaitFor([&] { return Cells() == kExcelCells; }));
  // The click's news comes after the display: an absence, watched for a while.
  eventloop::Pump(1000);
  EXPECT_EQ(Listed(), QStringList{"預算"});
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().toStdString());

  // A click on the table shown counts.
  QTest::mouseClick(Window().ieCategory->focusProxy(), Qt::LeftButton, {}, CentreOfCell("item2"));
  EXPECT_TRUE(ShowsTemplates({"出勤表"}));
}

TEST_F(PageFaultsTest, APageWhoseRendererEndedComesBackWithTheUsersChoiceMarked) {
  Start(PageWith({}));
  ASSERT_TRUE(ShowsTemplates({"企劃書"}));
  QTest::mouseClick(Window().ieCategory->focusProxy(), Qt::LeftButton, {}, CentreOfCell("item5"));
  ASSERT_TRUE(ShowsTemplates({"傳真封面"}));
  // The selected cell, as the page marks it.
  const auto marked = [&] {
    return Eval("[...document.querySelectorAll('#ItemClick td.selected')].map(c => c.id).join()")
        .toString();
  };
  ASSERT_TRUE(WaitFor([&] { return marked() == "item5"; }));

  const int tablesBefore = Window().ieCategory->TablesWritten();
  const qint64 renderer = Window().ieCategory->page()->renderProcessPid();
  ASSERT_GT(renderer, 0);
  ::kill(static_cast<pid_t>(renderer), SIGKILL);
  ASSERT_TRUE(WaitFor([&] {
    const qint64 now = Window().ieCategory->page()->renderProcessPid();
    return now > 0 && now != renderer && marked() == "item5";
  }));
  EXPECT_EQ(Eval("document.getElementById('text1').value").toString(), "item5");
  EXPECT_EQ(Listed(), QStringList{"傳真封面"});

  // A click made on the page that went, heard only now: the last action wins, and the page
  // shown, which never saw it, marks it.
  Window().ieCategory->onTableClick({"item2", "行政管理", tablesBefore});
  EXPECT_TRUE(ShowsTemplates({"會議記錄"}));
  EXPECT_TRUE(WaitFor([&] { return marked() == "item2"; }));
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().toStdString());
}

TEST_F(PageFaultsTest, AClickMadeWhileThePageComesBackCountsThere) {
  Start(PageWith({}));
  ASSERT_TRUE(ShowsTemplates({"企劃書"}));
  const QPoint fax = CentreOfCell("item5");
  const QPoint office = CentreOfCell("item2");
  QTest::mouseClick(Window().ieCategory->focusProxy(), Qt::LeftButton, {}, office);
  ASSERT_TRUE(ShowsTemplates({"會議記錄"}));

  // The renderer ends; the user clicks where 傳真與備忘錄 was while the pane has no page:
  // the page that comes back gets the click.
  const qint64 renderer = Window().ieCategory->page()->renderProcessPid();
  ::kill(static_cast<pid_t>(renderer), SIGKILL);
  ASSERT_TRUE(WaitFor([&] { return Window().ieCategory->page()->renderProcessPid() != renderer; }));
  // On the view's widget that takes the input, as the window system delivers it.
  QWidget* view = Window().ieCategory->focusProxy();
  QTest::mouseClick(view != nullptr ? view : Window().ieCategory, Qt::LeftButton, {}, fax);
  EXPECT_TRUE(ShowsTemplates({"傳真封面"}));
  EXPECT_TRUE(WaitFor([&] {
    return Eval("[...document.querySelectorAll('#ItemClick td.selected')].map(c => c.id).join()")
               .toString() == "item5";
  }));
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().toStdString());
}

}  // namespace
}  // namespace quillmere::qt
