// Keeping the window's arrangement when its size changes, and redrawing the tab strip.
#include "core/app/frmMain.h"

namespace quillmere {

namespace {
constexpr float kMinimumWidth = 9180;
constexpr float kMinimumHeight = 4140;
constexpr float kBand = 100;
}  // namespace

void frmMain::Form_Resize() {
  if (c_.Form.IsMinimised()) return;
  // Setting the size runs this handler again from inside itself; a size equal to the current
  // one notifies nothing, so this settles after one nested run.
  if (c_.Form.Width() <= kMinimumWidth) c_.Form.SetWidth(kMinimumWidth);
  if (c_.Form.Height() <= kMinimumHeight) c_.Form.SetHeight(kMinimumHeight);
  c_.picMain.Move(0, 0, c_.Form.ScaleWidth(), c_.Form.ScaleHeight());
  picMain_Resize();
}

void frmMain::picMain_Resize() {
  const float width = c_.picMain.ScaleWidth();
  const float height = c_.picMain.ScaleHeight();

  c_.picLogo.SetWidth(width);
  c_.fraLeft.Move(0, c_.picLogo.Height(), kBand, c_.picMain.Height());
  c_.fraTop.Move(0, c_.picLogo.Height(), c_.Form.ScaleWidth(), kBand);
  // The browser's edges tuck under the bands on the left, the top and the bottom.
  c_.ieCategory.Move(-45, c_.fraTop.Top() + c_.fraTop.Height() - 30, c_.ieCategory.Width(),
                     c_.ieCategory.Height());
  c_.ieCategory.SetHeight(height - c_.ieCategory.Top() + 185);
  c_.fraBottom.Move(0, height - kBand, width, kBand);

  // The list's size comes from where it stood before this move, so the second run of the
  // layout is the one that settles it.
  const float listLeft = c_.lvwTemplate.Left();
  const float listTop = c_.lvwTemplate.Top();
  c_.lvwTemplate.Move(c_.ieCategory.Left() + c_.ieCategory.Width(),
                      c_.fraTop.Top() + c_.fraTop.Height(), width - listLeft - kBand,
                      height - listTop - kBand);
}

void frmMain::picLogo_Resize() {
  c_.imgLogo2.SetLeft(c_.imgLogo.Width());
  c_.imgLogo2.SetWidth(c_.picLogo.ScaleWidth() - c_.imgLogo2.Left());
  RedrawTabStrip();
}

void frmMain::RedrawTabStrip() { tabs_.Redraw(); }

}  // namespace quillmere
