// The assembled program on the sample collection, used without a mouse: key presses go through
// the X server (XTest) to the real window, category page and list, as a person's do. Also what a
// screen reader is given of the window, read through Qt's accessibility interfaces.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <initializer_list>

#include "XKeys.h"
#include "gui/Captions.h"
#include "gui/Evaluate.h"
#include "gui/EventLoop.h"
#include "qt/QtProgram.h"

namespace quillmere::qt {
namespace {

using eventloop::Pump;
using eventloop::WaitFor;

const QString kFolder = QStringLiteral(QUILLMERE_PROGRAM_FOLDER);

void Key(unsigned long key, std::initializer_list<unsigned long> held = {}) {
  ASSERT_TRUE(PressKey(key, held)) << "not on an X display";
}

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::exists(kFolder + "/left.htm")) << kFolder.toStdString();
    program = std::make_unique<QtProgram>(
        QtProgram::Options{[this](const QUrl& url) {
                             if (!desktopOpens) return false;
                             opened.push_back(url);
                             return true;
                           },
                           [this](const QString& text) { messages.push_back(text); }, kFolder});
    ASSERT_TRUE(program->Start());
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    ASSERT_TRUE(WaitFor([&] { return !Listed().isEmpty(); }));
    ASSERT_TRUE(WaitFor([&] { return Eval("document.getElementById('text1').value") == "item1"; }));
  }
  void TearDown() override { EXPECT_TRUE(messages.empty()) << messages.front().toStdString(); }

  MainWindow& Window() { return program->Window(); }
  int ActiveTab() { return program->Form().State().ActiveTab.Value(); }
  QStringList Listed() { return Captions(*Window().lvwTemplate); }
  bool ShowsTemplates(const QStringList& captions) {
    return WaitFor([&] { return Listed() == captions; });
  }
  bool Shows(int tab, const QStringList& captions) {
    return WaitFor([&] { return ActiveTab() == tab && Listed() == captions; });
  }
  QVariant Eval(const QString& script) {
    const auto answer = test::Evaluate(*Window().ieCategory->page(), script);
    EXPECT_TRUE(answer.has_value()) << script.toStdString();
    return answer.value_or(QVariant());
  }
  QString FocusedCell() { return Eval("document.activeElement.id").toString(); }
  bool FocusIn(QWidget* widget) {
    return WaitFor([&] {
      QWidget* focus = QApplication::focusWidget();
      return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
    });
  }
  void Screenshot(const QString& name) {
    Pump(300);
    Window().grab().save(QStringLiteral(QUILLMERE_SCREENSHOT_FOLDER "/") + name);
  }

  std::unique_ptr<QtProgram> program;
  // The stand-in for the desktop's opener: whether it can open what it is given.
  bool desktopOpens = true;
  std::vector<QUrl> opened;
  std::vector<QString> messages;
};

TEST_F(KeyboardTest, WithoutAMouseSwitchesToExcelChoosesItsSecondCategoryAndOpensATemplate) {
  // The strip is first in the tab order and has the focus when the window opens.
  ASSERT_TRUE(FocusIn(Window().picLogo));
  Screenshot("keyboard-1-strip-focused.png");

  Key(XK_Right);
  ASSERT_TRUE(Shows(1, {"客戶名單", "行銷活動預算", "銷售業績分析"}));
  EXPECT_TRUE(Window().picLogo->hasFocus());

  // Into the page: the selected category takes the focus; Down moves to the second.
  Key(XK_Tab);
  ASSERT_TRUE(FocusIn(Window().ieCategory));
  ASSERT_TRUE(WaitFor([&] { return FocusedCell() == "item1"; }));
  Key(XK_Down);
  ASSERT_TRUE(WaitFor([&] { return FocusedCell() == "item2"; }));
  Screenshot("keyboard-2-category-focused.png");
  Key(XK_Return);
  ASSERT_TRUE(Shows(1, {"出差旅費報支單", "辦公用品請購單"}));
  EXPECT_EQ(Eval("document.getElementById('item2').getAttribute('aria-selected')").toString(),
            "true");

  // Into the list: Space selects the first template, where the focus is; Enter opens it, once.
  Key(XK_Tab);
  ASSERT_TRUE(FocusIn(Window().lvwTemplate));
  Key(XK_space);
  Key(XK_Return);
  ASSERT_TRUE(WaitFor([&] { return !opened.empty(); }));
  Pump(200);  // a second opening must not follow: an absence, watched for a while
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toLocalFile(), kFolder + "/Templates/Excel/行政管理/出差旅費報支單.xlt");
  Screenshot("keyboard-3-template-opened.png");

  // And round again to the strip.
  Key(XK_Tab);
  EXPECT_TRUE(FocusIn(Window().picLogo));
}

TEST_F(KeyboardTest, ADesktopThatCannotOpenATemplateIsReportedAndTheProgramGoesOn) {
  desktopOpens = false;
  QtListView& list = *Window().lvwTemplate;
  const QStringList word = Listed();
  list.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(FocusIn(&list));
  Key(XK_space);
  Key(XK_Return);
  ASSERT_TRUE(WaitFor([&] { return !messages.empty(); }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains(list.Caption(0) + ".dot") &&
              messages[0].contains("Word template") && messages[0].contains("office suite"))
      << messages[0].toStdString();
  messages.clear();
  EXPECT_EQ(ActiveTab(), 0);
  EXPECT_EQ(Listed(), word);
  // The program goes on: the same template opens once the desktop can open it.
  desktopOpens = true;
  Key(XK_Return);
  ASSERT_TRUE(WaitFor([&] { return opened.size() == 1; }));
  EXPECT_TRUE(opened[0].toLocalFile().endsWith(list.Caption(0) + ".dot"));
}

// The same, with the message box a person sees rather than a recording of its text.
TEST(KeyboardMessage, TheMessageBoxNamesTheFileAndClosesWithEnter) {
  QtProgram program(QtProgram::Options{[](const QUrl&) { return false; }, {}, kFolder});
  ASSERT_TRUE(program.Start());
  program.Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Window()));
  QtListView& list = *program.Window().lvwTemplate;
  ASSERT_TRUE(WaitFor([&] { return list.Count() > 0; }));
  list.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(WaitFor([&] { return list.hasFocus(); }));
  ASSERT_TRUE(PressKey(XK_space));
  QString shown;
  int looks = 0;
  bool forced = false;
  // The box is modal: it is read, pictured and closed from inside its own loop. It is given the
  // X server's focus first (there is no window manager to give it), so that the key reaches it.
  // On a busy machine the focus can follow after Qt sees the box active, and a key before it is
  // lost: Enter is pressed again each second while the box stays open.
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (shown.isEmpty()) {
      shown = box->text();
      box->grab().save(QStringLiteral(QUILLMERE_SCREENSHOT_FOLDER "/message-no-application.png"));
    }
    if (looks % 20 == 0) {
      box->activateWindow();
      if (QTest::qWaitForWindowActive(box)) PressKey(XK_Return);
    }
    if (++looks > 200) {
      // Enter did not close it: close it so that the test fails instead of waiting for ever.
      forced = true;
      box->done(QMessageBox::Cancel);
    }
  });
  look.start(50);
  ASSERT_TRUE(PressKey(XK_Return));
  ASSERT_TRUE(
      WaitFor([&] { return !shown.isEmpty() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(shown.contains(list.Caption(0) + ".dot")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("LibreOffice")) << shown.toStdString();
  EXPECT_FALSE(forced) << "Enter did not close the message";
  EXPECT_EQ(program.Form().State().ActiveTab, 0);
}

TEST_F(KeyboardTest, ShortcutsSwitchFromAnywhereAndWrap) {
  const QStringList word = Listed();
  const QStringList excel{"客戶名單", "行銷活動預算", "銷售業績分析"};
  ASSERT_TRUE(FocusIn(Window().picLogo));
  // The focused tab is marked; the mark goes with the focus.
  const QRect wordTab = Window().picLogo->PixelRect(0);
  const QImage marked = Window().picLogo->grab(wordTab).toImage();
  Window().lvwTemplate->setFocus();
  EXPECT_TRUE(WaitFor([&] { return Window().picLogo->grab(wordTab).toImage() != marked; }));
  Window().picLogo->setFocus();
  EXPECT_TRUE(WaitFor([&] { return Window().picLogo->grab(wordTab).toImage() == marked; }));
  Key(XK_Left);  // from the first tab round to the last
  ASSERT_TRUE(WaitFor([&] { return ActiveTab() == 4; }));
  Key(XK_Home);
  ASSERT_TRUE(Shows(0, word));

  Window().lvwTemplate->setFocus();
  Key(XK_Tab, {XK_Control_L});
  ASSERT_TRUE(Shows(1, excel));
  Key(XK_Tab, {XK_Control_L, XK_Shift_L});
  ASSERT_TRUE(Shows(0, word));
  Key(XK_Page_Up, {XK_Control_L});
  ASSERT_TRUE(WaitFor([&] { return ActiveTab() == 4; }));
  Key(XK_Page_Down, {XK_Control_L});
  ASSERT_TRUE(Shows(0, word));
  EXPECT_TRUE(Window().lvwTemplate->hasFocus()) << "the shortcut leaves the focus where it was";

  // From inside the page, too.
  Key(XK_Tab, {XK_Shift_L});
  ASSERT_TRUE(FocusIn(Window().ieCategory));
  Key(XK_2, {XK_Alt_L});
  ASSERT_TRUE(Shows(1, excel));
  Key(XK_5, {XK_Alt_L});
  ASSERT_TRUE(WaitFor([&] { return ActiveTab() == 4; }));
  // The focus stays in the page, on the new table.
  EXPECT_TRUE(WaitFor([&] { return FocusedCell() == "item1"; }));
}

TEST_F(KeyboardTest, APageScriptCannotChooseACategory) {
  const QStringList word = Listed();
  Eval(
      "var c = document.getElementById('item3'); c.focus();"
      "c.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));"
      "c.dispatchEvent(new KeyboardEvent('keydown', {key: ' ', bubbles: true}));"
      "c.click();");
  // What must not happen is a category chosen: an absence, watched for a while.
  Pump(500);
  EXPECT_EQ(Listed(), word);
  // The user's own Enter on the same cell does choose it.
  Window().ieCategory->setFocus();
  ASSERT_TRUE(FocusIn(Window().ieCategory));
  Eval("document.getElementById('item3').focus()");
  Key(XK_Return);
  EXPECT_TRUE(WaitFor([&] { return Listed() != word && !Listed().isEmpty(); }));
}

TEST_F(KeyboardTest, EveryShortcutOfTheWebOpensItsWebAddress) {
  Key(XK_5, {XK_Alt_L});
  ASSERT_TRUE(WaitFor([&] { return ActiveTab() == 4 && !Listed().isEmpty(); }));
  QtListView& list = *Window().lvwTemplate;
  for (const char* cell : {"item1", "item2", "item3"}) {
    const QStringList before = Listed();
    const QVariantList box =
        Eval(QStringLiteral("var r = document.getElementById('%1').getBoundingClientRect();"
                            "[r.left + r.width / 2, r.top + r.height / 2]")
                 .arg(cell))
            .toList();
    ASSERT_EQ(box.size(), 2);
    QTest::mouseClick(Window().ieCategory->focusProxy(), Qt::LeftButton, {},
                      QPoint(box[0].toInt(), box[1].toInt()));
    ASSERT_TRUE(
        WaitFor([&] { return Eval("document.getElementById('text1').value").toString() == cell; }));
    // The page marks the cell at once; the program lists the category when the click reaches
    // it. The first category is the one listed already.
    ASSERT_TRUE(WaitFor([&] { return QString(cell) == "item1" || Listed() != before; }));
    for (int i = 0; i < list.Count(); ++i) {
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.ItemRect(i).center());
    }
  }
  // A shortcut is opened once its read answers.
  EXPECT_TRUE(WaitFor([&] { return opened.size() >= 8; }));
  QStringList addresses;
  for (const QUrl& url : opened) addresses << url.toString();
  EXPECT_EQ(addresses, (QStringList{"https://support.rivora.example/zh-tw/",
                                    "https://templates.rivora.example/zh-tw/",
                                    "https://www.cwa.gov.tw/", "https://www.cna.com.tw/",
                                    "https://data.gov.tw/", "https://www.ey.gov.tw/",
                                    "https://www.flickr.com/", "https://photos.google.com/"}));
}

// The accessible tree as a screen reader is given it: role, name and the states that matter,
// one line per node, indented by depth.
QString Role(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PageTabList:
      return "page-tab-list";
    case QAccessible::PageTab:
      return "page-tab";
    case QAccessible::List:
      return "list";
    case QAccessible::ListItem:
      return "list-item";
    case QAccessible::Window:
      return "window";
    case QAccessible::Client:
      return "client";
    case QAccessible::WebDocument:
      return "document";
    case QAccessible::Grouping:
      return "grouping";
    case QAccessible::StaticText:
      return "text";
    case QAccessible::ComboBox:
      return "list-box";
    default:
      return QString("role-%1").arg(role, 0, 16);
  }
}

void Dump(QAccessibleInterface* node, int depth, QStringList& lines) {
  if (node == nullptr || !node->isValid() || depth > 14) return;
  const QAccessible::State state = node->state();
  QStringList flags;
  if (state.focusable) flags << "focusable";
  if (state.focused) flags << "focused";
  if (state.selectable) flags << "selectable";
  if (state.selected) flags << "selected";
  if (state.invisible) flags << "invisible";
  if (auto* actions = node->actionInterface()) flags << actions->actionNames();
  const QString name = node->text(QAccessible::Name);
  lines << QString(qsizetype{depth} * 2, ' ') + Role(node->role()) +
               (name.isEmpty() ? QString() : " \"" + name + "\"") +
               (flags.isEmpty() ? QString() : " [" + flags.join(", ") + "]");
  for (int i = 0; i < node->childCount(); ++i) Dump(node->child(i), depth + 1, lines);
}

QStringList Tree(QWidget* window) {
  QStringList lines;
  Dump(QAccessible::queryAccessibleInterface(window), 0, lines);
  return lines;
}

// Finds the first node below root with this role and name.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role,
                           const QString& name) {
  if (root == nullptr || !root->isValid()) return nullptr;
  if (root->role() == role && (name.isEmpty() || root->text(QAccessible::Name) == name)) {
    return root;
  }
  for (int i = 0; i < root->childCount(); ++i) {
    if (auto* found = Find(root->child(i), role, name)) return found;
  }
  return nullptr;
}

TEST_F(KeyboardTest, AScreenReaderSeesTheTabsTheListAndTheCategories) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Window());
  // The page's tree arrives from the renderer a little after the page has changed. QtWebEngine
  // gives an ARIA list box Qt's combo-box role (Qt has no list-box role of its own).
  QAccessibleInterface* categories = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    categories = Find(window, QAccessible::ComboBox, "類別");
    return categories != nullptr && categories->childCount() == 7 &&
           categories->child(0)->state().selected;
  })) << Tree(&Window()).join('\n').toStdString();

  QAccessibleInterface* strip = Find(window, QAccessible::PageTabList, "Applications");
  ASSERT_NE(strip, nullptr);
  QStringList tabs;
  for (int i = 0; i < strip->childCount(); ++i) {
    QAccessibleInterface* tab = strip->child(i);
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_EQ(tab->state().selected, i == 0) << i;
    EXPECT_EQ(tab->parent(), strip);
    EXPECT_EQ(strip->indexOfChild(tab), i);
    tabs << tab->text(QAccessible::Name);
  }
  EXPECT_EQ(tabs, (QStringList{"Word", "Excel", "PowerPoint", "Access", "The Web"}));

  QAccessibleInterface* list = Find(window, QAccessible::List, "Templates");
  ASSERT_NE(list, nullptr);
  QStringList items;
  for (int i = 0; i < list->childCount(); ++i) items << list->child(i)->text(QAccessible::Name);
  EXPECT_EQ(items, Listed());

  for (int i = 0; i < categories->childCount(); ++i) {
    QAccessibleInterface* option = categories->child(i);
    EXPECT_EQ(option->role(), QAccessible::ListItem) << i;
    EXPECT_TRUE(option->state().focusable) << i;
    EXPECT_EQ(option->state().selected, i == 0) << i;
  }
  EXPECT_EQ(categories->child(4)->text(QAccessible::Name), "傳真與備忘錄");

  const QStringList tree = Tree(&Window());
  QFile out(QStringLiteral(QUILLMERE_SCREENSHOT_FOLDER "/accessible-tree.txt"));
  if (out.open(QIODevice::WriteOnly)) out.write(tree.join('\n').toUtf8() + '\n');

  // The press action switches application, as a press on the tab does.
  strip->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(WaitFor([&] { return ActiveTab() == 1 && Listed().size() == 3; }));
  EXPECT_TRUE(strip->child(1)->state().selected);
  EXPECT_FALSE(strip->child(0)->state().selected);
}

}  // namespace
}  // namespace quillmere::qt
