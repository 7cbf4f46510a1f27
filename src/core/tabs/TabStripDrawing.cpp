// Geometry and painting of the tabs along the bottom of the strip.
#include "core/ports/ImageList.h"
#include "core/ports/PictureBox.h"
#include "core/tabs/clsAppTab.h"

namespace quillmere {

namespace {

// Sizes and heights are in the picture box's scale units. An active tab's top is 45 above an
// inactive one's, so it stands out from its neighbours.
constexpr int kTabWidth = 1710;
constexpr int kGap = 45;
constexpr int kBottom = 1440;
constexpr int kActiveTop = 1020;
constexpr int kInactiveTop = 1065;
constexpr int kStripeTop = 1395;
constexpr int kStripeBottom = 1425;

constexpr Colour kStripBackground = RGB(216, 216, 216);
constexpr Colour kDarkStripe = RGB(0, 0, 102);
constexpr Colour kOutline = RGB(51, 51, 51);

float F(TabCoord value) { return static_cast<float>(value.Value()); }

}  // namespace

// Places this tab just left of RightX and moves RightX to the tab's left edge. Called right to
// left, this leaves kGap between tabs: from width 9000, the first tab spans 7245 to 8955.
void clsAppTab::CalCoordinator(TabCoord& RightX) {
  Y2 = kBottom;
  X2 = RightX - kGap;
  X1 = X2 - kTabWidth;
  Y1 = Activated ? kActiveTop : kInactiveTop;
  RightX = X1;
}

void clsAppTab::CleanAll(platform::PictureBox& picLogo) const {
  // Clears the band from the active tab's top down, then paints the dark stripe, before any tab is
  // drawn over them.
  picLogo.FillRect(0, kActiveTop, picLogo.ScaleWidth(), kBottom, kStripBackground);
  picLogo.FillRect(0, kStripeTop, picLogo.ScaleWidth(), kStripeBottom, kDarkStripe);
  picLogo.FillRect(0, kBottom, picLogo.ScaleWidth(), kBottom, kOutline);
}

void clsAppTab::Show(platform::PictureBox& picLogo, const platform::ImageList& imlTopButton) const {
  picLogo.OutlineRect(F(X1), F(Y1), F(X2), F(Y2), kOutline);
  if (Activated) {
    // Down to the bottom edge: the active tab opens into the area below it.
    picLogo.FillRect(F(X1 + 1), F(Y1 + 1), F(X2 - 1), F(Y2), BackColor);
  } else {
    // An inactive tab stops one unit above the bottom, then covers the stripe band with its own
    // bottom colour. The active tab covers that band with its back colour instead.
    picLogo.FillRect(F(X1 + 1), F(Y1 + 1), F(X2 - 1), F(Y2 - 1), BackColor);
    picLogo.FillRect(F(X1 + 1), kStripeTop, F(X2 - 1), kStripeBottom, BottomColor);
  }
  picLogo.SetFont("Tahoma", 8, true);
  const TabCoord pictureX = X1 + 120;
  const TabCoord pictureY = Y1 + 60;
  // The picture is looked up by the tab's Text, so imlTopButton must hold an item under each tab's
  // name.
  picLogo.DrawPicture(*imlTopButton.Item(Text), F(pictureX), F(pictureY));
  // The label starts 450 from the left edge, to the right of the picture drawn at 120.
  const TabCoord labelX = X1 + 450;
  const TabCoord labelY = Y1 + 90;
  picLogo.Print(F(labelX), F(labelY), Text);
}

}  // namespace quillmere
