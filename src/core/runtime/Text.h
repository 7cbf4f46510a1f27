// Upper case for the comparisons where case must not matter: file extensions and names. Only
// ASCII letters change, whatever the locale, so the result is the same on every machine.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace quillmere {

constexpr char UpperAscii(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

inline std::string UpperAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char ch) { return UpperAscii(ch); });
  return text;
}

// The one comparison of the program's that ignores case.
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperAscii(x) == UpperAscii(y);
         });
}

}  // namespace quillmere
