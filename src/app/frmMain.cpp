// Start-up: the records, the folders, the page request, the first size; and the deferred first
// display.
#include "app/frmMain.h"

#include "runtime/Path.h"

namespace quillmere {

frmMain::frmMain(Controls controls, Services services) : c_(controls), s_(services) {}

void frmMain::Form_Load() {
  state_.AppTabCount = 5;
  state_.AppTabs = {};
  // Fills slots 0 to AppTabCount - 1, that is 0 to 4; AppTabCount must stay within kTabSlots, as
  // the loop indexes the array directly.
  for (Int16 i = 0; i <= state_.AppTabCount - 1; i += 1) {
    state_.AppTabs[static_cast<std::size_t>(i.Value())] = std::make_unique<clsAppTab>();
  }
  state_.Tab(0).Initial("Word");
  state_.Tab(1).Initial("Excel");
  state_.Tab(2).Initial("PowerPoint");
  state_.Tab(3).Initial("Access");
  state_.Tab(4).Initial("The Web");
  state_.ActiveTab = 0;
  state_.Tab(0).Activated = true;
  state_.AppFolder = s_.session.ProgramFolder();
  const std::string chosen = s_.session.ChosenCollection();
  // An empty chosen collection falls back to the Templates folder under the program folder.
  state_.TemplatesRoot =
      chosen.empty() ? s_.session.ProgramFolder() + kPathSeparator + "Templates" : chosen;
  // PagePath builds on AppFolder, so AppFolder must be set before this navigation.
  c_.ieCategory.Navigate2(PagePath());
  c_.Form.SetWidth(10800);
  c_.Form.SetHeight(7000);
}

void frmMain::Timer1_Timer() {
  // Disabling the timer first makes the deferred first display run only once.
  c_.Timer1.SetEnabled(false);
  ShowApplication();
}

std::string frmMain::PagePath() const { return state_.AppFolder + kPathSeparator + "left.htm"; }

}  // namespace quillmere
