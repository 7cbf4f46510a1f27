// The image key of a template: its name without its dot, the extension in upper case
// ("報價單DOT" for 報價單.dot), which is also the name of its preview bitmap before ".BMP".
#pragma once

#include <string>
#include <string_view>

#include "core/runtime/Text.h"
#include "core/templates/FileNames.h"

namespace quillmere {

// Read character by character, so that an index of keys hashes and compares them without copies.
class ImageKeyOf {
 public:
  explicit ImageKeyOf(std::string_view name) : parts_(SplitName(name)) {}
  std::size_t Size() const { return parts_.base.size() + parts_.extension.size(); }
  char operator[](std::size_t at) const {
    return at < parts_.base.size() ? parts_.base[at]
                                   : UpperAscii(parts_.extension[at - parts_.base.size()]);
  }
  std::string String() const {
    std::string key(parts_.base);
    for (const char ch : parts_.extension) key.push_back(UpperAscii(ch));
    return key;
  }

 private:
  NameParts parts_;
};

}  // namespace quillmere
