// What a template's caption and a typed query are compared in: a caption matches a query when
// its search form contains the query's.
#pragma once

#include <string>
#include <string_view>

#include "core/ports/ChineseVariants.h"

namespace quillmere {

// The text with full-width ASCII (ＡＢＣ１, the ideographic space) in its half-width forms, ASCII
// letters in lower case, and Traditional characters in their Simplified forms. Bytes that are
// not UTF-8 (a name no encoding could show) are left as they are, to be found byte for byte.
std::string SearchForm(std::string_view text, const platform::ChineseVariants& variants);

// Whether a caption's search form contains a query's: both UTF-8, so a match always starts on a
// whole character.
inline bool ContainsQuery(std::string_view captionForm, std::string_view queryForm) {
  return captionForm.find(queryForm) != std::string_view::npos;
}

}  // namespace quillmere
