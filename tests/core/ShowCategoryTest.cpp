#include <gtest/gtest.h>

#include "fakes/ExpectError.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::FakePicture;
using fakes::FakeProgram;

constexpr const char* kWordFolder = "/opt/kit/Templates/Word/行銷業務";

std::shared_ptr<FakePicture> Preview(const std::string& name) {
  return std::make_shared<FakePicture>(name, 102, 102);
}

class ShowCategoryTest : public ::testing::Test {
 protected:
  void SetUp() override { program.form.Form_Load(); }

  std::vector<std::string> Column(std::string fakes::FakeItem::*field) const {
    std::vector<std::string> values;
    for (const auto& item : program.lvwTemplate.items) values.push_back(item.*field);
    return values;
  }
  std::vector<std::string> ImageKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, picture] : program.imlTemplate.Items()) keys.push_back(key);
    return keys;
  }

  FakeProgram program;
};

TEST_F(ShowCategoryTest, ListsTheApplicationsTemplatesWithTheirPreviews) {
  program.files.folders[kWordFolder] = {
      ".dot",       "a.b.dot",       "memo.doc",    "name.",          "noext",
      "Report.Dot", "ReportDOT.BMP", "REPORT2.DOT", "REPORT2DOT.BMP", "sheet.xlt"};
  program.pictures.pictures[std::string(kWordFolder) + "/ReportDOT.BMP"] = Preview("report");
  program.pictures.invalid.insert(std::string(kWordFolder) + "/REPORT2DOT.BMP");

  program.form.ShowCategory("行銷業務");

  using Item = fakes::FakeItem;
  EXPECT_EQ(Column(&Item::key),
            (std::vector<std::string>{".dot", "a.b.dot", "Report.Dot", "REPORT2.DOT"}));
  EXPECT_EQ(Column(&Item::text), (std::vector<std::string>{"", "a.b", "Report", "REPORT2"}));
  EXPECT_EQ(Column(&Item::iconKey),
            (std::vector<std::string>{"DefaultIcon", "DefaultIcon", "ReportDOT", "DefaultIcon"}));
  EXPECT_EQ(program.lvwTemplate.items[2].tag,
            test::Native(std::string(kWordFolder) + "/Report.Dot"));
  EXPECT_EQ(ImageKeys(), (std::vector<std::string>{"DefaultIcon", "ReportDOT"}));
  EXPECT_EQ(program.imlTemplate.Item("DefaultIcon"), program.imlTopButton.Item("icnWord.bmp"));
  EXPECT_EQ(program.lvwTemplate.icons, &program.imlTemplate);
  EXPECT_EQ(program.lvwTemplate.ensuredVisible, std::vector<int>{0});
  EXPECT_EQ(program.session.doEvents, 1);
}

TEST_F(ShowCategoryTest, AccessListsAllThreeKinds) {
  program.state().ActiveTab = 3;
  const std::string folder = "/opt/kit/Templates/Access/財務會計";
  program.files.folders[folder] = {"x.mdb", "x.mdt", "xMDB.BMP", "xMDT.BMP", "y.MDZ", "z.dot"};
  program.pictures.pictures[folder + "/xMDB.BMP"] = Preview("x");
  program.pictures.pictures[folder + "/xMDT.BMP"] = Preview("x");
  program.form.ShowCategory("財務會計");
  EXPECT_EQ(Column(&fakes::FakeItem::iconKey),
            (std::vector<std::string>{"xMDB", "xMDT", "DefaultIcon"}));
}

TEST_F(ShowCategoryTest, FindsPreviewsInTheListingExactNameFirstElseIgnoringCase) {
  // As a Windows folder copied to a case-sensitive disk may hold them.
  program.files.folders[kWordFolder] = {"a.dot",    "adot.bmp", "b.Dot",    "bDOT.BMP",
                                        "bdot.bmp", "c.dot",    "CDOT.bmp", "d.dot"};
  const std::string in = test::Native(std::string(kWordFolder) + "/");
  for (const char* name : {"adot.bmp", "bDOT.BMP", "bdot.bmp", "CDOT.bmp"}) {
    program.pictures.pictures[in + name] = Preview(name);
  }
  program.form.ShowCategory("行銷業務");
  EXPECT_EQ(Column(&fakes::FakeItem::iconKey),
            (std::vector<std::string>{"aDOT", "bDOT", "cDOT", "DefaultIcon"}));
  EXPECT_EQ(program.pictures.loaded,
            (std::vector<std::string>{in + "adot.bmp", in + "bDOT.BMP", in + "CDOT.bmp"}));
  EXPECT_EQ(program.imlTemplate.Item("bDOT"), program.pictures.pictures[in + "bDOT.BMP"]);
}

TEST_F(ShowCategoryTest, AMissingFolderLeavesTheListAsItWas) {
  program.files.folders[kWordFolder] = {"Report.dot"};
  program.form.ShowCategory("行銷業務");
  for (const char* missing : {"行政管理", ""}) {
    SCOPED_TRACE(missing);
    EXPECT_RUNTIME_ERROR(program.form.ShowCategory(missing), errors::kPathNotFound);
    EXPECT_EQ(program.lvwTemplate.Count(), 1);
    EXPECT_EQ(program.lvwTemplate.icons, &program.imlTemplate);
    EXPECT_EQ(program.imlTemplate.Count(), 1u);
  }
}

TEST_F(ShowCategoryTest, AnEmptyNameEmptiesTheListAndUnbindsIt) {
  program.files.folders[kWordFolder] = {"Report.dot"};
  program.files.folders["/opt/kit/Templates/Word/"] = {"stray.dot"};
  program.form.ShowCategory("行銷業務");
  program.form.ShowCategory("");
  EXPECT_EQ(program.lvwTemplate.Count(), 0);
  EXPECT_EQ(program.lvwTemplate.icons, nullptr);
  EXPECT_EQ(program.imlTemplate.Count(), 0u);
}

TEST_F(ShowCategoryTest, AFolderWithoutTemplatesIsNoFailure) {
  program.files.folders[kWordFolder] = {"notes.txt", "ReportDOT.BMP"};
  program.form.ShowCategory("行銷業務");
  EXPECT_EQ(program.lvwTemplate.Count(), 0);
  EXPECT_EQ(ImageKeys(), std::vector<std::string>{"DefaultIcon"});
  EXPECT_EQ(program.lvwTemplate.icons, &program.imlTemplate);
  EXPECT_TRUE(program.lvwTemplate.ensuredVisible.empty());
}

TEST_F(ShowCategoryTest, AMissingDefaultPictureFailsWithTheListEmptied) {
  program.files.folders[kWordFolder] = {"Report.dot"};
  program.form.ShowCategory("行銷業務");
  program.state().Tab(0).DefaultIcon = "nothing.bmp";
  EXPECT_RUNTIME_ERROR(program.form.ShowCategory("行銷業務"), errors::kElementNotFound);
  EXPECT_EQ(program.lvwTemplate.Count(), 0);
  EXPECT_EQ(program.lvwTemplate.icons, nullptr);
}

}  // namespace
}  // namespace quillmere
