// Finding templates across the whole collection: reading every category off the window's thread,
// the results in the list and where each lives, opening one, and leaving the search.
#include <gtest/gtest.h>

#include "core/runtime/Keys.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::FakeProgram;

// Every category of every application in the catalogue.
constexpr std::size_t kCategories = 7 + 4 + 3 + 3 + 6 + 3;

class TemplateSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.form.Form_Load();
    program.AddCategories();
    program.files.folders["/opt/kit/Templates/Word/行政管理"] = {"請假單.dot", "報價單.dotx",
                                                                 "Memo.dot", "notes.txt"};
    program.files.folders["/opt/kit/Templates/Excel/財務會計"] = {"報價單.xlt", "Memo.doc"};
    program.files.folders["/opt/kit/Templates/The Web/相簿"] = {"ＡＢＣ１ 相簿.url"};
    program.LoadPage();
    // From here on, every reading answers when the test says.
    program.background.hold = true;
  }

  // Opens the search with a key; its readings are counted from here.
  void Open(int keyCode, int shift = 0) {
    first_ = program.background.held.size();
    Key(keyCode, shift);
  }
  // Answers the search's reading of the category at this place of the catalogue.
  void AnswerSearch(std::size_t at) { program.background.Answer(first_ + at); }
  void AnswerAll() { program.background.AnswerAll(); }

  void Key(int keyCode, int shift = 0) {
    program.form.Form_KeyDown(keyCode, shift);
    EXPECT_EQ(keyCode, 0);
  }
  void Type(const std::string& text) { program.form.txtFind_Change(text); }
  std::vector<std::string> Captions() const {
    std::vector<std::string> texts;
    for (const auto& item : program.lvwTemplate.items) texts.push_back(item.text);
    return texts;
  }
  std::vector<std::string> Tags() const {
    std::vector<std::string> tags;
    for (const auto& item : program.lvwTemplate.items) tags.push_back(item.tag);
    return tags;
  }

  // A press on the Excel tab, as the user makes it.
  void PressExcelTab() {
    for (short index = 0; index < program.state().AppTabCount.Value(); ++index) {
      const clsAppTab& tab = program.state().Tab(index);
      if (tab.Text != "Excel") continue;
      program.form.picLogo_MouseDown(1, 0, static_cast<float>(tab.X1.Value() + 30),
                                     static_cast<float>(tab.Y1.Value() + 30));
    }
  }

  FakeProgram program;
  std::size_t first_ = 0;
};

TEST_F(TemplateSearchTest, ReadsEveryCategoryOffTheWindowsThreadAndFindsInCatalogueOrder) {
  const std::size_t listedBefore = program.files.opened.size();
  Open(kKeyF, kCtrlMask);
  EXPECT_TRUE(program.findBar.visible);
  // Nothing read yet: every category waits for a thread.
  EXPECT_EQ(program.background.Waiting(), kCategories);
  EXPECT_EQ(program.files.opened.size(), listedBefore);
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});

  Type("報價");
  EXPECT_TRUE(program.lvwTemplate.items.empty());
  EXPECT_EQ(program.lvwTemplate.notice, platform::ListNotice::kNone);  // more may come
  // Excel's category answers first, then Word's: the list follows the catalogue.
  AnswerSearch(7 + 2);
  EXPECT_EQ(Captions(), std::vector<std::string>{"報價單"});
  AnswerSearch(1);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"報價單", "報價單"}));
  EXPECT_EQ(Tags(), (std::vector<std::string>{
                        test::Native("/opt/kit/Templates/Word/行政管理/報價單.dotx"),
                        test::Native("/opt/kit/Templates/Excel/財務會計/報價單.xlt")}));
  EXPECT_EQ(program.findBar.count, 2u);
  AnswerAll();

  // Each says where it lives; the same caption in two places has two places.
  program.lvwTemplate.keepListing = true;
  Type("报价");  // Simplified finds Traditional
  const auto& results = *program.lvwTemplate.listing;
  ASSERT_EQ(results.Size(), 2u);
  EXPECT_EQ(results.Description(0), "報價單.dotx\nWord \u203A 行政管理");
  EXPECT_EQ(results.Description(1), "報價單.xlt\nExcel \u203A 財務會計");
  EXPECT_NE(results.Key(0), results.Key(1));
  program.lvwTemplate.keepListing = false;

  // ASCII case and full width ignored, each application with its own extensions and picture.
  Type("MEMO");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Memo", "Memo"}));
  EXPECT_EQ(program.lvwTemplate.items[0].iconKey, "DefaultIcon|Word");
  Type("abc1");
  EXPECT_EQ(Captions(), std::vector<std::string>{"ＡＢＣ１ 相簿"});
  EXPECT_EQ(program.imlTemplate.Item(program.lvwTemplate.items[0].iconKey),
            program.imlTopButton.Item("icnWeb.bmp"));
  // A missing folder is only absent: the search names no errors.
  EXPECT_TRUE(program.session.messages.empty());
}

TEST_F(TemplateSearchTest, SaysItFoundNothingOnceEveryCategoryHasAnswered) {
  Open(kKeyF3);
  Type("傳真");
  AnswerSearch(0);
  EXPECT_EQ(program.lvwTemplate.notice, platform::ListNotice::kNone);
  AnswerAll();
  EXPECT_EQ(program.lvwTemplate.notice, platform::ListNotice::kNoResults);
  EXPECT_EQ(program.lvwTemplate.noticeSubject, "傳真");
  EXPECT_EQ(program.findBar.count, 0u);
}

TEST_F(TemplateSearchTest, LeavingBringsTheCategoryBack) {
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄"});
  AnswerAll();
  const std::vector<std::string> category{"Fax.dot", "Memo.dot"};
  ASSERT_EQ(program.Listed(), category);

  // Opened and closed unused, the list is never touched.
  Open(kKeyF, kCtrlMask);
  AnswerAll();
  const int started = program.background.started;
  int escape = kKeyEscape;
  program.form.txtFind_KeyDown(escape, 0);
  EXPECT_EQ(escape, 0);
  EXPECT_FALSE(program.findBar.visible);
  EXPECT_EQ(program.background.started, started);  // no listing read again
  EXPECT_EQ(program.Listed(), category);

  // Esc, the close button, an emptied field.
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    Open(kKeyF, kCtrlMask);
    AnswerAll();
    Type("單");
    ASSERT_EQ(Captions(), (std::vector<std::string>{"請假單", "報價單", "報價單"}));
    if (way == 0) program.form.txtFind_KeyDown(escape = kKeyEscape, 0);
    if (way == 1) program.form.cmdFindClose_Click();
    if (way == 2) Type("");
    AnswerAll();
    EXPECT_EQ(program.Listed(), category);
    EXPECT_EQ(program.findBar.visible, way == 2);
    if (way == 2) program.form.cmdFindClose_Click();
  }
  EXPECT_EQ(program.findBar.count, std::nullopt);
}

TEST_F(TemplateSearchTest, APressEndsTheSearchAndItsLateAnswersAreDropped) {
  Open(kKeyF, kCtrlMask);
  Type("單");
  AnswerSearch(7 + 2);
  // A tab press, answered as ever; what the search still reads never shows.
  PressExcelTab();
  EXPECT_FALSE(program.findBar.visible);
  program.background.Answer(program.background.held.size() - 1);  // the tab's listing
  const std::vector<std::string> excel = program.Listed();
  EXPECT_EQ(excel, std::vector<std::string>{"Budget.xlt"});
  AnswerAll();
  EXPECT_EQ(program.Listed(), excel);

  // A category press, the same.
  Open(kKeyF, kCtrlMask);
  Type("單");
  AnswerAll();
  program.form.tblCategory_onclick({"item1", "行銷業務"});
  EXPECT_FALSE(program.findBar.visible);
  AnswerAll();
  EXPECT_EQ(program.Listed(), excel);
}

TEST_F(TemplateSearchTest, OpensAResultAsTheListOpensATemplate) {
  Open(kKeyF, kCtrlMask);
  AnswerAll();
  const std::string leave = test::Native("/opt/kit/Templates/Word/行政管理/請假單.dot");

  // Enter in the field on the only result.
  Type("請假");
  int enter = kKeyReturn;
  program.form.txtFind_KeyDown(enter, 0);
  program.form.txtFind_KeyUp(kKeyReturn, 0);
  ASSERT_EQ(program.shell.calls.size(), 1u);
  EXPECT_EQ(program.shell.calls[0].file, leave);

  // Of several, Enter in the field opens none until one is chosen; a click opens it.
  Type("單");
  program.form.txtFind_KeyDown(enter = kKeyReturn, 0);
  program.form.txtFind_KeyUp(kKeyReturn, 0);
  EXPECT_EQ(program.shell.calls.size(), 1u);
  const std::string key = program.lvwTemplate.items[2].key;
  program.form.lvwTemplate_MouseDown(1, 0, 0, 0);
  program.form.lvwTemplate_ItemClick(key);
  program.form.lvwTemplate_MouseUp(1, 0, 0, 0);
  ASSERT_EQ(program.shell.calls.size(), 2u);
  EXPECT_EQ(program.shell.calls[1].file,
            test::Native("/opt/kit/Templates/Excel/財務會計/報價單.xlt"));
}

TEST_F(TemplateSearchTest, FindsBig5NamesByTheirShownCaption) {
  program.files.big5["\xB3\xF8\xBB\xF9"] = "報價";
  program.files.folders["/opt/kit/Templates/PowerPoint/簡報"] = {"\xB3\xF8\xBB\xF9.pot"};
  Open(kKeyF, kCtrlMask);
  AnswerAll();
  Type("报价");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"報價單", "報價單", "報價"}));
  EXPECT_EQ(program.lvwTemplate.items[2].tag,
            test::Native("/opt/kit/Templates/PowerPoint/簡報/\xB3\xF8\xBB\xF9.pot"));
}

}  // namespace
}  // namespace quillmere
