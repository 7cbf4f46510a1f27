// One category of the catalogue as the search reads it: every template of the application in
// the category's folder, with each caption's search form. Read off the window's thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ports/ChineseVariants.h"
#include "core/tabs/clsAppTab.h"
#include "core/templates/TemplateRows.h"

namespace quillmere {

struct SearchedCategory {
  // The category's templates in listing order, with their captions and previews made as in the
  // category's own list.
  std::shared_ptr<TemplateRows> rows;
  // The search form of each row's caption.
  std::vector<std::string> forms;
};

// Reads the category folder application/category (an application's folder under the
// collection, ending in the separator) for the templates of app. Raises "Path not found" (76)
// where the folder is missing, under its name or its Big5 name. Uses only what may be used from
// any thread: the file system's reading and the variants.
SearchedCategory ReadSearchedCategory(const TemplateList::Services& services,
                                      const platform::ChineseVariants& variants,
                                      const std::string& application, const clsAppTab& app,
                                      const std::string& category,
                                      platform::PicturePtr defaultIcon);

}  // namespace quillmere
