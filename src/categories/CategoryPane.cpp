// Hosting the category table in the embedded browser: taking hold of the loaded page, showing
// an application in the window and the page, and turning a click on a cell into a category.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/frmMain.h"
#include "categories/Categories.h"
#include "runtime/Path.h"

namespace quillmere {

namespace {

// Written in front of every table; each display leaves one in the page.
constexpr const char* kTablePrefix = "<span style='display:none'>h</span>";
constexpr const char* kTableId = "ItemClick";
constexpr const char* kSelectionId = "text1";

// Whether a name from the page can name a category folder: one plain path component.
bool IsCategoryName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Both separators, whatever the platform joins with, and the character no file name holds.
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

using Step = platform::DocumentStep;

// What a display's page steps are formed from, and what they change.
struct Display {
  const ProgramState& state;
  std::string markup;  // the category table, once built
  bool& tblCategory;
};

// One of a display's steps on the page, written once: the operation that goes to the page (in
// the display's one batch, or on its own where the batch did not reach it) and what its answer
// means. A step that forms no operation does not apply to this display.
struct PageStep {
  // Formed from the table's markup: built before the batch is sent, and met before these steps.
  bool needsTable;
  std::optional<Step> (*form)(const Display& display);
  void (*meet)(Display& display, const std::optional<std::string>& answer);
};

void NothingToMeet(Display& /*display*/, const std::optional<std::string>& /*answer*/) {}

// The display's steps on the page, in their order; each reads the active record anew.
constexpr std::array kPageSteps{
    PageStep{false,
             [](const Display& display) -> std::optional<Step> {
               return Step{Step::Kind::SetBodyStyle, "backgroundColor",
                           display.state.ActiveRecord().StyleColor};
             },
             NothingToMeet},
    PageStep{
        false,
        [](const Display& display) -> std::optional<Step> {
          return Step{Step::Kind::SetBodyStyle, "color", display.state.ActiveRecord().FontColor};
        },
        NothingToMeet},
    // The table, and the hidden text in front of it, in place of the element that has its id.
    PageStep{true,
             [](const Display& display) -> std::optional<Step> {
               return Step{Step::Kind::SetOuterHTML, kTableId, kTablePrefix + display.markup};
             },
             NothingToMeet},
    // The new table is the one whose clicks count.
    PageStep{true,
             [](const Display&) -> std::optional<Step> {
               return Step{Step::Kind::TagNameOf, kTableId, {}};
             },
             [](Display& display, const std::optional<std::string>& tagName) {
               if (!tagName) throw errors::ObjectNotSet(kTableId);
               display.tblCategory = *tagName == "TABLE";
             }},
    // The first row is the selected one, where the table has rows.
    PageStep{true,
             [](const Display& display) -> std::optional<Step> {
               if (display.markup.find("item1") == std::string::npos) return std::nullopt;
               return Step{Step::Kind::SetValue, kSelectionId, "item1"};
             },
             NothingToMeet},
};

}  // namespace

void frmMain::ieCategory_DownloadComplete() {
  // Every step is tried on its own: a step that fails is skipped without a message.
  try {
    pane_.webDoc = c_.ieCategory.GetDocument();
  } catch (const RuntimeError&) {
  }
  try {
    if (pane_.webDoc == nullptr) throw errors::ObjectNotSet("document");
    const auto tagName = pane_.webDoc->TagNameOf(kTableId);
    if (!tagName) {
      pane_.tblCategory = false;
    } else if (*tagName == "TABLE") {
      pane_.tblCategory = true;
    }
  } catch (const RuntimeError&) {
  }
  try {
    if (c_.Timer1.Tag().empty()) {
      c_.Timer1.SetTag("RunOnce");
      c_.Timer1.SetEnabled(true);
    }
  } catch (const RuntimeError&) {
  }
}

void frmMain::ieCategory_DocumentGone() {
  // A page on its way arms a display when it arrives, and an armed display meets the gone page
  // and reloads it: either mends the pane by itself.
  if (c_.Timer1.Tag().empty() || c_.Timer1.Enabled()) return;
  // Otherwise the pane would stay empty until the next display: the page is reloaded now, as
  // one that a display found missing, and counts against the same bound.
  RecoverPage(errors::ObjectNotSet("document"));
}

void frmMain::ShowApplication() {
  const auto document = [this]() -> platform::Document& {
    if (pane_.webDoc == nullptr) throw errors::ObjectNotSet("document");
    return *pane_.webDoc;
  };
  Display display{state_, {}, pane_.tblCategory};
  std::optional<RuntimeError> buildFailure;
  // The page steps go to the page in one batch, sent once the event pass is over; each step then
  // meets its own answer, or its own failure, in its turn. A step the batch did not reach (it
  // stopped at a failure, or was left out) talks to the page on its own.
  platform::DocumentAnswers batch;
  std::array<std::optional<std::size_t>, kPageSteps.size()> placeInBatch{};
  const auto sendBatch = [&] {
    // The table's markup is built ahead of the steps that write the colours, so that the whole
    // display is one message; when it cannot be built the batch ends before the steps that
    // need it and the failure is met in its turn.
    try {
      display.markup = BuildCategoryTable(state_, state_.ActiveTab);
    } catch (const RuntimeError& error) {
      buildFailure = error;
    }
    std::vector<platform::DocumentStep> steps;
    for (std::size_t i = 0; i < kPageSteps.size(); ++i) {
      if (kPageSteps[i].needsTable && buildFailure) break;
      if (const auto step = kPageSteps[i].form(display)) {
        placeInBatch[i] = steps.size();
        steps.push_back(*step);
      }
    }
    try {
      batch = document().Run(steps);
    } catch (const RuntimeError& error) {
      batch.failure = error;
    }
  };
  const auto pageStep = [&](std::size_t i) {
    const auto step = kPageSteps[i].form(display);
    if (!step) return;
    std::optional<std::string> answer;
    const auto place = placeInBatch[i];
    if (place && *place < batch.answers.size()) {
      answer = batch.answers[*place];
    } else if (place && *place == batch.answers.size() && batch.failure) {
      throw *batch.failure;
    } else {
      platform::DocumentAnswers alone = document().Run({*step});
      if (alone.failure) throw *alone.failure;
      answer = alone.answers.at(0);
    }
    kPageSteps[i].meet(display, answer);
  };

  // Each step reads ActiveTab and its record anew: a nested display during DoEvents may have
  // changed them.
  std::vector<std::function<void()>> steps{
      [&] { RedrawTabStrip(); },
      [&] { c_.picMain.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraTop.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraLeft.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraBottom.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { s_.session.DoEvents(); },
      sendBatch,
  };
  for (std::size_t i = 0; i < kPageSteps.size(); ++i) {
    // The table is built where the first step that writes it stands.
    if (kPageSteps[i].needsTable && (i == 0 || !kPageSteps[i - 1].needsTable)) {
      steps.emplace_back([&] {
        if (buildFailure) throw *std::exchange(buildFailure, std::nullopt);
      });
    }
    steps.emplace_back([&pageStep, i] { pageStep(i); });
  }
  steps.emplace_back([&] { ShowFirstCategory(); });

  bool trapping = true;
  for (const auto& step : steps) {
    if (!trapping) {
      step();
      continue;
    }
    try {
      step();
    } catch (const RuntimeError& error) {
      if (error.Number() == errors::kObjectNotSet) {
        RecoverPage(error);
        return;
      }
      // Any other failure: give up trapping and go on with the next step.
      trapping = false;
    }
  }
  pane_.pageRecoveries = 0;
  pane_.lastPageFault.clear();
}

void frmMain::RecoverPage(const RuntimeError& error) {
  pane_.pageRecoveries = error.Detail() == pane_.lastPageFault ? pane_.pageRecoveries + 1 : 1;
  pane_.lastPageFault = error.Detail();
  if (pane_.pageRecoveries > CategoryPane::kMaxPageRecoveries) {
    // Reloading will not mend this page; say so once and wait for the user to try again.
    pane_.pageRecoveries = 0;
    pane_.lastPageFault.clear();
    // Without the selection mark the table is in place and answers clicks: the display goes on
    // to its list, and the user hears exactly what the page lacks.
    const bool shown = error.Detail() == kSelectionId;
    s_.session.ReportBrokenPage(PagePath(), error.Detail(), shown);
    if (shown) {
      ShowFirstCategory();
    } else {
      ListWhileThePageIsAway();
    }
    return;
  }
  c_.Timer1.SetTag("");
  c_.ieCategory.Navigate2(PagePath());
  ListWhileThePageIsAway();
}

void frmMain::ListWhileThePageIsAway() {
  // Whatever the page does, the list follows the application the user chose: while the page is
  // away it shows that application's first category, as the display would have. A folder that
  // cannot be listed empties the list without a word: the display after the reload says it.
  try {
    BuildCategoryTable(state_, state_.ActiveTab);
    if (!state_.List1.empty()) ShowCategory(state_.FirstCategory);
  } catch (const RuntimeError&) {
    c_.lvwTemplate.Clear();
    c_.lvwTemplate.SetIcons(nullptr);
    c_.imlTemplate.Clear();
  }
}

bool frmMain::tblCategory_onclick(const platform::ClickedElement& clicked) {
  // Clicks count only on the table the program holds. A click made on a table that a display
  // has replaced since is no click on the categories shown: the user's later choice, that
  // display, stands.
  if (!pane_.tblCategory) return false;
  if (clicked.table && *clicked.table != c_.ieCategory.TablesWritten()) return false;
  if (pane_.webDoc == nullptr) throw errors::ObjectNotSet("document");
  // The table's own id, "ItemClick", starts with a capital and never counts as a cell.
  if (!clicked.id.starts_with("item")) return false;
  // The cell's text becomes a folder name under the application's folder. A page can write any
  // text into a cell, so a name that would lead anywhere else names no category: the user hears
  // of it as of a missing folder, and the list stays as it was.
  if (!IsCategoryName(clicked.innerText)) {
    throw errors::PathNotFound(state_.TemplatesRoot + kPathSeparator + state_.ActiveRecord().Text +
                               kPathSeparator + clicked.innerText);
  }
  ShowCategory(clicked.innerText);
  return false;
}

}  // namespace quillmere
