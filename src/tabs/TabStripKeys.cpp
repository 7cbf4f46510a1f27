// Switching the application from the keyboard: the focused strip's arrows, and the shortcuts
// that work from anywhere in the window. Each switches as a press on the tab would.
#include "app/frmMain.h"
#include "tabs/TabKeys.h"

namespace quillmere {

void frmMain::ActivateTab(Int16 index) {
  state_.Tab(index);  // an index outside the strip raises before anything changes
  state_.ActiveRecord().Activated = false;
  state_.ActiveTab = index;
  state_.Tab(index).Activated = true;
  // A switch is the user trying again: a page given up on earlier gets its reloads back.
  pane_.pageRecoveries = 0;
  ShowApplication();
}

void frmMain::picLogo_KeyDown(int& KeyCode, int Shift) {
  const auto tab = TabForStripKey(KeyCode, Shift, state_.ActiveTab, state_.AppTabCount);
  if (!tab) return;
  KeyCode = 0;
  ActivateTab(*tab);
}

void frmMain::Form_KeyDown(int& KeyCode, int Shift) {
  const auto tab = TabForShortcut(KeyCode, Shift, state_.ActiveTab, state_.AppTabCount);
  if (!tab) return;
  KeyCode = 0;
  ActivateTab(*tab);
}

}  // namespace quillmere
