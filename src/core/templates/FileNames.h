// Splitting a file name at its last dot.
#pragma once

#include <string>

namespace quillmere {

// Everything after the last ".", or empty when there is none.
std::string ExtensionOf(const std::string& name);
// Everything before the last ".", or the whole name when there is none.
std::string BaseNameOf(const std::string& name);

}  // namespace quillmere
