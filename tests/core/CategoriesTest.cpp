/*
 * Tests LoadCategories, which replaces List1 with the categories of the application in one AppTabs
 * record. It also tests BuildCategoryTable, which writes those categories as an HTML table and
 * records the first of them in FirstCategory. StateFor fills only record 0, and it sets that
 * record's fields by hand.
 */
#include <gtest/gtest.h>

#include "core/categories/Categories.h"
#include "fakes/ExpectError.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using Names = std::vector<std::string>;

// A program state whose record 0 is the named application.
ProgramState StateFor(const std::string& name) {
  // Text and FontColor are set directly, not through Initial, so that names Initial would reject,
  // such as "word" or "", can still reach the catalogue.
  ProgramState state;
  state.AppTabs[0] = std::make_unique<clsAppTab>();
  state.AppTabs[0]->Text = name;
  state.AppTabs[0]->FontColor = "000099";
  return state;
}

TEST(Catalogue, GivesEachApplicationItsCategoriesInOrder) {
  // An unknown name or a different case gives an empty list rather than an error, just as "Outlook
  // Today" does.
  const std::pair<const char*, Names> cases[] = {
      {"Word",
       {"行銷業務", "行政管理", "報告手冊", "商業文書", "傳真與備忘錄", "名片標籤卡片", "電子報"}},
      {"Excel", {"行銷業務", "行政管理", "財務會計", "專案工作控管"}},
      {"PowerPoint", {"行銷業務", "行政管理", "簡報"}},
      {"Access", {"行銷業務", "財務會計", "資源管理"}},
      {"Publisher", {"行銷業務", "行政管理", "報告手冊", "名片標籤卡片", "新聞稿", "Web 網站"}},
      {"The Web", {"Rivora 更新", "其他網路資源", "相簿"}},
      {"Outlook Today", {}},
      {"word", {}},
      {"", {}},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    ProgramState state = StateFor(name);
    // A left-over entry, and a second call with the same state, show that each call replaces the
    // list and never appends to it.
    state.List1 = {"left over"};
    LoadCategories(state, state, 0);
    EXPECT_EQ(state.List1, expected);
    LoadCategories(state, state, 0);
    EXPECT_EQ(state.List1, expected) << "replaced, not merged";
  }
}

// Index 5 names a record StateFor never filled. The list is already empty when the subscript error
// is raised, so it is cleared before the record is read.
TEST(Catalogue, AnIndexOutOfRangeFailsAfterEmptyingTheList) {
  ProgramState state = StateFor("Word");
  state.List1 = {"left over"};
  EXPECT_RUNTIME_ERROR(LoadCategories(state, state, 5), errors::kSubscriptOutOfRange);
  EXPECT_TRUE(state.List1.empty());
}

TEST(CategoryTable, WritesTheWholeWordTable) {
  ProgramState state = StateFor("Word");
  // Rows are numbered item1 to item7 in catalogue order. The table style carries the colour
  // without '#', and each cell carries it with '#'.
  const std::string expected =
      "<table id='ItemClick' style='cursor: hand;color=000099' cellspacing=-1 "
      "onmouseover='DoOver()' onmouseout='DoOut()' onclick='DoClick()'>"
      "<tr><td id='item1' style='COLOR: #000099'>行銷業務</td></tr>"
      "<tr><td id='item2' style='COLOR: #000099'>行政管理</td></tr>"
      "<tr><td id='item3' style='COLOR: #000099'>報告手冊</td></tr>"
      "<tr><td id='item4' style='COLOR: #000099'>商業文書</td></tr>"
      "<tr><td id='item5' style='COLOR: #000099'>傳真與備忘錄</td></tr>"
      "<tr><td id='item6' style='COLOR: #000099'>名片標籤卡片</td></tr>"
      "<tr><td id='item7' style='COLOR: #000099'>電子報</td></tr>"
      "</table>";
  EXPECT_EQ(BuildCategoryTable(state, state, 0), expected);
  EXPECT_EQ(state.FirstCategory, "行銷業務");
  // A second call gives the same text, so nothing the first call left in the state changes the
  // markup.
  EXPECT_EQ(BuildCategoryTable(state, state, 0), expected) << "the same text twice in a row";
}

// With no categories the table has no rows, and FirstCategory keeps its earlier value: it is
// written only when there is a first row.
TEST(CategoryTable, AnApplicationWithoutCategoriesGetsAnEmptyTable) {
  ProgramState state = StateFor("Outlook Today");
  state.FirstCategory = "earlier";
  EXPECT_EQ(BuildCategoryTable(state, state, 0),
            "<table id='ItemClick' style='cursor: hand;color=000099' cellspacing=-1 "
            "onmouseover='DoOver()' onmouseout='DoOut()' onclick='DoClick()'></table>");
  EXPECT_EQ(state.FirstCategory, "earlier");
}

// Record 0 is active with font 000099, while record 1 is Publisher, whose Initial gives 003333.
// The table attribute follows the active record, and the cells and FirstCategory follow the record
// asked for.
TEST(CategoryTable, TheTableTakesTheActiveColourAndTheCellsTheirOwn) {
  ProgramState state = StateFor("The Web");
  state.AppTabs[1] = std::make_unique<clsAppTab>();
  state.AppTabs[1]->Initial("Publisher");
  state.ActiveTab = 0;
  const std::string markup = BuildCategoryTable(state, state, 1);
  EXPECT_NE(markup.find("color=000099'"), std::string::npos);
  EXPECT_NE(markup.find("<td id='item6' style='COLOR: #003333'>Web 網站</td>"), std::string::npos);
  // Publisher's six categories number item1 to item6, so neither item0 nor item7 may appear.
  EXPECT_EQ(markup.find("item0"), std::string::npos);
  EXPECT_EQ(markup.find("item7"), std::string::npos);
  EXPECT_EQ(state.FirstCategory, "行銷業務");
}

}  // namespace
}  // namespace quillmere
