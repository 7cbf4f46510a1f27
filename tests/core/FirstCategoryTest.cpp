// What the list shows when an application is shown and its first category cannot be listed,
// and what the user is told: the list never keeps another application's templates.
#include <gtest/gtest.h>

#include "fakes/ExpectError.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::FakeDocument;
using fakes::FakeProgram;

class FirstCategoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.form.Form_Load();
    program.Form.Resize(10800, 7000);
  }
  std::vector<std::string> ReportedPaths() const {
    std::vector<std::string> paths;
    for (const RuntimeError& error : program.session.errors) {
      EXPECT_TRUE(test::IsRuntimeError(error, errors::kPathNotFound));
      paths.push_back(error.Detail());
    }
    return paths;
  }
  void PressExcel() { program.form.picLogo_MouseDown(1, 0, 4000, 1300); }
  void PressWord() { program.form.picLogo_MouseDown(1, 0, 2000, 1300); }

  FakeProgram program;
};

TEST_F(FirstCategoryTest, AMissingCollectionIsNamedOncePerDisplayAndTriedAgainOnTheNextPress) {
  program.LoadPage();
  EXPECT_EQ(ReportedPaths(), std::vector<std::string>{test::Native("/opt/kit/Templates")});
  EXPECT_TRUE(program.Listed().empty());
  EXPECT_EQ(program.lvwTemplate.Icons(), nullptr) << "an empty list, not an empty category";

  PressExcel();
  EXPECT_EQ(ReportedPaths(), std::vector<std::string>(2, test::Native("/opt/kit/Templates")));

  // The collection arrives; the next press lists it.
  program.files.folders["/opt/kit/Templates/Word/行銷業務"] = {"Plan.dot"};
  PressWord();
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
  EXPECT_EQ(program.session.errors.size(), 2u);
}

TEST_F(FirstCategoryTest, AMissingFirstCategoryEmptiesTheListAndNamesItsFolder) {
  program.files.folders["/opt/kit/Templates/Word/行銷業務"] = {"Plan.dot"};
  program.files.folders["/opt/kit/Templates/Word/傳真與備忘錄"] = {"Fax.dot"};
  program.files.folders["/opt/kit/Templates/Excel/行政管理"] = {"Budget.xlt"};
  program.LoadPage();
  ASSERT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});

  // Excel's first category has no folder: Word's templates must not stay under Excel's tab.
  PressExcel();
  EXPECT_TRUE(program.Listed().empty());
  EXPECT_EQ(ReportedPaths(),
            std::vector<std::string>{test::Native("/opt/kit/Templates/Excel/行銷業務")});

  // A click on a missing category reports it and leaves the list as it is.
  PressWord();
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄"});
  ASSERT_EQ(program.Listed(), std::vector<std::string>{"Fax.dot"});
  const auto error = test::ErrorRaisedBy([&] {
    program.form.tblCategory_onclick({"item7", "電子報"});
  });
  ASSERT_TRUE(test::IsRuntimeError(error, errors::kPathNotFound));
  EXPECT_EQ(error->Detail(), test::Native("/opt/kit/Templates/Word/電子報"));
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Fax.dot"});
}

TEST_F(FirstCategoryTest, APageWithoutTheSelectionMarkIsShownWithoutItOnceReloadsHaveNotHelped) {
  program.files.folders["/opt/kit/Templates/Word/行銷業務"] = {"Plan.dot"};
  program.files.folders["/opt/kit/Templates/Word/傳真與備忘錄"] = {"Fax.dot"};
  for (int load = 0; load < 10 && program.session.messages.empty(); ++load) {
    auto page = std::make_unique<FakeDocument>();
    page->elements.erase("text1");
    program.LoadPage(std::move(page));
  }
  ASSERT_EQ(program.session.messages.size(), 1u);
  EXPECT_EQ(program.session.messages[0],
            "The category page " + test::Native("/opt/kit/left.htm") +
                " has no element with the id \"text1\", so the categories are shown without it.");
  // The table is in place and answers clicks; the list shows the first category.
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Plan.dot"});
  program.form.tblCategory_onclick({"item5", "傳真與備忘錄"});
  EXPECT_EQ(program.Listed(), std::vector<std::string>{"Fax.dot"});
}

}  // namespace
}  // namespace quillmere
