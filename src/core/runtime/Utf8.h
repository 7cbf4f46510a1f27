// Whether bytes are well-formed UTF-8: the program's strings are, but names on disk need not be.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillmere {

// True for bytes that are UTF-8 as Unicode defines it: no overlong forms, no surrogates, nothing
// past U+10FFFF, no sequence cut off.
constexpr bool IsUtf8(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    int follow = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
      ++at;
      continue;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
      return false;
    }
    if (bytes.size() - at <= static_cast<std::size_t>(follow)) return false;
    for (int i = 1; i <= follow; ++i) {
      const auto next = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
      if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
    }
    at += static_cast<std::size_t>(follow) + 1;
  }
  return true;
}

}  // namespace quillmere
