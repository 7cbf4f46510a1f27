#include "core/search/SearchForm.h"

#include "core/runtime/Utf8.h"

namespace quillmere {

namespace {

// U+FF01..U+FF5E are ASCII's ! to ~ in full width, in the same order, at EF BC 81..EF BD 9E;
// U+3000, the ideographic space (E3 80 80), is the space.
std::string HalfWidthLowerCase(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = [&](std::size_t offset) {
      return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0;
    };
    char ch = text[at];
    std::size_t length = 1;
    if (byte(0) == 0xEF && (byte(1) == 0xBC || byte(1) == 0xBD) && byte(2) >= 0x80 &&
        byte(2) <= 0xBF) {
      const unsigned code = 0xFF00u + ((byte(1) - 0xBCu) << 6) + (byte(2) - 0x80u);
      if (code >= 0xFF01 && code <= 0xFF5E) {
        ch = static_cast<char>(code - 0xFF01 + '!');
        length = 3;
      }
    } else if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {
      ch = ' ';
      length = 3;
    }
    if (length == 1 && (static_cast<unsigned char>(ch) >= 0x80)) {
      folded.push_back(ch);
    } else {
      folded.push_back(ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch);
    }
    at += length;
  }
  return folded;
}

}  // namespace

std::string SearchForm(std::string_view text, const platform::ChineseVariants& variants) {
  if (!IsUtf8(text)) return std::string(text);
  return variants.ToSimplified(HalfWidthLowerCase(text));
}

}  // namespace quillmere
