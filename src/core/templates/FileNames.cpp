#include "core/templates/FileNames.h"

#include "core/runtime/Checked.h"

namespace quillmere {

namespace {

// The position of the last dot, 1-based, 0 when there is none. Names too long for a 16-bit
// position are outside what the program handles.
Int16 LastDot(const std::string& name) {
  const auto found = name.rfind('.');
  return found == std::string::npos ? Int16(0) : Int16(found + 1);
}

}  // namespace

std::string ExtensionOf(const std::string& name) {
  const Int16 dot = LastDot(name);
  return dot == 0 ? std::string() : name.substr(static_cast<std::size_t>(dot.Value()));
}

std::string BaseNameOf(const std::string& name) {
  const Int16 dot = LastDot(name);
  return dot == 0 ? name : name.substr(0, static_cast<std::size_t>(dot.Value() - 1));
}

}  // namespace quillmere
