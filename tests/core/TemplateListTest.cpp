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

TEST_F(TemplateListTest, ADoubleClickOpensOnce) {
  // The desktop's order: press, item click, release; then the second press, its double click
  // and its release.
  const auto doubleClick = [&](const char* first, const char* second) {
    form.lvwTemplate_MouseDown(1, 0, 10, 10);
    form.lvwTemplate_ItemClick(first);
    form.lvwTemplate_MouseUp(1, 0, 10, 10);
    form.lvwTemplate_MouseDown(1, 0, 10, 10);
    form.lvwTemplate_ItemDblClick(second);
    form.lvwTemplate_MouseUp(1, 0, 10, 10);
  };
  doubleClick("Report.dot", "Report.dot");
  EXPECT_EQ(Opened(), std::vector<std::string>{report});
  // A second press that lands on another item clicks that one.
  doubleClick("Report.dot", "-rf 報告.dot");
  EXPECT_EQ(Opened(), (std::vector<std::string>{report, report, odd}));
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

// The same rule on every system: a shortcut is read and judged before anything reaches the
// shell, which is given only a web address, never the shortcut to open as it likes.
TEST_F(TemplateListTest, AShortcutHandsTheShellOnlyAJudgedWebAddress) {
  using platform::ShortcutFault;
  program.state().ActiveTab = 4;
  const std::string folder = "/opt/kit/Templates/The Web/相簿";
  const auto at = [&](const std::string& name) { return test::Native(folder + "/" + name); };
  struct {
    const char* name;
    std::string bytes;
    ShortcutFault fault;
    const char* address;
  } const shortcuts[] = {
      {"相簿.url", "[InternetShortcut]\r\nURL=https://photos.example.tw/\r\n", ShortcutFault::kNone,
       "https://photos.example.tw/"},
      // 報告 in Big5, as a shortcut made on a Traditional Chinese Windows holds it: the address
      // goes out as the text it reads as.
      {"報告.URL", "[InternetShortcut]\r\nURL=https://example.tw/\xB3\xF8\xA7\x69\r\n",
       ShortcutFault::kNone, "https://example.tw/報告"},
      {"小算盤.url", "[InternetShortcut]\r\nURL=file:///C:/Windows/System32/calc.exe\r\n",
       ShortcutFault::kNotWebAddress, ""},
      {"記事本.url", "[InternetShortcut]\r\nURL=C:\\Windows\\notepad.exe\r\n",
       ShortcutFault::kNotWebAddress, ""},
      // Bytes that are no Big5 text after a web address's start.
      {"亂碼.url", "[InternetShortcut]\r\nURL=https://example.tw/\xFF\xFF\r\n",
       ShortcutFault::kNotWebAddress, ""},
      {"空的.url", "[InternetShortcut]\r\n", ShortcutFault::kNoAddress, ""},
  };
  std::vector<std::string> names{"不見了.url"};  // listed, then gone
  for (const auto& shortcut : shortcuts) {
    names.emplace_back(shortcut.name);
    program.files.contents[at(shortcut.name)] = shortcut.bytes;
  }
  program.files.folders[folder] = names;
  program.files.big5["https://example.tw/\xB3\xF8\xA7\x69"] = "https://example.tw/報告";
  form.ShowCategory("相簿");

  const auto click = [&](const std::string& name) {
    form.lvwTemplate_MouseDown(1, 0, 10, 10);
    form.lvwTemplate_ItemClick(name);
    form.lvwTemplate_MouseUp(1, 0, 10, 10);
  };
  click("不見了.url");
  ASSERT_EQ(program.shell.refused.size(), 1u);
  EXPECT_EQ(program.shell.refused[0], std::make_pair(at("不見了.url"), ShortcutFault::kUnreadable));
  for (const auto& shortcut : shortcuts) {
    program.shell.refused.clear();
    program.shell.addresses.clear();
    click(shortcut.name);
    if (shortcut.fault == ShortcutFault::kNone) {
      EXPECT_TRUE(program.shell.refused.empty()) << shortcut.name;
      EXPECT_EQ(program.shell.addresses, (std::vector<std::pair<std::string, std::string>>{
                                             {at(shortcut.name), shortcut.address}}));
    } else {
      EXPECT_TRUE(program.shell.addresses.empty()) << shortcut.name;
      EXPECT_EQ(
          program.shell.refused,
          (std::vector<std::pair<std::string, ShortcutFault>>{{at(shortcut.name), shortcut.fault}}))
          << shortcut.name;
    }
  }
  EXPECT_TRUE(program.shell.calls.empty()) << "a shortcut reached the shell as a file";
}

}  // namespace
}  // namespace quillmere
