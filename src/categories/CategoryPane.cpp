// Hosting the category table in the embedded browser: taking hold of the loaded page, showing
// an application in the window and the page, and turning a click on a cell into a category.
#include <array>
#include <functional>

#include "app/frmMain.h"
#include "categories/Categories.h"

namespace quillmere {

namespace {

// Written in front of every table; each display leaves one in the page.
constexpr const char* kTablePrefix = "<span style='display:none'>h</span>";
constexpr const char* kTableId = "ItemClick";
constexpr const char* kSelectionId = "text1";
// A page that fails the same way this many reloads in a row is broken, not merely unready.
constexpr int kMaxPageRecoveries = 3;

}  // namespace

void frmMain::ieCategory_DownloadComplete() {
  // Every step is tried on its own: a step that fails is skipped without a message.
  try {
    webDoc_ = c_.ieCategory.GetDocument();
  } catch (const RuntimeError&) {
  }
  try {
    if (webDoc_ == nullptr) throw errors::ObjectNotSet("document");
    const auto tagName = webDoc_->TagNameOf(kTableId);
    if (!tagName) {
      tblCategory_ = false;
    } else if (*tagName == "TABLE") {
      tblCategory_ = true;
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

void frmMain::ShowApplication() {
  const auto document = [this]() -> platform::Document& {
    if (webDoc_ == nullptr) throw errors::ObjectNotSet("document");
    return *webDoc_;
  };
  std::string markup;
  // Each step reads ActiveTab and its record anew: a nested display during DoEvents may have
  // changed them.
  const std::array<std::function<void()>, 13> steps{{
      [&] { RedrawTabStrip(); },
      [&] { c_.picMain.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraTop.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraLeft.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { c_.fraBottom.SetBackColor(state_.ActiveRecord().BackColor); },
      [&] { s_.session.DoEvents(); },
      [&] { document().SetBodyStyle("backgroundColor", state_.ActiveRecord().StyleColor); },
      [&] { document().SetBodyStyle("color", state_.ActiveRecord().FontColor); },
      [&] { markup = BuildCategoryTable(state_, state_.ActiveTab); },
      [&] { document().SetOuterHTML(kTableId, kTablePrefix + markup); },
      [&] {
        const auto tagName = document().TagNameOf(kTableId);
        if (!tagName) throw errors::ObjectNotSet(kTableId);
        tblCategory_ = *tagName == "TABLE";
      },
      [&] {
        if (markup.find("item1") != std::string::npos) document().SetValue(kSelectionId, "item1");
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
  pageRecoveries_ = 0;
  lastPageFault_.clear();
}

void frmMain::RecoverPage(const RuntimeError& error) {
  pageRecoveries_ = error.Detail() == lastPageFault_ ? pageRecoveries_ + 1 : 1;
  lastPageFault_ = error.Detail();
  if (pageRecoveries_ > kMaxPageRecoveries) {
    // Reloading will not mend this page; say so once and wait for the user to try again.
    pageRecoveries_ = 0;
    lastPageFault_.clear();
    // Without the selection mark the table is in place and answers clicks: the display goes on
    // to its list, and the user hears exactly what the page lacks.
    const bool shown = error.Detail() == kSelectionId;
    s_.session.ReportBrokenPage(PagePath(), error.Detail(), shown);
    if (shown) ShowFirstCategory();
    return;
  }
  c_.Timer1.SetTag("");
  c_.ieCategory.Navigate2(PagePath());
}

bool frmMain::tblCategory_onclick(const platform::ClickedElement& clicked) {
  // Clicks count only on the table the program holds.
  if (!tblCategory_) return false;
  if (webDoc_ == nullptr) throw errors::ObjectNotSet("document");
  // The table's own id, "ItemClick", starts with a capital and never counts as a cell.
  if (clicked.id.starts_with("item")) ShowCategory(clicked.innerText);
  return false;
}

}  // namespace quillmere
