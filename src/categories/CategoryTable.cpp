// The one-column table of categories that the category page shows. The page's scripts and the
// click handling rely on its ids and handler names, so the text is fixed to the character.
#include <string>

#include "categories/Categories.h"

namespace quillmere {

std::string BuildCategoryTable(ProgramState& state, Int16 tabIndex) {
  LoadCategories(state, tabIndex);
  std::string markup = "<table id='ItemClick' style='cursor: hand;color=";
  markup += state.ActiveRecord().FontColor;
  markup += "' cellspacing=-1 onmouseover='DoOver()' onmouseout='DoOut()' onclick='DoClick()'>";
  const Int16 count = static_cast<int>(state.List1.size());
  const Int16 last = count - 1;
  for (Int16 i = 0; i <= last; i += 1) {
    const auto& name = state.List1[static_cast<std::size_t>(i.Value())];
    if (i == 0) state.FirstCategory = name;
    markup += "<tr><td id='item";
    markup += std::to_string((i + 1).Value());
    markup += "' style='COLOR: #";
    markup += state.Tab(tabIndex).FontColor;
    markup += "'>";
    markup += name;
    markup += "</td></tr>";
  }
  markup += "</table>";
  return markup;
}

}  // namespace quillmere
