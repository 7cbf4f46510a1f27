// Which tab a press on the strip lands on.
#include "core/tabs/TabStrip.h"

namespace quillmere {

std::optional<Int16> TabStrip::TabAt(float X, float Y) const {
  const Int16 last = tabs_.AppTabCount - 1;
  // Tested against the rectangles as the last redraw left them; tabs never overlap, so one
  // press hits at most one.
  for (Int16 i = 0; i <= last; i += 1) {
    const clsAppTab& tab = tabs_.Tab(i);
    const auto x1 = static_cast<float>(tab.X1.Value());
    const auto x2 = static_cast<float>(tab.X2.Value());
    const auto y1 = static_cast<float>(tab.Y1.Value());
    const auto y2 = static_cast<float>(tab.Y2.Value());
    if (x1 <= X && X <= x2 && y1 <= Y && Y <= y2) return i;
  }
  return std::nullopt;
}

}  // namespace quillmere
