// The category pane: the embedded page that shows the active application's categories. It keeps
// its hold on the loaded page and its table, and how often in a row the page has been reloaded
// for the same missing object; it writes each display into the page and turns a click on a
// cell into a category name.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/categories/Categories.h"
#include "core/ports/Browser.h"
#include "core/ports/PageFault.h"
#include "core/ports/Session.h"
#include "core/ports/Timer.h"
#include "core/runtime/RuntimeError.h"

namespace quillmere {

class CategoryPane {
 public:
  // A page that fails the same way this many reloads in a row is broken, not merely unready.
  static constexpr int kMaxPageRecoveries = 3;

  CategoryPane(platform::Browser& ieCategory, platform::Timer& Timer1, platform::Session& session,
               const TabRecords& tabs, CategoryNames& names, const std::string& AppFolder,
               const std::string& TemplatesRoot)
      : ieCategory_(ieCategory),
        Timer1_(Timer1),
        session_(session),
        tabs_(tabs),
        names_(names),
        AppFolder_(AppFolder),
        TemplatesRoot_(TemplatesRoot) {}

  // Asks for the category page.
  void Load();
  // Takes hold of the page that has loaded, and arms the first display.
  void DownloadComplete();
  // Whether a page on its way, or an armed display, will mend a page that has gone.
  bool MendsItself() const;

  // One display of the active application on the page, made of steps run one at a time by
  // the caller; it lives as long as its steps do.
  class Display {
   public:
    explicit Display(CategoryPane& pane) : pane_(pane) {}
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    // Appends the display's steps on the page: the batch that goes to the page, and each page
    // step meeting its answer in turn.
    void AddSteps(std::vector<std::function<void()>>& steps);

   private:
    void SendBatch();
    void MeetStep(std::size_t i);

    CategoryPane& pane_;
    std::string markup_;
    std::optional<RuntimeError> buildFailure_;
    platform::DocumentAnswers batch_;
    // Where each page step stands in the batch, if it went in it.
    std::vector<std::optional<std::size_t>> placeInBatch_;
  };
  // A display that went through: the page is sound.
  void DisplayDone();
  // The page lacked an object: reloads it, or, when reloading has not mended it, says so once.
  // Returns whether the table stands on the page even so.
  bool Recover(const platform::PageFault& fault);
  // The user pressed an application's tab: a page given up on earlier gets its reloads back, and
  // the application is shown from its first category.
  void ApplicationChosen();
  // The user chose this category of the application shown, and the list shows it.
  void CategoryChosen(const std::string& name) { chosen_ = name; }
  // The category the user chose last, where one was chosen since the tab was pressed.
  const std::optional<std::string>& Chosen() const { return chosen_; }
  // A choice whose folder could not be listed is none: the one before it stands again, unless
  // another was made since.
  void ChoiceUnlisted(const std::string& name, std::optional<std::string> before) {
    if (chosen_ == name) chosen_ = std::move(before);
  }
  // The category a display shows and marks: the one the user chose last in the application
  // shown, or its first where none was chosen since its tab was pressed. A page that comes back
  // after its renderer ended so shows what the user left it showing.
  const std::string& CategoryShown() const;
  // Reloads the category list of the active application (and its first category).
  void LoadCategories();

  // The category a click on the page chose, if it counts. Raises "Path not found" for a cell
  // whose text names no category folder.
  std::optional<std::string> ClickedCategory(const platform::ClickedElement& clicked) const;
  // Whether a click was made on the table the page shows now, rather than on one that a display
  // of the same application has replaced since (the page came back after its renderer ended).
  bool OnTableShown(const platform::ClickedElement& clicked) const;

 private:
  std::string PagePath() const;
  // The id of the cell of the category shown, or empty when the table has none.
  std::string SelectedCell() const;
  platform::Document& Document() const;

  platform::Browser& ieCategory_;
  platform::Timer& Timer1_;
  platform::Session& session_;
  const TabRecords& tabs_;
  CategoryNames& names_;
  const std::string& AppFolder_;
  const std::string& TemplatesRoot_;

  // Whether the table of the page is held; its clicks are received only then.
  bool tblCategory_ = false;
  platform::Document* webDoc_ = nullptr;
  // Page recoveries in a row that ended in the same missing object, and which one it was.
  int pageRecoveries_ = 0;
  std::optional<platform::PageFault> lastPageFault_;
  // The category the user chose last in the application shown, if any since its tab was pressed.
  std::optional<std::string> chosen_;
  // The first table a display of the application shown wrote, by the browser's count: a click on
  // it or on any table after it chose among the same categories.
  int firstTableOfApplication_ = 1;
};

}  // namespace quillmere
