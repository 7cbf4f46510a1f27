// The assembled program, end to end: the real window, browser, page, list and disk on a
// fixture templates tree, with a recording opener in place of the desktop's.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

#include "fakes/TestTree.h"
#include "gui/Captions.h"
#include "gui/Evaluate.h"
#include "gui/EventLoop.h"
#include "qt/QtProgram.h"
#include "qt/controls/QtEvents.h"

namespace quillmere::qt {
namespace {

using eventloop::kWait;
using eventloop::Pump;
using eventloop::WaitFor;

class ProgramTest : public ::testing::Test {
 protected:
  // The program's folder: the page (or the page given) and a small templates tree.
  void Start(const QByteArray& page = {}, bool withPage = true) {
    if (withPage) {
      if (page.isEmpty()) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLMERE_CATEGORY_PAGE), Path("left.htm")));
      } else {
        Write("left.htm", page);
      }
    }
    Write("Templates/Word/行銷業務/企劃書.dot", "dot");
    Write("Templates/Word/行銷業務/客戶拜訪.dot", "dot");
    Write("Templates/Word/傳真與備忘錄/傳真封面.dot", "dot");
    Write("Templates/Excel/行銷業務/預算.xlt", "xlt");

    program = std::make_unique<QtProgram>(
        QtProgram::Options{[this](const QUrl& url) {
                             opened.push_back(url.toLocalFile());
                             return true;
                           },
                           [this](const QString& text) { messages.push_back(text); }, Path({})});
    ASSERT_TRUE(program->Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->Window()));
  }

  QString Path(const QString& relative) const {
    return QString::fromStdString(folder.Path(relative.toStdString()));
  }
  void Write(const QString& relative, const QByteArray& bytes) {
    folder.Write(relative.toStdString(), bytes.toStdString());
  }

  MainWindow& Window() { return program->Window(); }
  QStringList Listed() { return Captions(*Window().lvwTemplate); }
  bool ShowsTemplates(const QStringList& captions) {
    return WaitFor([&] { return Listed() == captions; });
  }

  // Runs a script in the page's own world.
  QVariant Eval(const QString& script) {
    const auto answer = test::Evaluate(*Window().ieCategory->page(), script);
    EXPECT_TRUE(answer.has_value()) << script.toStdString();
    return answer.value_or(QVariant());
  }
  void ClickCell(const QString& id) {
    const QVariantList box =
        Eval("var r = document.getElementById('" + id +
             "').getBoundingClientRect(); [r.left + r.width / 2, r.top + r.height / 2]")
            .toList();
    ASSERT_EQ(box.size(), 2);
    QTest::mouseClick(Window().ieCategory->focusProxy(), Qt::LeftButton, {},
                      QPoint(box[0].toInt(), box[1].toInt()));
  }
  // A press on the tab strip at a point given in twips.
  void PressStrip(float x, float y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Window().picLogo, button, {},
                      QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15)));
    QTest::mouseRelease(Window().picLogo, button, {},
                        QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15)));
  }
  // Saves what the window shows where QUILLMERE_SCREENSHOTS names a folder, for a person to look.
  void Screenshot(const QString& name) {
    const QString where = qEnvironmentVariable("QUILLMERE_SCREENSHOTS");
    if (where.isEmpty()) return;
    Pump(300);  // the page's highlight settles
    Window().grab().save(where + "/" + name);
  }
  QColor BandColour() const { return program->Window().fraTop->palette().color(QPalette::Window); }

  test::TestTree folder;
  std::vector<QString> opened;
  std::vector<QString> messages;
  std::unique_ptr<QtProgram> program;
};

TEST_F(ProgramTest, ShowsWordFirstThenSwitchesAndOpensATemplate) {
  Start();
  // The first display, once the page has loaded.
  ASSERT_TRUE(ShowsTemplates({"企劃書", "客戶拜訪"}));
  EXPECT_EQ(Eval("document.querySelectorAll('span').length").toInt(), 1);
  EXPECT_EQ(Eval("[...document.querySelectorAll('#ItemClick td')].map(c => c.id + '=' + "
                 "c.innerText).join()")
                .toString(),
            "item1=行銷業務,item2=行政管理,item3=報告手冊,item4=商業文書,item5=傳真與備忘錄,"
            "item6=名片標籤卡片,item7=電子報");
  EXPECT_EQ(Eval("document.getElementById('text1').value").toString(), "item1");
  EXPECT_EQ(Eval("getComputedStyle(document.body).backgroundColor").toString(),
            "rgb(154, 180, 231)");
  EXPECT_EQ(Eval("getComputedStyle(document.body).color").toString(), "rgb(0, 0, 153)");
  EXPECT_EQ(BandColour(), QColor(154, 180, 231));
  EXPECT_EQ(Window().Timer1.Tag(), "RunOnce");

  // A later page-loaded notification shows nothing again.
  Window().ieCategory->onDownloadComplete();
  Pump(100);  // what must not happen is a second display: watched for a while
  EXPECT_EQ(Eval("document.querySelectorAll('span').length").toInt(), 1);
  Screenshot("window-word.png");

  // A real press on the Excel tab: the strip is 10800 twips, Excel spans 3780 to 5490.
  PressStrip(4500, 1300);
  ASSERT_TRUE(ShowsTemplates({"預算"}));
  EXPECT_EQ(Eval("document.querySelectorAll('span').length").toInt(), 2);
  EXPECT_EQ(Eval("document.querySelectorAll('#ItemClick td').length").toInt(), 4);
  EXPECT_EQ(Eval("getComputedStyle(document.body).backgroundColor").toString(),
            "rgb(153, 204, 153)");
  EXPECT_EQ(BandColour(), QColor(153, 204, 153));
  Screenshot("window-excel.png");

  // Back to Word, a category, then a template.
  PressStrip(3000, 1300);
  ASSERT_TRUE(ShowsTemplates({"企劃書", "客戶拜訪"}));
  ClickCell("item5");
  ASSERT_TRUE(ShowsTemplates({"傳真封面"}));
  QtListView& list = *Window().lvwTemplate;
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.ItemRect(0).center());
  EXPECT_EQ(opened, std::vector<QString>{Path("Templates/Word/傳真與備忘錄/傳真封面.dot")});
  EXPECT_TRUE(messages.empty());
}

TEST_F(ProgramTest, AMissingCategoryFolderIsReportedAndTheProgramGoesOn) {
  Start();
  ASSERT_TRUE(ShowsTemplates({"企劃書", "客戶拜訪"}));
  ClickCell("item7");  // 電子報 has no folder here
  ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }, kWait));
  ASSERT_EQ(messages.size(), 1u);
  // The report keeps the error's number and names the folder that is missing.
  EXPECT_TRUE(messages[0].startsWith("Run-time error '76':\n\nPath not found\n\n"));
  EXPECT_TRUE(messages[0].contains("\"" + Path("Templates/Word/電子報") + "\""))
      << messages[0].toStdString();
  EXPECT_EQ(Listed(), (QStringList{"企劃書", "客戶拜訪"}));
  ClickCell("item5");
  EXPECT_TRUE(ShowsTemplates({"傳真封面"}));
}

TEST_F(ProgramTest, TheStripAnswersOnlyALeftPressOnATab) {
  Start();
  ASSERT_TRUE(ShowsTemplates({"企劃書", "客戶拜訪"}));
  // Laid out as 10680 twips: Word spans 1905 to 3615, Excel 3660 to 5370.
  Window().resize(712, 467);
  ASSERT_EQ(Window().picLogo->Width(), 10680);
  PressStrip(4500, 1300, Qt::RightButton);
  PressStrip(4500, 1300, Qt::MiddleButton);
  PressStrip(3645, 1440);  // the gap between Word and Excel
  Pump(200);               // none of them may switch, even later: an absence, watched for a while
  EXPECT_EQ(program->Form().State().ActiveTab, 0);
  PressStrip(4500, 1300);
  ASSERT_TRUE(ShowsTemplates({"預算"}));
  PressStrip(3615, 1440);  // Word's bottom-right corner
  EXPECT_TRUE(ShowsTemplates({"企劃書", "客戶拜訪"}));
  EXPECT_EQ(program->Form().State().ActiveTab, 0);
}

TEST_F(ProgramTest, KeepsItsLayoutAndMinimumSize) {
  Start();
  // The window starts at 10800 x 7000 twips of outer size, frame included.
  EXPECT_EQ(Window().frameGeometry().size(), QSize(720, 467));
  Window().resize(1000, 700);
  EXPECT_EQ(Window().lvwTemplate->geometry(), QRect(182, 104, 1000 - 189, 700 - 110));
  // 10500 - 1525 + 185 twips high: 610.7 pixels, rounded.
  EXPECT_EQ(Window().ieCategory->geometry(), QRect(-3, 102, 185, 611));
  EXPECT_EQ(Window().fraBottom->geometry(), QRect(0, 693, 1000, 7));
  EXPECT_EQ(Window().imgLogo2->geometry(), QRect(528, 0, 1000 - 528, 65));
  Window().resize(300, 200);
  EXPECT_EQ(Window().frameGeometry().size(), QSize(612, 276));
}

struct BrokenPage {
  const char* name;
  QByteArray page;
  bool withPage;
  const char* report;  // %1 is the page's path
  bool categoriesShown;
};

// A case is shown by its name, in test names and in failures.
void PrintTo(const BrokenPage& page, std::ostream* out) { *out << page.name; }

class BrokenPageTest : public ProgramTest, public ::testing::WithParamInterface<BrokenPage> {};

TEST_P(BrokenPageTest, IsReloadedAFewTimesThenReportedOnce) {
  Start(GetParam().page, GetParam().withPage);
  ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages[0], QString::fromUtf8(GetParam().report).arg(Path("left.htm")));
  // Endless reloading would report again: an absence, which only a wait can show.
  Pump(1000);
  EXPECT_EQ(messages.size(), 1u) << "no endless reloading";
  EXPECT_FALSE(Window().Timer1.Enabled());
  if (GetParam().categoriesShown) {
    // Only the mark is missing: the display went on to the first category's templates.
    EXPECT_EQ(Listed(), (QStringList{"企劃書", "客戶拜訪"}));
  }
  if (!GetParam().withPage) {
    // Nothing of the browser's own (English) error page is left in the pane.
    EXPECT_EQ(Eval("document.body ? document.body.innerText.trim() : ''").toString(), "");
  }
  // A press on a tab tries again.
  PressStrip(4500, 1300);
  ASSERT_TRUE(WaitFor([&] { return messages.size() == 2; }, kWait));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BrokenPageTest,
    ::testing::Values(
        BrokenPage{"NoText1", "<html><body><table id='ItemClick'></table></body></html>", true,
                   "The category page \"%1\" has no element with the id \"text1\", which marks "
                   "the category shown. The categories are shown without that mark.",
                   true},
        BrokenPage{"NoItemClick", "<html><body><input id='text1'></body></html>", true,
                   "The category page \"%1\" has no element with the id \"ItemClick\", so the "
                   "categories cannot be shown.",
                   false},
        BrokenPage{"Missing",
                   {},
                   false,
                   "The category page \"%1\" could not be loaded, so the categories cannot be "
                   "shown. Reinstall Quillmere, or put its page back beside it.",
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// The program goes before its window (the window outlives the program's parts, whose rows the
// list and the image list hold). Nothing left in the window may then reach those parts.
TEST_F(ProgramTest, GoesWithNoRowsLeftInTheWindow) {
  for (int i = 0; i < 400; ++i)
    Write(QStringLiteral("Templates/Word/行銷業務/t%1.dot").arg(i), "dot");
  Start();
  ASSERT_TRUE(WaitFor([&] { return Window().lvwTemplate->Count() == 402; }));
  QtListView* list = Window().lvwTemplate;
  int rowsLeft = -1;
  // The first control to go, while the list is still whole.
  QObject::connect(Window().ieCategory, &QObject::destroyed, [&] {
    rowsLeft = list->Count();
    // What a late drawing or a screen reader would ask of the rows never drawn.
    for (int row = 0; row < rowsLeft; ++row) {
      list->Caption(row);
      list->PictureOf(row);
    }
  });
  program.reset();
  EXPECT_EQ(rowsLeft, 0);
}

// An event that counts its copies alive, and a widget that counts those it receives.
class CountedEvent : public QEvent {
 public:
  CountedEvent() : QEvent(QEvent::User) { ++alive; }
  CountedEvent(const CountedEvent& other) : QEvent(other) { ++alive; }
  CountedEvent& operator=(const CountedEvent&) = delete;
  ~CountedEvent() override { --alive; }
  CountedEvent* clone() const override { return new CountedEvent(*this); }
  static inline int alive = 0;
};
class Receiving : public QWidget {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) ++received;
    return QWidget::event(event);
  }
  int received = 0;
};

TEST(HeldInput, IsDeliveredOnceOrNeverAndGoesEitherWay) {
  auto target = std::make_unique<Receiving>();
  {
    std::function<void()> later = DeliverLater(*target, CountedEvent());
    EXPECT_EQ(CountedEvent::alive, 1);
    later();
    EXPECT_EQ(target->received, 1);
  }
  EXPECT_EQ(CountedEvent::alive, 0) << "a delivered event kept";
  // Held, then dropped undelivered (the program ended meanwhile).
  DeliverLater(*target, CountedEvent());
  EXPECT_EQ(CountedEvent::alive, 0) << "an undelivered event kept";
  // Its target gone first.
  std::function<void()> later = DeliverLater(*target, CountedEvent());
  target.reset();
  later();
  later = nullptr;
  EXPECT_EQ(CountedEvent::alive, 0);
}

}  // namespace
}  // namespace quillmere::qt
