// The separator the program joins paths with: the platform's own.
#pragma once

namespace quillmere {

#ifdef _WIN32
inline constexpr const char* kPathSeparator = "\\";
#else
inline constexpr const char* kPathSeparator = "/";
#endif

}  // namespace quillmere
