#include "core/templates/FileNames.h"

#include "core/runtime/Checked.h"

namespace quillmere {

namespace {

// The position of the last dot, 1-based, 0 when there is none. Names too long for a 16-bit
// position are outside what the program handles: they raise the overflow error.
Int16 LastDot(const std::string& name) {
  const auto found = name.rfind('.');
  return found == std::string::npos ? Int16(0) : Int16(found + 1);
}

}  // namespace

NameParts SplitName(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

std::string ExtensionOf(const std::string& name) {
  LastDot(name);
  return std::string(SplitName(name).extension);
}

std::string BaseNameOf(const std::string& name) {
  LastDot(name);
  return std::string(SplitName(name).base);
}

}  // namespace quillmere
