/*
 * Reads one category along the same path as its own display, then gives every caption its search
 * form, so a query needs no further reading.
 */
#include "core/search/SearchedCategory.h"

#include "core/search/SearchForm.h"
#include "core/templates/CategoryReading.h"

namespace quillmere {

SearchedCategory ReadSearchedCategory(const TemplateList::Services& services,
                                      const platform::ChineseVariants& variants,
                                      const std::string& application, const clsAppTab& app,
                                      const std::string& category,
                                      platform::PicturePtr defaultIcon) {
  SearchedCategory found;
  // The same reading as the category's own display: the listing, its Big5 name, its templates.
  found.rows = ReadCategory(services, app, application, category);
  found.rows->SetDefaultIcon(std::move(defaultIcon));
  const TemplateRows& rows = *found.rows;
  // Forms are pushed in row order, so forms[i] is always the form of row i, which is the pairing
  // Show relies on.
  found.forms.reserve(rows.Size());
  for (std::size_t row = 0; row < rows.Size(); ++row)
    found.forms.push_back(SearchForm(rows.Text(row), variants));
  return found;
}

}  // namespace quillmere
