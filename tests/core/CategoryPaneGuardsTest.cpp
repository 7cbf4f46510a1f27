// The guards of the category pane: which errors the display's trap takes, and which clicks on
// the page choose a category.
#include <gtest/gtest.h>

#include "fakes/ExpectError.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::FakeDocument;
using fakes::FakeProgram;

class CategoryPaneGuardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.form.Form_Load();
    program.Form.Resize(10800, 7000);
    program.AddCategories();
    program.LoadPage(std::make_unique<FakeDocument>());
  }

  // Takes one picture out of the tab pictures, so that drawing that tab fails.
  void RemoveTabPicture(const std::string& key) {
    const platform::ImageList pictures = program.imlTopButton;
    program.imlTopButton.Clear();
    for (const auto& [name, picture] : pictures.Items()) {
      if (name != key) program.imlTopButton.Add(name, picture);
    }
  }

  FakeProgram program;
};

TEST_F(CategoryPaneGuardsTest, AMissingObjectAfterAnotherFailureReachesTheCallerUnrecovered) {
  ASSERT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
  // The strip's redraw fails first (error 35601), which ends the trapping; then the page has
  // lost its body. That second failure is no page to reload: it goes to the caller as it is.
  RemoveTabPicture("Excel");
  program.ieCategory.document->hasBody = false;
  const auto error = test::ErrorRaisedBy([&] { program.form.picLogo_MouseDown(1, 0, 4000, 1300); });
  ASSERT_TRUE(test::IsRuntimeError(error, errors::kObjectNotSet)) << "the missing body";
  EXPECT_EQ(error->Detail(), "body");
  EXPECT_EQ(program.ieCategory.navigations.size(), 1u);
  EXPECT_EQ(program.Timer1.Tag(), "RunOnce");
  EXPECT_TRUE(program.session.messages.empty());
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
}

TEST_F(CategoryPaneGuardsTest, OnlyCellIdsThatStartWithItemChooseACategory) {
  const char* notCells[] = {"myitem5", "x-item5", "ItemClick", "Item5",
                            "Item2",   "ite",     "",          "text1"};
  for (const char* id : notCells) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(program.form.tblCategory_onclick({id, "傳真與備忘錄"}));
    EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
  }
  EXPECT_FALSE(program.form.tblCategory_onclick({"item5", "傳真與備忘錄"}));
  EXPECT_EQ(program.Listed(), (std::vector<std::string>{"Fax.dot", "Memo.dot"}));
}

TEST_F(CategoryPaneGuardsTest, ClicksCountOnlyWhileTheProgramHoldsTheTable) {
  // The page comes again without the table; the first display is over, so nothing rebuilds it,
  // and a click that still arrives from a cell is not the program's.
  auto tableless = std::make_unique<FakeDocument>();
  tableless->elements.erase("ItemClick");
  program.LoadPage(std::move(tableless));
  EXPECT_FALSE(program.form.tblCategory_onclick({"item5", "傳真與備忘錄"}));
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});

  // A later display puts a table back in, and clicks count again.
  program.ieCategory.document->elements["ItemClick"] = "TABLE";
  program.form.picLogo_MouseDown(1, 0, 2000, 1300);
  EXPECT_FALSE(program.form.tblCategory_onclick({"item5", "傳真與備忘錄"}));
  EXPECT_EQ(program.Listed(), (std::vector<std::string>{"Fax.dot", "Memo.dot"}));
}

}  // namespace
}  // namespace quillmere
