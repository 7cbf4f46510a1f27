// What the program does with a click on the category table whose text cannot name a category
// folder, and how a display talks to the page.
#include <gtest/gtest.h>

#include "fakes/ExpectError.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

class CategoryClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.form.Form_Load();
    program.AddCategories();
    // Where a path from the page would lead if it were followed.
    program.files.folders["/opt/kit/Templates/Word/../../elsewhere"] = {"Secret.dot"};
    program.files.folders["/opt/kit/Templates/Word/.."] = {"Other.dot"};
    program.files.folders["/opt/kit/Templates/Word/."] = {"Here.dot"};
    program.files.folders["/opt/kit/Templates/Word/"] = {"Root.dot"};
    program.LoadPage();
  }
  fakes::FakeProgram program;
};

TEST_F(CategoryClickTest, ANameThatIsNoSingleFolderNameIsReportedAsAMissingFolder) {
  ASSERT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
  const std::string names[] = {"../../elsewhere",
                               "..",
                               ".",
                               "",
                               "行銷業務/..",
                               "a\\b",
                               std::string("行銷業務") + '\0' + "x"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_RUNTIME_ERROR(program.form.tblCategory_onclick({"item1", name}), errors::kPathNotFound);
    EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
  }
  // Only the category folders were ever read.
  for (const std::string& folder : program.files.opened) {
    EXPECT_EQ(folder.rfind(test::Native("/opt/kit/Templates/Word/行銷業務"), 0), 0u) << folder;
  }

  // Names with dots that are still one folder name are categories.
  program.files.folders["/opt/kit/Templates/Word/...好"] = {"Dots.dot"};
  program.form.tblCategory_onclick({"item2", "...好"});
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Dots.dot"});
}

TEST_F(CategoryClickTest, ADisplayWritesToThePageInOneBatch) {
  fakes::FakeDocument& page = *program.ieCategory.document;
  const int before = page.batches;
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄"});
  program.form.picLogo_MouseDown(1, 0, 2000, 1300);
  EXPECT_EQ(page.batches - before, 1);
  EXPECT_EQ(page.values["text1"], "item1");
  EXPECT_EQ(page.outerHtmlWrites.size(), 2u);
}

TEST_F(CategoryClickTest, AClickCountsOnlyOnTheTableShown) {
  const int shown = program.ieCategory.TablesWritten();
  ASSERT_EQ(shown, 1);
  // Made on a table that a display has replaced since: it chooses nothing.
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄", shown - 1});
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
  // Made on the table shown, or on one the page did not name: it counts.
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄", shown});
  EXPECT_EQ(program.Listed(), (std::vector<std::string>{"Fax.dot", "Memo.dot"}));
  program.form.tblCategory_onclick({"item1", "行銷業務", std::nullopt});
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});

  // A press on the tab displays the application anew, in a new table: a click made before it
  // is late.
  program.form.picLogo_MouseDown(1, 0, 2000, 1300);
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄", shown});
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄", shown + 1});
  EXPECT_EQ(program.Listed(), (std::vector<std::string>{"Fax.dot", "Memo.dot"}));
}

}  // namespace
}  // namespace quillmere
