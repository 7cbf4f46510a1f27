// Switching the application from the keyboard: the focused strip's arrows, and the shortcuts
// that work from anywhere in the window. Each switches as a press on the tab would.
#include "core/tabs/TabKeys.h"
#include "core/tabs/TabStrip.h"

namespace quillmere {

void TabStrip::Activate(Int16 index) {
  tabs_.Tab(index);  // an index outside the strip raises before anything changes
  tabs_.ActiveRecord().Activated = false;
  tabs_.ActiveTab = index;
  tabs_.Tab(index).Activated = true;
}

std::optional<Int16> TabStrip::TabForKey(int KeyCode, int Shift) const {
  return TabForStripKey(KeyCode, Shift, tabs_.ActiveTab, tabs_.AppTabCount);
}

std::optional<Int16> TabStrip::TabForShortcut(int KeyCode, int Shift) const {
  return quillmere::TabForShortcut(KeyCode, Shift, tabs_.ActiveTab, tabs_.AppTabCount);
}

}  // namespace quillmere
