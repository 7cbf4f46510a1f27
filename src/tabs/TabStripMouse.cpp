// Switching the application with a press of the left button on its tab.
#include "app/frmMain.h"

namespace quillmere {

void frmMain::picLogo_MouseDown(int Button, int, float X, float Y) {
  if (Button != kLeftButton) return;
  const Int16 last = state_.AppTabCount - 1;
  // Every tab is tested, against the rectangles as the last redraw left them; tabs never
  // overlap, so one press hits at most one.
  for (Int16 i = 0; i <= last; i += 1) {
    const clsAppTab& tab = state_.Tab(i);
    const auto x1 = static_cast<float>(tab.X1.Value());
    const auto x2 = static_cast<float>(tab.X2.Value());
    const auto y1 = static_cast<float>(tab.Y1.Value());
    const auto y2 = static_cast<float>(tab.Y2.Value());
    if (x1 <= X && X <= x2 && y1 <= Y && Y <= y2) ActivateTab(i);
  }
}

}  // namespace quillmere
