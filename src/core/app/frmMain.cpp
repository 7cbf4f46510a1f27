// The window's handlers: start-up and the deferred first display, and each event of the tab
// strip, the category pane and the template list, which the handlers pass to the parts and
// carry from one part to the next.
#include "core/app/frmMain.h"

#include <functional>
#include <optional>
#include <vector>

#include "core/app/Collection.h"
#include "core/runtime/Keys.h"

namespace quillmere {

frmMain::frmMain(Controls controls, Services services)
    : c_(controls),
      s_(services),
      tabs_(state_, c_.picLogo, c_.imlTopButton, s_.tabFaces),
      pane_(c_.ieCategory, c_.Timer1, s_.session, state_, state_, state_.AppFolder,
            state_.TemplatesRoot),
      list_({.lvwTemplate = c_.lvwTemplate,
             .imlTemplate = c_.imlTemplate,
             .imlTopButton = c_.imlTopButton},
            {.files = s_.files,
             .pictures = s_.pictures,
             .shell = s_.shell,
             .session = s_.session,
             .background = s_.background},
            state_, state_.TemplatesRoot) {}

void frmMain::Form_Load() {
  tabs_.Load();
  state_.AppFolder = s_.session.ProgramFolder();
  state_.TemplatesRoot = ShownCollection(s_.session.ChosenCollection(), state_.AppFolder);
  pane_.Load();
  c_.Form.SetWidth(10800);
  c_.Form.SetHeight(7000);
}

void frmMain::Timer1_Timer() {
  c_.Timer1.SetEnabled(false);
  ShowApplication();
}

// The category pane.

void frmMain::ShowApplication() {
  // Each step reads ActiveTab and its record anew: a nested display during DoEvents may have
  // changed them.
  std::vector<std::function<void()>> steps{
      [&] { RedrawTabStrip(); },
      [&] { c_.picMain.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraTop.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraLeft.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraBottom.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { s_.session.DoEvents(); },
  };
  CategoryPane::Display page(pane_);
  page.AddSteps(steps);
  steps.emplace_back([&] { ShowCategoryShown(); });

  bool trapping = true;
  for (const auto& step : steps) {
    if (!trapping) {
      step();
      continue;
    }
    try {
      step();
    } catch (const RuntimeError& error) {
      if (const auto fault = platform::PageFaultOf(error)) {
        RecoverPage(*fault);
        return;
      }
      // Any other failure: give up trapping and go on with the next step.
      trapping = false;
    }
  }
  pane_.DisplayDone();
}

void frmMain::ieCategory_DownloadComplete() { pane_.DownloadComplete(); }

void frmMain::ieCategory_DocumentGone() {
  // Otherwise the pane would stay empty until the next display: the page is reloaded now, as
  // one that a display found missing, and counts against the same bound.
  if (pane_.MendsItself()) return;
  RecoverPage(platform::PageFault::Document());
}

void frmMain::RecoverPage(const platform::PageFault& fault) {
  if (pane_.Recover(fault)) {
    ShowCategoryShown();
  } else {
    ListWhileThePageIsAway();
  }
}

void frmMain::ListWhileThePageIsAway() {
  // Whatever the page does, the list follows the user's choice: while the page is away it shows
  // the category the display would have shown. A folder that cannot be listed empties the list
  // without a word: the display after the reload says it.
  try {
    pane_.LoadCategories();
    if (!state_.List1.empty()) list_.ShowQuietly(pane_.CategoryShown());
  } catch (const RuntimeError&) {
    list_.Empty();
  }
}

bool frmMain::tblCategory_onclick(const platform::ClickedElement& clicked) {
  const auto category = pane_.ClickedCategory(clicked);
  if (!category) return false;
  // The choice counts at once: a display that comes before the listing answers shows it. A
  // folder that cannot be listed undoes it.
  std::optional<std::string> before = pane_.Chosen();
  pane_.CategoryChosen(*category);
  list_.Show(
      *category,
      [this, clicked] {
        // The click was made on a page that has gone since, and the page shown marks another
        // category: a display marks the user's choice there. A page on its way is marked by the
        // display that comes with it.
        if (!pane_.OnTableShown(clicked) && !pane_.MendsItself()) ShowApplication();
      },
      [this, name = *category, before = std::move(before)] { pane_.ChoiceUnlisted(name, before); });
  return false;
}

// The tab strip.

void frmMain::ActivateTab(Int16 index) {
  tabs_.Activate(index);
  pane_.ApplicationChosen();
  ShowApplication();
}

void frmMain::picLogo_MouseDown(int Button, int, float X, float Y) {
  if (Button != kLeftButton) return;
  if (const auto tab = tabs_.TabAt(X, Y)) ActivateTab(*tab);
}

void frmMain::picLogo_KeyDown(int& KeyCode, int Shift) {
  const auto tab = tabs_.TabForKey(KeyCode, Shift);
  if (!tab) return;
  KeyCode = 0;
  ActivateTab(*tab);
}

void frmMain::Form_KeyDown(int& KeyCode, int Shift) {
  const auto tab = tabs_.TabForShortcut(KeyCode, Shift);
  if (!tab) return;
  KeyCode = 0;
  ActivateTab(*tab);
}

// The template list.

void frmMain::ShowCategory(const std::string& FolderName) { list_.Show(FolderName); }

void frmMain::ShowCategoryShown() { list_.ShowFirst(pane_.CategoryShown()); }

void frmMain::lvwTemplate_MouseDown(int, int, float, float) { list_.MouseDown(); }

void frmMain::lvwTemplate_ItemClick(const std::string& itemKey) { list_.ItemClick(itemKey); }

void frmMain::lvwTemplate_ItemDblClick(const std::string& itemKey) { list_.ItemDblClick(itemKey); }

void frmMain::lvwTemplate_MouseUp(int Button, int, float, float) { list_.MouseUp(Button); }

void frmMain::lvwTemplate_KeyDown(int KeyCode, int) { list_.KeyDown(KeyCode); }

void frmMain::lvwTemplate_KeyUp(int KeyCode, int) { list_.KeyUp(KeyCode); }

}  // namespace quillmere
