// Hosting the category table in the embedded browser: taking hold of the loaded page, showing
// an application in the window and the page, and turning a click on a cell into a category.
#include "core/categories/CategoryPane.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/runtime/Path.h"

namespace quillmere {

namespace {

// Written in front of every table; each display leaves one in the page.
constexpr const char* kTablePrefix = "<span style='display:none'>h</span>";
constexpr const char* kTableId = platform::kCategoryTableId;
constexpr const char* kSelectionId = "text1";

// Whether a name from the page can name a category folder: one plain path component.
bool IsCategoryName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Both separators, whatever the platform joins with, and the character no file name holds.
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

using Step = platform::DocumentStep;

// What a display's page steps are formed from, and what they change.
struct PageFacts {
  const TabRecords& state;
  const std::string& markup;     // the category table, once built
  const std::string& selection;  // the id of the cell to mark, or empty for none
  bool& tblCategory;
};

// One of a display's steps on the page, written once: the operation that goes to the page (in
// the display's one batch, or on its own where the batch did not reach it) and what its answer
// means. A step that forms no operation does not apply to this display.
struct PageStep {
  // Formed from the table's markup: built before the batch is sent, and met before these steps.
  bool needsTable;
  std::optional<Step> (*form)(const PageFacts& display);
  void (*meet)(PageFacts& display, const std::optional<std::string>& answer);
};

void NothingToMeet(PageFacts& /*display*/, const std::optional<std::string>& /*answer*/) {}

// The display's steps on the page, in their order; each reads the active record anew.
constexpr std::array kPageSteps{
    PageStep{false,
             [](const PageFacts& display) -> std::optional<Step> {
               return Step{Step::Kind::SetBodyStyle, "backgroundColor",
                           display.state.ActiveRecord().StyleColor};
             },
             NothingToMeet},
    PageStep{
        false,
        [](const PageFacts& display) -> std::optional<Step> {
          return Step{Step::Kind::SetBodyStyle, "color", display.state.ActiveRecord().FontColor};
        },
        NothingToMeet},
    // The table, and the hidden text in front of it, in place of the element that has its id.
    PageStep{true,
             [](const PageFacts& display) -> std::optional<Step> {
               return Step{Step::Kind::SetOuterHTML, kTableId, kTablePrefix + display.markup};
             },
             NothingToMeet},
    // The new table is the one whose clicks count.
    PageStep{true,
             [](const PageFacts&) -> std::optional<Step> {
               return Step{Step::Kind::TagNameOf, kTableId, {}};
             },
             [](PageFacts& display, const std::optional<std::string>& tagName) {
               if (!tagName) throw platform::Missing(platform::PageFault::Element(kTableId));
               display.tblCategory = *tagName == "TABLE";
             }},
    // The category shown is the selected one, where the table has rows.
    PageStep{true,
             [](const PageFacts& display) -> std::optional<Step> {
               if (display.selection.empty()) return std::nullopt;
               return Step{Step::Kind::SetValue, kSelectionId, display.selection};
             },
             NothingToMeet},
};

}  // namespace

void CategoryPane::Load() { ieCategory_.Navigate2(PagePath()); }

std::string CategoryPane::PagePath() const { return AppFolder_ + kPathSeparator + "left.htm"; }

platform::Document& CategoryPane::Document() const {
  if (webDoc_ == nullptr) throw platform::Missing(platform::PageFault::Document());
  return *webDoc_;
}

void CategoryPane::DownloadComplete() {
  // Every step is tried on its own: a step that fails is skipped without a message.
  try {
    webDoc_ = ieCategory_.GetDocument();
  } catch (const RuntimeError&) {
  }
  try {
    const auto tagName = Document().TagNameOf(kTableId);
    if (!tagName) {
      tblCategory_ = false;
    } else if (*tagName == "TABLE") {
      tblCategory_ = true;
    }
  } catch (const RuntimeError&) {
  }
  try {
    if (Timer1_.Tag().empty()) {
      Timer1_.SetTag("RunOnce");
      Timer1_.SetEnabled(true);
    }
  } catch (const RuntimeError&) {
  }
}

bool CategoryPane::MendsItself() const {
  // A page on its way arms a display when it arrives, and an armed display meets the gone page
  // and reloads it.
  return Timer1_.Tag().empty() || Timer1_.Enabled();
}

void CategoryPane::LoadCategories() { BuildCategoryTable(tabs_, names_, tabs_.ActiveTab); }

// The page steps go to the page in one batch, sent once the event pass is over; each step then
// meets its own answer, or its own failure, in its turn. A step the batch did not reach (it
// stopped at a failure, or was left out) talks to the page on its own.
void CategoryPane::Display::AddSteps(std::vector<std::function<void()>>& steps) {
  steps.emplace_back([this] { SendBatch(); });
  for (std::size_t i = 0; i < kPageSteps.size(); ++i) {
    // The table is built where the first step that writes it stands.
    if (kPageSteps[i].needsTable && (i == 0 || !kPageSteps[i - 1].needsTable)) {
      steps.emplace_back([this] {
        if (buildFailure_) throw *std::exchange(buildFailure_, std::nullopt);
      });
    }
    steps.emplace_back([this, i] { MeetStep(i); });
  }
}

void CategoryPane::Display::SendBatch() {
  // The table's markup is built ahead of the steps that write the colours, so that the whole
  // display is one message; when it cannot be built the batch ends before the steps that
  // need it and the failure is met in its turn.
  try {
    markup_ = BuildCategoryTable(pane_.tabs_, pane_.names_, pane_.tabs_.ActiveTab);
  } catch (const RuntimeError& error) {
    buildFailure_ = error;
  }
  const std::string selection = pane_.SelectedCell();
  const PageFacts display{pane_.tabs_, markup_, selection, pane_.tblCategory_};
  placeInBatch_.assign(kPageSteps.size(), std::nullopt);
  std::vector<platform::DocumentStep> steps;
  for (std::size_t i = 0; i < kPageSteps.size(); ++i) {
    if (kPageSteps[i].needsTable && buildFailure_) break;
    if (const auto step = kPageSteps[i].form(display)) {
      placeInBatch_[i] = steps.size();
      steps.push_back(*step);
    }
  }
  try {
    batch_ = pane_.Document().Run(steps);
  } catch (const RuntimeError& error) {
    batch_.failure = error;
  }
}

void CategoryPane::Display::MeetStep(std::size_t i) {
  const std::string selection = pane_.SelectedCell();
  PageFacts display{pane_.tabs_, markup_, selection, pane_.tblCategory_};
  const auto step = kPageSteps[i].form(display);
  if (!step) return;
  std::optional<std::string> answer;
  const auto place = i < placeInBatch_.size() ? placeInBatch_[i] : std::nullopt;
  if (place && *place < batch_.answers.size()) {
    answer = batch_.answers[*place];
  } else if (place && *place == batch_.answers.size() && batch_.failure) {
    throw *batch_.failure;
  } else {
    platform::DocumentAnswers alone = pane_.Document().Run({*step});
    if (alone.failure) throw *alone.failure;
    answer = alone.answers.at(0);
  }
  kPageSteps[i].meet(display, answer);
}

void CategoryPane::ApplicationChosen() {
  pageRecoveries_ = 0;
  chosen_.reset();
  firstTableOfApplication_ = ieCategory_.TablesWritten() + 1;
}

const std::string& CategoryPane::CategoryShown() const {
  if (chosen_ && std::ranges::find(names_.List1, *chosen_) != names_.List1.end()) return *chosen_;
  return names_.FirstCategory;
}

std::string CategoryPane::SelectedCell() const {
  const auto row = std::ranges::find(names_.List1, CategoryShown());
  if (row == names_.List1.end()) return {};
  return CategoryCellId(static_cast<std::size_t>(row - names_.List1.begin()));
}

void CategoryPane::DisplayDone() {
  pageRecoveries_ = 0;
  lastPageFault_.reset();
}

bool CategoryPane::Recover(const platform::PageFault& fault) {
  pageRecoveries_ = fault == lastPageFault_ ? pageRecoveries_ + 1 : 1;
  lastPageFault_ = fault;
  if (pageRecoveries_ > kMaxPageRecoveries) {
    // Reloading will not mend this page; say so once and wait for the user to try again.
    pageRecoveries_ = 0;
    lastPageFault_.reset();
    // Without the selection mark the table is in place and answers clicks: the display goes on
    // to its list, and the user hears exactly what the page lacks.
    const bool shown = fault == platform::PageFault::Element(kSelectionId);
    session_.ReportBrokenPage(PagePath(), fault, shown);
    return shown;
  }
  Timer1_.SetTag("");
  ieCategory_.Navigate2(PagePath());
  return false;
}

std::optional<std::string> CategoryPane::ClickedCategory(
    const platform::ClickedElement& clicked) const {
  // Clicks count only on the table the program holds. A click made on a table that the display
  // of a later press on a tab has replaced is no click on the categories shown: the user's later
  // choice, that display, stands. A table of the same application replaced since (the page came
  // back after its renderer ended) held the same categories: the click is the user's last
  // choice.
  if (!tblCategory_) return std::nullopt;
  if (!OnTableShown(clicked) && *clicked.table < firstTableOfApplication_) return std::nullopt;
  Document();  // raises when no page is held
  // The table's own id, "ItemClick", starts with a capital and never counts as a cell.
  if (!clicked.id.starts_with(kCategoryCellPrefix)) return std::nullopt;
  // The cell's text becomes a folder name under the application's folder. A page can write any
  // text into a cell, so a name that would lead anywhere else names no category: the user hears
  // of it as of a missing folder, and the list stays as it was.
  if (!IsCategoryName(clicked.innerText)) {
    throw errors::PathNotFound(TemplatesRoot_ + kPathSeparator + tabs_.ActiveRecord().Text +
                               kPathSeparator + clicked.innerText);
  }
  return clicked.innerText;
}

bool CategoryPane::OnTableShown(const platform::ClickedElement& clicked) const {
  return !clicked.table || *clicked.table == ieCategory_.TablesWritten();
}

}  // namespace quillmere
