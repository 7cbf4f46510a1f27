// Splitting a file name at its last dot.
#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// Everything after the last ".", or empty when there is none.
std::string ExtensionOf(const std::string& name);
// Everything before the last ".", or the whole name when there is none.
std::string BaseNameOf(const std::string& name);

// The same split, as views into the name, for the listing's hot paths: the part before the last
// "." (the whole name, without one) and the part after it (empty, without one).
struct NameParts {
  std::string_view base;
  std::string_view extension;
};
NameParts SplitName(std::string_view name);

}  // namespace quillmere
