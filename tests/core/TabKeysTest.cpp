// Switching the application from the keyboard: which tab each key chooses, and that a key taken
// switches exactly as a press on the tab does.
#include <gtest/gtest.h>

#include "core/tabs/TabKeys.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

// One key case: the key code, a modifier mask built from the kShiftMask, kCtrlMask and kAltMask
// flags, the tab active before the press, and what each of the two functions should choose.
struct Key {
  const char* name;
  int keyCode;
  int shift;
  int active;
  int strip;     // the tab the focused strip moves to, -1 for none
  int shortcut;  // the tab the window-wide shortcut chooses, -1 for none
};

// A case is shown by its name, in test names and in failures.
void PrintTo(const Key& key, std::ostream* out) { *out << key.name; }

class TabKey : public ::testing::TestWithParam<Key> {};

// Both functions are asked about a strip of five tabs, and an empty result is compared as -1, so
// one case checks the strip rule and the window-wide rule together.
TEST_P(TabKey, ChoosesTheTab) {
  const Key& key = GetParam();
  const auto strip = TabForStripKey(key.keyCode, key.shift, key.active, 5);
  const auto shortcut = TabForShortcut(key.keyCode, key.shift, key.active, 5);
  EXPECT_EQ(strip ? strip->Value() : -1, key.strip);
  EXPECT_EQ(shortcut ? shortcut->Value() : -1, key.shortcut);
}

// Each case's name becomes its test name. Worked cases: Right from tab 4 wraps to 0,
// Ctrl+Shift+Tab from 1 goes back to 0, Alt with kKey1+4 picks tab 4, and kKey1+5 names no tab of
// five.
INSTANTIATE_TEST_SUITE_P(
    Keys, TabKey,
    ::testing::Values(
        Key{"Right", kKeyRight, 0, 1, 2, -1}, Key{"Left", kKeyLeft, 0, 1, 0, -1},
        Key{"RightWraps", kKeyRight, 0, 4, 0, -1}, Key{"LeftWraps", kKeyLeft, 0, 0, 4, -1},
        Key{"Home", kKeyHome, 0, 3, 0, -1}, Key{"End", kKeyEnd, 0, 1, 4, -1},
        Key{"ShiftRight", kKeyRight, kShiftMask, 1, -1, -1},
        Key{"CtrlLeft", kKeyLeft, kCtrlMask, 1, -1, -1}, Key{"Up", 38, 0, 1, -1, -1},
        Key{"CtrlTab", kKeyTab, kCtrlMask, 1, -1, 2},
        Key{"CtrlTabWraps", kKeyTab, kCtrlMask, 4, -1, 0},
        Key{"CtrlShiftTab", kKeyTab, kCtrlMask | kShiftMask, 1, -1, 0},
        Key{"CtrlShiftTabWraps", kKeyTab, kCtrlMask | kShiftMask, 0, -1, 4},
        Key{"CtrlPageDown", kKeyPageDown, kCtrlMask, 3, -1, 4},
        Key{"CtrlPageUpWraps", kKeyPageUp, kCtrlMask, 0, -1, 4},
        Key{"PlainTab", kKeyTab, 0, 1, -1, -1}, Key{"PlainPageDown", kKeyPageDown, 0, 1, -1, -1},
        Key{"AltTab", kKeyTab, kAltMask, 1, -1, -1}, Key{"Alt1", kKey1, kAltMask, 3, -1, 0},
        Key{"Alt5", kKey1 + 4, kAltMask, 0, -1, 4},
        Key{"Alt6NoSuchTab", kKey1 + 5, kAltMask, 0, -1, -1},
        Key{"Alt0", kKey1 - 1, kAltMask, 0, -1, -1},
        Key{"CtrlAlt2", kKey1 + 1, kAltMask | kCtrlMask, 0, -1, -1},
        Key{"Plain2", kKey1 + 1, 0, 0, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Loads the form, sizes the strip to 10680 twips and completes a page load with a fake document,
// so a switch can display its tab.
class TabKeysOnTheWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    program.form.Form_Load();
    program.Form.Resize(10680 + program.Form.frameWidth, 7000);
    program.ieCategory.document = std::make_unique<fakes::FakeDocument>();
    program.form.ieCategory_DownloadComplete();
  }
  // Each display writes the document's outer HTML once, so this counts how many displays have run.
  std::size_t Displays() const { return program.ieCategory.document->outerHtmlWrites.size(); }

  fakes::FakeProgram program;
};

TEST_F(TabKeysOnTheWindow, AKeyTakenSwitchesAsAPressWouldAndIsConsumed) {
  int key = kKeyRight;
  program.form.picLogo_KeyDown(key, 0);
  // A key that is taken is set to zero, so the control does not act on it again.
  EXPECT_EQ(key, 0);
  EXPECT_EQ(program.state().ActiveTab, 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(program.state().Tab(i).Activated, i == 1);
  EXPECT_EQ(program.state().Tab(1).Y1, 1020) << "the strip was redrawn";
  EXPECT_EQ(Displays(), 1u);

  key = kKeyPageUp;
  // The form-wide handler also takes keys: Ctrl+PageUp from tab 1 moves back to tab 0 and displays
  // once more.
  program.form.Form_KeyDown(key, kCtrlMask);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(program.state().ActiveTab, 0);
  EXPECT_EQ(Displays(), 2u);
}

TEST_F(TabKeysOnTheWindow, AKeyNotTakenIsLeftForTheControlAndChangesNothing) {
  // Without modifiers, none of these codes chooses a tab in either handler, so each key code comes
  // back unchanged.
  for (int code : {kKeyTab, 13, kKeySpace, 38, 40, kKey1}) {
    int key = code;
    program.form.Form_KeyDown(key, 0);
    EXPECT_EQ(key, code);
    program.form.picLogo_KeyDown(key, 0);
    EXPECT_EQ(key, code);
  }
  EXPECT_EQ(program.state().ActiveTab, 0);
  EXPECT_EQ(Displays(), 0u);
}

}  // namespace
}  // namespace quillmere
