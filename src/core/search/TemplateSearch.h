// Finding templates by name across the whole collection: the find bar's search. Opening it
// starts reading every category of the catalogue off the window's thread; each query shows the
// templates whose captions contain it in the template list, in the catalogue's order, as the
// categories answer. The names read are dropped when the search ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ports/Background.h"
#include "core/ports/ChineseVariants.h"
#include "core/ports/FindBar.h"
#include "core/search/SearchResults.h"
#include "core/search/SearchedCategory.h"
#include "core/templates/Previews.h"
#include "core/templates/TemplateList.h"

namespace quillmere {

class TemplateSearch {
 public:
  struct Controls {
    platform::FindBar& bar;
    platform::ListView& lvwTemplate;
    platform::ImageList& imlTemplate;
    const platform::ImageList& imlTopButton;
  };
  // Reads and shows with the list's services; matches names in variants.
  TemplateSearch(Controls controls, TemplateList::Services services,
                 const platform::ChineseVariants& variants, TemplateList& list,
                 const std::string& TemplatesRoot);

  // Shows the bar; the first time, starts reading the collection.
  void Open();
  // Shows the templates whose captions contain query. Returns false for an empty query, which
  // shows nothing: the list is then the category's again.
  bool Find(const std::string& query);
  // Hides the bar and drops every name read. Returns whether the list showed results, which
  // the category's own display must then replace.
  bool End();

  bool Active() const { return active_; }
  // Whether the list shows this search's results (or that it found none).
  bool ShowsResults() const { return active_ && !queryForm_.empty(); }
  // The key of the only result, where exactly one is shown.
  std::optional<std::string> OnlyResult() const;

 private:
  struct Category {
    std::string application;  // the application's folder, with the separator
    clsAppTab app;
    std::string category;
    std::shared_ptr<const SearchResults::Place> found;  // once read
    std::vector<std::string> forms;                     // of found's rows
  };

  void Read(std::size_t slot);
  void Show();

  Controls c_;
  ListedPreviews previews_;
  // The list's services, with previews_ for its pictures.
  TemplateList::Services s_;
  const platform::ChineseVariants& variants_;
  TemplateList& list_;
  const std::string& TemplatesRoot_;
  bool active_ = false;
  // Told apart so that answers for an ended search are dropped.
  std::uint64_t generation_ = 0;
  std::vector<Category> categories_;
  std::size_t unanswered_ = 0;
  std::string query_;
  std::string queryForm_;
  std::shared_ptr<const SearchResults> shown_;
};

}  // namespace quillmere
