#include <gtest/gtest.h>

#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::FakeProgram;

TEST(FormLoad, CreatesTheFiveRecordsWithOnlyWordActive) {
  FakeProgram program;
  program.form.Form_Load();
  const ProgramState& state = program.state();
  EXPECT_EQ(state.AppTabCount, 5);
  EXPECT_EQ(state.ActiveTab, 0);
  const char* names[] = {"Word", "Excel", "PowerPoint", "Access", "The Web"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(state.Tab(i).Text, names[i]);
    EXPECT_EQ(state.Tab(i).Activated, i == 0) << names[i];
  }
}

TEST(FormLoad, RecordsTheFoldersAndRequestsThePage) {
  struct Case {
    const char* folder;
    const char* templates;
    const char* page;
  };
  const Case cases[] = {
      {"/opt/kit", "/opt/kit/Templates", "/opt/kit/left.htm"},
      // A folder that ends in a separator (a drive root) doubles it: paths are only joined.
      {"/", "//Templates", "//left.htm"},
  };
  for (const Case& c : cases) {
    FakeProgram program;
    program.session.programFolder = test::Native(c.folder);
    program.form.Form_Load();
    EXPECT_EQ(program.state().AppFolder, test::Native(c.folder));
    EXPECT_EQ(program.state().TemplatesRoot, test::Native(c.templates));
    EXPECT_EQ(program.ieCategory.navigations, std::vector<std::string>{test::Native(c.page)});
  }
}

TEST(FormLoad, AChosenCollectionIsTheTemplatesRootAndThePageStaysTheProgramsOwn) {
  FakeProgram program;
  program.session.chosenCollection = "/srv/office/範本";
  program.form.Form_Load();
  EXPECT_EQ(program.state().AppFolder, test::Native("/opt/kit"));
  EXPECT_EQ(program.state().TemplatesRoot, "/srv/office/範本");
  EXPECT_EQ(program.ieCategory.navigations,
            std::vector<std::string>{test::Native("/opt/kit/left.htm")});
}

TEST(FormLoad, SetsTheOuterSizeAndLaysTheWindowOut) {
  FakeProgram program;
  program.form.Form_Load();
  EXPECT_EQ(program.Form.Width(), 10800);
  EXPECT_EQ(program.Form.Height(), 7000);
  // The layout ran: the strip spans the window and its tabs are drawn.
  EXPECT_EQ(program.picLogo.Width(), program.Form.ScaleWidth());
  EXPECT_FALSE(program.picLogo.ops.empty());
  // Nothing is shown in the pane or the list until the page has loaded.
  EXPECT_TRUE(program.state().List1.empty());
  EXPECT_EQ(program.lvwTemplate.Count(), 0);
  EXPECT_FALSE(program.Timer1.Enabled());
}

}  // namespace
}  // namespace quillmere
