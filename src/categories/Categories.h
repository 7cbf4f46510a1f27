// The built-in category catalogue and the markup of the category table.
#pragma once

#include <string>

#include "app/ProgramState.h"

namespace quillmere {

// Replaces List1 with the categories of the application at AppTabs(tabIndex), in catalogue
// order; an application the catalogue does not know gets none.
void LoadCategories(ProgramState& state, Int16 tabIndex);

// Reloads the category list for AppTabs(tabIndex) and returns the markup of its table; records
// the first category in FirstCategory when there is one.
std::string BuildCategoryTable(ProgramState& state, Int16 tabIndex);

}  // namespace quillmere
