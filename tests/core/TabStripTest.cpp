#include <gtest/gtest.h>

#include "fakes/ExpectError.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::DrawOp;
using fakes::FakeProgram;

// The window whose strip is `stripWidth` twips wide.
void LayOut(FakeProgram& program, float stripWidth) {
  program.form.Form_Load();
  program.Form.Resize(stripWidth + program.Form.frameWidth, 7000);
  program.picLogo.ops.clear();
}

TEST(TabStrip, PlacesTheTabsFromTheRightEdge) {
  struct Case {
    float strip;
    int x1[5];
  };
  const Case cases[] = {
      {10680, {1905, 3660, 5415, 7170, 8925}},
      // Narrower than the five tabs need: the left ones go to negative x.
      {8180, {-595, 1160, 2915, 4670, 6425}},
      // Wider than a 16-bit coordinate holds: a maximised window on a large screen.
      {57600, {48825, 50580, 52335, 54090, 55845}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strip);
    FakeProgram program;
    program.Form.frameWidth = 10800 - 8180;  // lets the window's minimum give a narrow strip
    LayOut(program, c.strip);
    for (int i = 0; i < 5; ++i) {
      const clsAppTab& tab = program.state().Tab(i);
      EXPECT_EQ(tab.X1, c.x1[i]) << i;
      EXPECT_EQ(tab.X2, c.x1[i] + 1710) << i;
      EXPECT_EQ(tab.Y1, i == 0 ? 1020 : 1065) << i;
      EXPECT_EQ(tab.Y2, 1440) << i;
    }
  }
}

TEST(TabStrip, PaintsTheBandThenEveryTab) {
  FakeProgram program;
  LayOut(program, 10680);
  program.form.ShowApplication();  // redraws first; the rest fails harmlessly without a page
  const auto& ops = program.picLogo.ops;
  ASSERT_GE(ops.size(), 3u + 5 * 5);
  const Colour grey = RGB(216, 216, 216), navy = RGB(0, 0, 102), rule = RGB(51, 51, 51);
  EXPECT_EQ(ops[0], (DrawOp{"fill", 0, 1020, 10680, 1440, grey, {}}));
  EXPECT_EQ(ops[1], (DrawOp{"fill", 0, 1395, 10680, 1425, navy, {}}));
  EXPECT_EQ(ops[2], (DrawOp{"fill", 0, 1440, 10680, 1440, rule, {}}));

  const clsAppTab& word = program.state().Tab(0);
  const std::vector<DrawOp> active(ops.begin() + 3, ops.begin() + 8);
  EXPECT_EQ(active, (std::vector<DrawOp>{
                        {"outline", 1905, 1020, 3615, 1440, rule, {}},
                        {"fill", 1906, 1021, 3614, 1440, word.BackColor, {}},
                        {"font", 8, 1, 0, 0, 0, "Tahoma"},
                        {"picture", 2025, 1080, 0, 0, 0, "Word"},
                        {"print", 2355, 1110, 0, 0, 0, "Word"},
                    }));
  const clsAppTab& excel = program.state().Tab(1);
  const std::vector<DrawOp> inactive(ops.begin() + 8, ops.begin() + 14);
  EXPECT_EQ(inactive, (std::vector<DrawOp>{
                          {"outline", 3660, 1065, 5370, 1440, rule, {}},
                          {"fill", 3661, 1066, 5369, 1439, excel.BackColor, {}},
                          {"fill", 3661, 1395, 5369, 1425, excel.BottomColor, {}},
                          {"font", 8, 1, 0, 0, 0, "Tahoma"},
                          {"picture", 3780, 1125, 0, 0, 0, "Excel"},
                          {"print", 4110, 1155, 0, 0, 0, "Excel"},
                      }));
  EXPECT_EQ(ops.back(), (DrawOp{"print", 9375, 1155, 0, 0, 0, "The Web"}));
}

TEST(TabStrip, TellsTheStripItsTabsOnceASwitchHasHappened) {
  FakeProgram program;
  LayOut(program, 10680);
  program.tabFaces.shown.clear();
  int key = 39;  // the right arrow
  program.form.picLogo_KeyDown(key, 0);
  ASSERT_EQ(program.tabFaces.shown.size(), 1u);
  EXPECT_EQ(program.tabFaces.shown.back(), (std::vector<platform::TabFace>{
                                               {"Word", 1905, 1065, 3615, 1440, false},
                                               {"Excel", 3660, 1020, 5370, 1440, true},
                                               {"PowerPoint", 5415, 1065, 7125, 1440, false},
                                               {"Access", 7170, 1065, 8880, 1440, false},
                                               {"The Web", 8925, 1065, 10635, 1440, false},
                                           }));
  // A strip of another size is told where its tabs now stand.
  program.Form.Resize(12000 + program.Form.frameWidth, 7000);
  ASSERT_FALSE(program.tabFaces.shown.empty());
  EXPECT_EQ(program.tabFaces.shown.back().front().x1, 1905 + 12000 - 10680);
}

TEST(TabStrip, CleanAllPaintsTheSameOnAnyRecord) {
  FakeProgram program;
  LayOut(program, 10680);
  fakes::FakePictureBox first{0, 0, 10680, 1455}, other{0, 0, 10680, 1455};
  program.state().Tab(0).CleanAll(first);
  program.state().Tab(3).CleanAll(other);
  EXPECT_EQ(first.ops, other.ops);
  EXPECT_EQ(first.ops.size(), 3u);
}

TEST(TabStrip, AMissingTabPictureFailsAfterTheFaceIsDrawn) {
  fakes::FakePictureBox strip{0, 0, 10680, 1455};
  platform::ImageList empty;
  clsAppTab tab;
  tab.Initial("Word");
  TabCoord right = 10680;
  tab.CalCoordinator(right);
  EXPECT_RUNTIME_ERROR(tab.Show(strip, empty), errors::kElementNotFound);
  ASSERT_EQ(strip.ops.size(), 4u);  // outline, face, stripe, font; no label
  EXPECT_EQ(strip.ops.back().kind, "font");
}

struct Press {
  int button;
  float x, y;
  int expectedTab;  // -1: nothing hit
};

TEST(TabStripMouse, ALeftPressSwitchesToTheTabUnderIt) {
  const Press presses[] = {
      {1, 3615, 1440, 0},   // Word's bottom-right corner, edges included
      {1, 3640, 1440, -1},  // the gap between Word and Excel
      {1, 1905, 1020, 0},   // Word is active and taller
      {1, 3660, 1065, 1},   // Excel's top-left corner
      {1, 3660, 1050, -1},  // above the inactive Excel tab
      {1, 5000, 1441, -1},  // below the tabs
      {1, 10635, 1440, 4},  // The Web's bottom-right corner
      {2, 5000, 1200, -1},  // right button
      {4, 5000, 1200, -1},  // middle button
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(::testing::Message() << press.x << ", " << press.y << " button " << press.button);
    FakeProgram program;
    LayOut(program, 10680);
    program.ieCategory.document = std::make_unique<fakes::FakeDocument>();
    program.form.ieCategory_DownloadComplete();
    program.form.picLogo_MouseDown(press.button, 0, press.x, press.y);
    const int active = press.expectedTab < 0 ? 0 : press.expectedTab;
    EXPECT_EQ(program.state().ActiveTab, active);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(program.state().Tab(i).Activated, i == active);
    const auto& writes = program.ieCategory.document->outerHtmlWrites;
    EXPECT_EQ(writes.size(), press.expectedTab < 0 ? 0u : 1u);
  }
}

TEST(TabStripMouse, APressOnTheActiveTabShowsItAgain) {
  FakeProgram program;
  LayOut(program, 10680);
  program.ieCategory.document = std::make_unique<fakes::FakeDocument>();
  program.form.ieCategory_DownloadComplete();
  program.form.picLogo_MouseDown(1, 7 /* Ctrl+Alt+Shift play no part */, 4000, 1300);
  program.form.picLogo_MouseDown(1, 0, 4000, 1300);
  EXPECT_EQ(program.state().ActiveTab, 1);
  EXPECT_EQ(program.ieCategory.document->outerHtmlWrites.size(), 2u);
  // The redraw inside the display moved the taller tab.
  EXPECT_EQ(program.state().Tab(1).Y1, 1020);
  EXPECT_EQ(program.state().Tab(0).Y1, 1065);
}

}  // namespace
}  // namespace quillmere
