// Upper case for the comparisons where case must not matter: file extensions and names. Only
// ASCII letters change, whatever the locale, so the result is the same on every machine.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/runtime/Utf8.h"

namespace quillmere {

constexpr char UpperAscii(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

inline std::string UpperAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char ch) { return UpperAscii(ch); });
  return text;
}

// The bytes of a name as they are compared with case ignored, one at a time: ASCII letters in
// upper case. A name from an older Windows disc is in Big5, where the second byte of a Chinese
// character may have an ASCII letter's code (範 is BD 64, "\xBD" "d"): that byte belongs to the
// character and keeps its case, or two different characters would be taken for one. A name
// that is UTF-8 has no such byte, since every byte of a character past ASCII is above 0x7F.
class CaseFolded {
 public:
  explicit constexpr CaseFolded(std::string_view name) : name_(name), big5_(!IsUtf8(name)) {}

  constexpr bool Done() const { return at_ == name_.size(); }
  constexpr char Next() {
    const char ch = name_[at_++];
    if (secondByte_) {
      secondByte_ = false;
      return ch;
    }
    const auto byte = static_cast<unsigned char>(ch);
    secondByte_ = big5_ && byte >= 0x81 && byte <= 0xFE;
    return UpperAscii(ch);
  }

 private:
  std::string_view name_;
  std::size_t at_ = 0;
  bool big5_;
  bool secondByte_ = false;
};

// The name as it is compared with case ignored, for sorting by it.
inline std::string CaseFoldedName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (CaseFolded bytes(name); !bytes.Done();) folded.push_back(bytes.Next());
  return folded;
}

// The one comparison of the program's that ignores case.
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  CaseFolded x(a), y(b);
  while (!x.Done()) {
    if (x.Next() != y.Next()) return false;
  }
  return true;
}

}  // namespace quillmere
