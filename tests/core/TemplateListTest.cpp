#include <gtest/gtest.h>

#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::FakeProgram;
using fakes::ShellCall;

class TemplateListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.form.Form_Load();
    program.files.folders[kFolder] = {"-rf 報告.dot", "Report.dot"};
    program.form.ShowCategory("報告手冊");
  }

  std::vector<std::string> Opened() const {
    std::vector<std::string> files;
    for (const ShellCall& call : program.shell.calls) files.push_back(call.file);
    return files;
  }

  static constexpr const char* kFolder = "/opt/kit/Templates/Word/報告手冊";
  const std::string report = test::Native(std::string(kFolder) + "/Report.dot");
  const std::string odd = test::Native(std::string(kFolder) + "/-rf 報告.dot");
  FakeProgram program;
  frmMain& form = program.form;
};

TEST_F(TemplateListTest, ALeftClickOpensTheItemOnceOnRelease) {
  form.lvwTemplate_MouseDown(1, 0, 10, 10);
  form.lvwTemplate_ItemClick("Report.dot");
  EXPECT_TRUE(program.shell.calls.empty());
  form.lvwTemplate_MouseUp(1, 0, 10, 10);
  ASSERT_EQ(program.shell.calls.size(), 1u);
  EXPECT_EQ(program.shell.calls[0], (ShellCall{fakes::FakeShell::kDesktop, "", report, "", "", 1}));

  // A second click opens it again; a click on empty space right after opens nothing.
  form.lvwTemplate_MouseDown(1, 0, 10, 10);
  form.lvwTemplate_ItemClick("Report.dot");
  form.lvwTemplate_MouseUp(1, 0, 10, 10);
  form.lvwTemplate_MouseDown(1, 0, 300, 300);
  form.lvwTemplate_MouseUp(1, 0, 300, 300);
  EXPECT_EQ(Opened(), (std::vector<std::string>{report, report}));
}

TEST_F(TemplateListTest, OtherButtonsOpenNothing) {
  for (int button : {2, 4}) {
    form.lvwTemplate_MouseDown(button, 0, 10, 10);
    form.lvwTemplate_ItemClick("Report.dot");
    form.lvwTemplate_MouseUp(button, 0, 10, 10);
  }
  EXPECT_TRUE(program.shell.calls.empty());
  // The right click left the path armed; a left release without a new press opens it.
  form.lvwTemplate_MouseUp(1, 0, 10, 10);
  EXPECT_EQ(Opened(), std::vector<std::string>{report});
}

TEST_F(TemplateListTest, EnterOpensTheSelectedItemOnRelease) {
  program.lvwTemplate.selected = "-rf 報告.dot";
  for (int shift : {0, 1, 2}) {
    form.lvwTemplate_KeyDown(13, shift);
    form.lvwTemplate_KeyDown(13, shift);  // key repeat arms again
    form.lvwTemplate_KeyUp(16, 0);        // Shift, pressed before Enter, let go while Enter is held
    EXPECT_EQ(program.shell.calls.size(), static_cast<std::size_t>(shift));
    form.lvwTemplate_KeyUp(13, shift);
  }
  EXPECT_EQ(Opened(), (std::vector<std::string>{odd, odd, odd}));
}

TEST_F(TemplateListTest, OtherKeysAndAnEmptySelectionOpenNothing) {
  program.lvwTemplate.selected = "Report.dot";
  form.lvwTemplate_KeyDown(13, 0);
  form.lvwTemplate_KeyDown(40, 0);  // an arrow key disarms
  form.lvwTemplate_KeyUp(40, 0);
  form.lvwTemplate_KeyUp(13, 0);
  form.lvwTemplate_MouseUp(1, 0, 0, 0);

  program.lvwTemplate.selected.reset();
  form.lvwTemplate_KeyDown(13, 0);
  form.lvwTemplate_KeyUp(13, 0);
  EXPECT_TRUE(program.shell.calls.empty());

  // A template a click opened is not opened again by Enter once nothing is chosen.
  form.lvwTemplate_MouseDown(1, 0, 10, 10);
  form.lvwTemplate_ItemClick("Report.dot");
  form.lvwTemplate_MouseUp(1, 0, 10, 10);
  form.lvwTemplate_KeyDown(13, 0);
  form.lvwTemplate_KeyUp(13, 0);
  EXPECT_EQ(Opened(), std::vector<std::string>{report});
}

TEST_F(TemplateListTest, RefillingTheListKeepsWhatIsArmed) {
  form.lvwTemplate_ItemClick("Report.dot");
  form.ShowCategory("報告手冊");
  form.lvwTemplate_MouseUp(1, 0, 0, 0);
  EXPECT_EQ(Opened(), std::vector<std::string>{report});
}

}  // namespace
}  // namespace quillmere
