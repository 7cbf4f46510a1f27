// A page that comes back after its renderer ended shows the category the user chose last,
// marked, and a click made while it was away is the user's last choice.
#include <gtest/gtest.h>

#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::FakeDocument;
using Names = std::vector<std::string>;

class CategoryPaneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.form.Form_Load();
    program.AddCategories();
    program.files.folders["/opt/kit/Templates/Word/行政管理"] = {"Minutes.dot"};
    program.LoadPage(std::make_unique<FakeDocument>());
  }

  FakeDocument& Page() { return *program.ieCategory.document; }
  // The renderer ends and a new one loads the page again: its first display runs.
  void RendererEndsAndThePageComesBack() {
    program.form.ieCategory_DocumentGone();
    NewPageLoads();
  }
  void NewPageLoads() {
    // The browser's count of tables goes on across documents.
    program.ieCategory.tablesBefore = program.ieCategory.TablesWritten();
    program.LoadPage(std::make_unique<FakeDocument>());
  }
  platform::ClickedElement Fax() const { return {"item5", "傳真與備忘錄", tableClicked}; }

  fakes::FakeProgram program;
  std::optional<int> tableClicked;
};

TEST_F(CategoryPaneRendererTest, ThePageComesBackShowingAndMarkingTheCategoryChosenLast) {
  program.form.tblCategory_onclick(Fax());
  ASSERT_EQ(program.Listed(), (Names{"Fax.dot", "Memo.dot"}));

  program.form.ieCategory_DocumentGone();
  // While the page is away the list keeps the user's choice.
  EXPECT_EQ(program.Listed(), (Names{"Fax.dot", "Memo.dot"}));
  NewPageLoads();
  EXPECT_EQ(Page().values["text1"], "item5");
  EXPECT_EQ(program.Listed(), (Names{"Fax.dot", "Memo.dot"}));
  EXPECT_TRUE(program.session.messages.empty());

  // A press on a tab shows the application's first category, even the tab of the one shown.
  program.form.picLogo_MouseDown(1, 0, 2000, 1300);
  EXPECT_EQ(Page().values["text1"], "item1");
  EXPECT_EQ(program.Listed(), Names{"Plan.dot"});
  RendererEndsAndThePageComesBack();
  EXPECT_EQ(Page().values["text1"], "item1");
  EXPECT_EQ(program.Listed(), Names{"Plan.dot"});
}

TEST_F(CategoryPaneRendererTest, AClickMadeWhileThePageIsAwayCounts) {
  // Made on the page that has gone, and heard before the new one is there.
  tableClicked = program.ieCategory.TablesWritten();
  program.form.ieCategory_DocumentGone();
  program.form.tblCategory_onclick(Fax());
  EXPECT_EQ(program.Listed(), (Names{"Fax.dot", "Memo.dot"}));
  NewPageLoads();
  EXPECT_EQ(Page().values["text1"], "item5");
  EXPECT_EQ(program.Listed(), (Names{"Fax.dot", "Memo.dot"}));
}

TEST_F(CategoryPaneRendererTest, AClickHeardOnlyOnceThePageIsBackIsMarkedThere) {
  tableClicked = program.ieCategory.TablesWritten();
  RendererEndsAndThePageComesBack();
  ASSERT_EQ(Page().values["text1"], "item1");
  const std::size_t tables = Page().outerHtmlWrites.size();
  program.form.tblCategory_onclick(Fax());
  EXPECT_EQ(program.Listed(), (Names{"Fax.dot", "Memo.dot"}));
  // The page shown never saw the click: a display marks it there.
  EXPECT_EQ(Page().values["text1"], "item5");
  EXPECT_EQ(Page().outerHtmlWrites.size(), tables + 1);

  // A click on the table shown is marked by the page itself: no display follows it.
  tableClicked = program.ieCategory.TablesWritten();
  program.form.tblCategory_onclick({"item2", "行政管理", tableClicked});
  EXPECT_EQ(program.Listed(), Names{"Minutes.dot"});
  EXPECT_EQ(Page().outerHtmlWrites.size(), tables + 1);
}

TEST_F(CategoryPaneRendererTest, AClickOnATableThatAPressOnATabReplacedChoosesNothing) {
  tableClicked = program.ieCategory.TablesWritten();
  program.form.ieCategory_DocumentGone();
  // Excel is pressed while the page is away, and the page comes back with Excel.
  program.form.picLogo_MouseDown(1, 0, 4000, 1300);
  NewPageLoads();
  ASSERT_EQ(program.Listed(), Names{"Budget.xlt"});
  program.form.tblCategory_onclick({"item2", "行政管理", tableClicked});
  EXPECT_EQ(program.Listed(), Names{"Budget.xlt"});
  EXPECT_EQ(Page().values["text1"], "item1");
}

}  // namespace
}  // namespace quillmere
