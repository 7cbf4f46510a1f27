// The one-column table of categories that the category page shows. The page's scripts and the
// click handling rely on its ids and handler names, so the text is fixed to the character.
#include <string>

#include "core/categories/Categories.h"
#include "core/ports/Browser.h"

namespace quillmere {

std::string CategoryCellId(std::size_t index) {
  return std::string(kCategoryCellPrefix) + std::to_string(index + 1);
}

std::string BuildCategoryTable(const TabRecords& tabs, CategoryNames& names, Int16 tabIndex) {
  LoadCategories(tabs, names, tabIndex);
  std::string markup = "<table id='";
  markup += platform::kCategoryTableId;
  markup += "' style='cursor: hand;color=";
  markup += tabs.ActiveRecord().FontColor;
  markup += "' cellspacing=-1 onmouseover='DoOver()' onmouseout='DoOut()' onclick='DoClick()'>";
  const Int16 count = static_cast<int>(names.List1.size());
  const Int16 last = count - 1;
  for (Int16 i = 0; i <= last; i += 1) {
    const auto& name = names.List1[static_cast<std::size_t>(i.Value())];
    if (i == 0) names.FirstCategory = name;
    markup += "<tr><td id='";
    markup += CategoryCellId(static_cast<std::size_t>(i.Value()));
    markup += "' style='COLOR: #";
    markup += tabs.Tab(tabIndex).FontColor;
    markup += "'>";
    markup += name;
    markup += "</td></tr>";
  }
  markup += "</table>";
  return markup;
}

}  // namespace quillmere
