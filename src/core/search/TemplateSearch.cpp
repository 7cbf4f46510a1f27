#include "core/search/TemplateSearch.h"

#include <algorithm>

#include "core/runtime/Path.h"
#include "core/search/SearchForm.h"
#include "core/tabs/Applications.h"

namespace quillmere {

namespace {

// The image list's key of an application's picture among results: templates of several
// applications show side by side.
std::string DefaultIconKey(const std::string& application) {
  return std::string(kDefaultIcon).append("|").append(application);
}

}  // namespace

TemplateSearch::TemplateSearch(Controls controls, TemplateList::Services services,
                               const platform::ChineseVariants& variants, TemplateList& list,
                               const std::string& TemplatesRoot)
    : c_(controls),
      previews_(services.pictures),
      s_{services.files, previews_, services.shell, services.session, services.background},
      variants_(variants),
      list_(list),
      TemplatesRoot_(TemplatesRoot) {}

void TemplateSearch::Open() {
  c_.bar.Show();
  if (active_) return;
  active_ = true;
  ++generation_;
  for (const Application& application : KnownApplications()) {
    if (application.categories.size() == 0) continue;
    clsAppTab app;
    app.Initial(std::string(application.name));
    const std::string folder =
        TemplatesRoot_ + kPathSeparator + std::string(application.name) + kPathSeparator;
    for (std::string_view category : application.categories)
      categories_.push_back({folder, app, std::string(category), nullptr, {}});
  }
  unanswered_ = categories_.size();
  for (std::size_t slot = 0; slot < categories_.size(); ++slot) Read(slot);
}

void TemplateSearch::Read(std::size_t slot) {
  const Category& category = categories_[slot];
  auto place = std::make_shared<SearchResults::Place>();
  place->name = category.app.Text + " \u203A " + category.category;
  place->prefix = std::to_string(slot) + "|";
  place->defaultIconKey = DefaultIconKey(category.app.Text);
  const platform::PicturePtr defaultIcon = c_.imlTopButton.Item(category.app.DefaultIcon);
  auto forms = std::make_shared<std::vector<std::string>>();
  const TemplateList::Services rowServices = s_;
  const platform::ChineseVariants& variants = variants_;
  platform::BackgroundJob job;
  job.work = [rowServices, &variants, place, forms, folder = category.application,
              app = category.app, name = category.category, defaultIcon] {
    // A category whose folder cannot be read is left out, without a word: its own
    // display says what is wrong with it.
    try {
      SearchedCategory found =
          ReadSearchedCategory(rowServices, variants, folder, app, name, defaultIcon);
      place->rows = std::move(found.rows);
      *forms = std::move(found.forms);
    } catch (const RuntimeError&) {
    }
  };
  job.done = [this, generation = generation_, slot, place, forms] {
    if (generation != generation_) return;
    --unanswered_;
    if (place->rows) {
      categories_[slot].forms = std::move(*forms);
      categories_[slot].found = place;
    }
    // A category with no result leaves the results as they are, unless it was the last to
    // answer and nothing was found.
    if (queryForm_.empty()) return;
    const bool found = std::ranges::any_of(
        categories_[slot].forms,
        [this](const std::string& form) { return ContainsQuery(form, queryForm_); });
    if (found || (unanswered_ == 0 && shown_ && shown_->Size() == 0)) Show();
  };
  s_.background.Start(std::move(job));
}

bool TemplateSearch::Find(const std::string& query) {
  if (!active_) return false;
  query_ = query;
  queryForm_ = SearchForm(query, variants_);
  if (queryForm_.empty()) {
    shown_.reset();
    c_.bar.ShowCount(std::nullopt);
    return false;
  }
  Show();
  return true;
}

void TemplateSearch::Show() {
  auto results = std::make_shared<SearchResults>();
  for (const Category& category : categories_) {
    if (!category.found) continue;
    for (std::size_t row = 0; row < category.forms.size(); ++row) {
      if (ContainsQuery(category.forms[row], queryForm_)) results->Add(category.found, row);
    }
  }
  list_.Empty();
  // Every application's picture, under a key of its own: results of several applications show
  // side by side.
  for (const Category& category : categories_) {
    const std::string key = DefaultIconKey(category.app.Text);
    if (!c_.imlTemplate.Contains(key))
      c_.imlTemplate.Add(key, c_.imlTopButton.Item(category.app.DefaultIcon));
  }
  c_.lvwTemplate.SetIcons(&c_.imlTemplate);
  // Nothing found is said once every category has answered: until then, more may come.
  if (results->Size() == 0 && unanswered_ == 0)
    c_.lvwTemplate.SetNoticeAbout(platform::ListNotice::kNoResults, query_);
  c_.imlTemplate.AddFrom(results);
  c_.lvwTemplate.AddItems(results);
  c_.bar.ShowCount(results->Size());
  shown_ = std::move(results);
}

bool TemplateSearch::End() {
  if (!active_) return false;
  const bool showed = ShowsResults();
  active_ = false;
  ++generation_;
  c_.bar.Hide();
  c_.bar.ShowCount(std::nullopt);
  // The names go with the search; the list lets go of the results it shows when it is filled
  // again.
  std::vector<Category>().swap(categories_);
  unanswered_ = 0;
  query_.clear();
  queryForm_.clear();
  shown_.reset();
  return showed;
}

std::optional<std::string> TemplateSearch::OnlyResult() const {
  if (!ShowsResults() || !shown_ || shown_->Size() != 1) return std::nullopt;
  return std::string(shown_->Key(0));
}

}  // namespace quillmere
