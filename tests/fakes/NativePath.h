// Paths as the tests write them, with '/', and as the program writes them on the platform it
// runs on. The separator is written here apart from the program's own, so that a wrong one in
// the program fails the tests rather than being followed by them.
#pragma once

#include <algorithm>
#include <string>

namespace quillmere::test {

#ifdef _WIN32
inline constexpr char kNativeSeparator = '\\';
#else
inline constexpr char kNativeSeparator = '/';
#endif

// `path`, written with '/', with the platform's separator in their place.
inline std::string Native(std::string path) {
  std::replace(path.begin(), path.end(), '/', kNativeSeparator);
  return path;
}

}  // namespace quillmere::test
