#include <gtest/gtest.h>

#include "fakes/Box.h"
#include "fakes/Fakes.h"

namespace quillmere {
namespace {

using fakes::FakeProgram;

// What the layout keeps from the design-time data: the strip's height, the browser's width and
// the banner's size.
constexpr float kStrip = design::kFormDesign.picLogo.place.Height;
constexpr float kBrowser = design::kFormDesign.ieCategory.Width;
constexpr design::Placement kBanner = design::kFormDesign.imgLogo.place;
// The browser is tucked 45 twips under the left band, 30 under the top one and 185 under the
// bottom one; the list stands right of it and under the top band, 100 twips from the edges.
constexpr float kBrowserTop = kStrip + 100 - 30;  // 1525
constexpr float kListLeft = -45 + kBrowser;       // 2730
constexpr float kListTop = kStrip + 100;          // 1555

using test::Box;
using test::BoxOf;

TEST(Layout, SettlesEveryControlForAnyWindowSize) {
  // Outer sizes; the fake window's frame takes 120 x 525 twips of them.
  const std::pair<float, float> sizes[] = {
      {10800, 7000}, {9180, 4140}, {15000, 9000}, {40000, 12000}};
  for (auto [outerWidth, outerHeight] : sizes) {
    SCOPED_TRACE(outerWidth);
    FakeProgram program;
    program.form.Form_Load();
    program.Form.Resize(outerWidth, outerHeight);
    const float w = outerWidth - 120;
    const float h = outerHeight - 525;
    EXPECT_EQ(BoxOf(program.picMain), (Box{0, 0, w, h}));
    EXPECT_EQ(BoxOf(program.picLogo), (Box{0, 0, w, kStrip}));
    EXPECT_EQ(BoxOf(program.fraLeft), (Box{0, kStrip, 100, h}));
    EXPECT_EQ(BoxOf(program.fraTop), (Box{0, kStrip, w, 100}));
    EXPECT_EQ(BoxOf(program.ieCategory), (Box{-45, kBrowserTop, kBrowser, h - kBrowserTop + 185}));
    EXPECT_EQ(BoxOf(program.fraBottom), (Box{0, h - 100, w, 100}));
    EXPECT_EQ(BoxOf(program.lvwTemplate),
              (Box{kListLeft, kListTop, w - kListLeft - 100, h - kListTop - 100}));
    EXPECT_EQ(BoxOf(program.imgLogo), (Box{0, 0, kBanner.Width, kBanner.Height}));
    EXPECT_EQ(BoxOf(program.imgLogo2), (Box{kBanner.Width, 0, w - kBanner.Width, kBanner.Height}));
  }
}

TEST(Layout, KeepsTheMinimumOuterSize) {
  FakeProgram program;
  program.form.Form_Load();
  program.Form.Resize(5000, 3000);
  EXPECT_EQ(program.Form.Width(), 9180);
  EXPECT_EQ(program.Form.Height(), 4140);
  EXPECT_EQ(program.lvwTemplate.Width(), 9180 - 120 - kListLeft - 100);

  // Exactly the minimum is set again to itself, which notifies nothing: no endless clamp.
  const int resizes = program.Form.resizes;
  program.Form.Resize(9180, 5000);
  EXPECT_EQ(program.Form.resizes, resizes + 1);
  EXPECT_EQ(program.Form.Width(), 9180);
}

TEST(Layout, MinimisingChangesNothing) {
  FakeProgram program;
  program.form.Form_Load();
  const Box list = BoxOf(program.lvwTemplate);
  program.Form.minimised = true;
  program.Form.Resize(2000, 500);
  EXPECT_EQ(BoxOf(program.lvwTemplate), list);
  EXPECT_EQ(program.picMain.Width(), 10680);
}

TEST(Layout, AHeightOnlyChangeDoesNotRedrawTheStrip) {
  FakeProgram program;
  program.form.Form_Load();
  const auto drawn = program.picLogo.ops.size();
  program.Form.Resize(10800, 8000);
  EXPECT_EQ(program.picLogo.ops.size(), drawn);
  EXPECT_EQ(program.lvwTemplate.Height(), 8000 - 525 - kListTop - 100);
  program.Form.Resize(11000, 8000);
  EXPECT_GT(program.picLogo.ops.size(), drawn);
}

}  // namespace
}  // namespace quillmere
