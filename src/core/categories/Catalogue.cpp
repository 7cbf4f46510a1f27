// Every application's template categories, in display order, as the table of applications
// holds them. Each name is also the name of the category's folder under the application's
// folder.
#include "core/categories/Categories.h"
#include "core/tabs/Applications.h"

namespace quillmere {

void LoadCategories(const TabRecords& tabs, CategoryNames& names, Int16 tabIndex) {
  names.List1.clear();
  const Application* app = FindApplication(tabs.Tab(tabIndex).Text);
  if (app == nullptr) return;
  for (std::string_view category : app->categories) names.List1.emplace_back(category);
}

}  // namespace quillmere
