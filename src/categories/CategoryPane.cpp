// Hosting the category table in the embedded browser: taking hold of the loaded page, showing
// an application in the window and the page, and turning a click on a cell into a category.
#include <array>
#include <functional>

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
  using Step = platform::DocumentStep;
  std::string markup;
  // The page steps go to the page in one batch, sent once the event pass is over; each step
  // below then meets its own answer, or its own failure, in its turn. A step the batch did not
  // reach (it stopped at a failure, or was left out) talks to the page on its own.
  platform::DocumentAnswers batch;
  std::size_t nextAnswer = 0;
  const auto pageStep = [&](const Step& step) -> std::optional<std::string> {
    const std::size_t index = nextAnswer++;
    if (index < batch.answers.size()) return batch.answers[index];
    if (index == batch.answers.size() && batch.failure) throw *batch.failure;
    platform::DocumentAnswers alone = document().Run({step});
    if (alone.failure) throw *alone.failure;
    return alone.answers.at(0);
  };
  std::optional<RuntimeError> buildFailure;
  const auto sendBatch = [&] {
    const clsAppTab& record = state_.ActiveRecord();
    std::vector<Step> steps{{Step::Kind::SetBodyStyle, "backgroundColor", record.StyleColor},
                            {Step::Kind::SetBodyStyle, "color", record.FontColor}};
    // The table's markup is built ahead of the steps that write the colours, so that the whole
    // display is one message; when it cannot be built the batch ends with the colours and the
    // failure is met at its own step.
    try {
      markup = BuildCategoryTable(state_, state_.ActiveTab);
    } catch (const RuntimeError& error) {
      buildFailure = error;
    }
    if (!buildFailure) {
      steps.push_back({Step::Kind::SetOuterHTML, kTableId, kTablePrefix + markup});
      steps.push_back({Step::Kind::TagNameOf, kTableId, {}});
      if (markup.find("item1") != std::string::npos) {
        steps.push_back({Step::Kind::SetValue, kSelectionId, "item1"});
      }
    }
    try {
      batch = document().Run(steps);
    } catch (const RuntimeError& error) {
      batch.failure = error;
    }
  };
  // Each step reads ActiveTab and its record anew: a nested display during DoEvents may have
  // changed them.
  const std::array<std::function<void()>, 13> steps{{
      [&] { RedrawTabStrip(); },
      [&] { c_.picMain.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraTop.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraLeft.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraBottom.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { s_.session.DoEvents(); },
      [&] {
        sendBatch();
        pageStep({Step::Kind::SetBodyStyle, "backgroundColor", state_.ActiveRecord().StyleColor});
      },
      [&] {
        pageStep({Step::Kind::SetBodyStyle, "color", state_.ActiveRecord().FontColor});
      },
      [&] {
        if (buildFailure) {
          const RuntimeError failure = *buildFailure;
          buildFailure.reset();
          markup.clear();
          throw failure;
        }
      },
      [&] {
        pageStep({Step::Kind::SetOuterHTML, kTableId, kTablePrefix + markup});
      },
      [&] {
        const auto tagName = pageStep({Step::Kind::TagNameOf, kTableId, {}});
        if (!tagName) throw errors::ObjectNotSet(kTableId);
        pane_.tblCategory = *tagName == "TABLE";
      },
      [&] {
        if (markup.find("item1") != std::string::npos) {
          pageStep({Step::Kind::SetValue, kSelectionId, "item1"});
        }
      },
      [&] { ShowFirstCategory(); },
  }};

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
  // Clicks count only on the table the program holds.
  if (!pane_.tblCategory) return false;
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
