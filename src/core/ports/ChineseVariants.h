// Chinese written in its two variants: the same name may be typed in Simplified characters and
// stored in Traditional ones, or the other way round.
#pragma once

#include <string>

namespace quillmere::platform {

class ChineseVariants {
 public:
  virtual ~ChineseVariants() = default;
  // The UTF-8 text with its Traditional characters written in their Simplified forms, so that
  // both spellings of a name come out the same (the Simplified form is the one that many
  // Traditional characters share). Asked from reading threads, several at once. This default
  // knows no variants and converts nothing.
  virtual std::string ToSimplified(const std::string& text) const { return text; }
};

}  // namespace quillmere::platform
