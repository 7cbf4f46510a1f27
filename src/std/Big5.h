// Converting names between Big5, as older Windows discs write them, and UTF-8.
#pragma once

#include <optional>
#include <string>

namespace quillmere::platform {

// The UTF-8 text of Big5 bytes; nothing for bytes that are not Big5, or where the system has
// no converter.
std::optional<std::string> Big5ToUtf8(const std::string& bytes);
// The Big5 bytes of UTF-8 text; nothing for text with a character Big5 lacks.
std::optional<std::string> Utf8ToBig5(const std::string& text);

}  // namespace quillmere::platform
