// The built-in category catalogue and the markup of the category table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/tabs/TabStrip.h"

namespace quillmere {

// The categories of the application being shown: the part of the program's state that the
// category pane keeps.
struct CategoryNames {
  std::string FirstCategory;
  // The category names of the application being shown, in order.
  std::vector<std::string> List1;
};

// Replaces List1 with the categories of the application at AppTabs(tabIndex), in catalogue
// order; an application the catalogue does not know gets none.
void LoadCategories(const TabRecords& tabs, CategoryNames& names, Int16 tabIndex);

// The id of the table's cell for the category at this place of List1 (from 0): the cells' ids
// are this prefix and the row's number from 1.
inline constexpr std::string_view kCategoryCellPrefix = "item";
std::string CategoryCellId(std::size_t index);

// Reloads the category list for AppTabs(tabIndex) and returns the markup of its table; records
// the first category in FirstCategory when there is one.
std::string BuildCategoryTable(const TabRecords& tabs, CategoryNames& names, Int16 tabIndex);

}  // namespace quillmere
