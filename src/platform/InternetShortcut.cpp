/*
 * Reads the web address out of an internet shortcut's text. The first URL key inside an
 * [InternetShortcut] section is taken, and it is kept only if it is an http or https address with
 * a host and no control characters or spaces. IsUtf8 tells the caller whether the address bytes
 * form valid UTF-8.
 */
#include "platform/InternetShortcut.h"

#include <algorithm>
#include <cctype>

namespace quillmere::platform {

namespace {

std::string_view Trimmed(std::string_view text) {
  // Only space, tab and carriage return are trimmed: lines are already split at line feeds, and
  // dropping the carriage return lets CRLF files read like LF ones.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Bytes go through unsigned char because std::tolower is undefined for negative values
           // other than EOF.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// http:// or https:// followed by a host, and no control characters anywhere: nothing a desktop
// could take for a file, a script or a second argument.
bool IsWebAddress(std::string_view address) {
  std::string_view rest;
  if (StartsIgnoringCase(address, "http://")) {
    rest = address.substr(7);
  } else if (StartsIgnoringCase(address, "https://")) {
    rest = address.substr(8);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return false;
  }
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f || byte == ' ';
  });
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    unsigned int code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2;
      code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3;
      code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4;
      code = lead & 0x07u;
    } else {
      return false;
    }
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xc0u) != 0x80u) return false;
      code = (code << 6) | (next & 0x3fu);
    }
    // No overlong forms, surrogates or values past the last code point.
    const unsigned int least = length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u;
    // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, at least 0x80, so it passes; E0 80 80 gives
    // 0, below 0x800, and fails.
    if (code < least || code > 0x10ffffu || (code >= 0xd800u && code <= 0xdfffu)) return false;
    i += length;
  }
  return true;
}

ShortcutAddress ReadInternetShortcut(std::string_view bytes) {
  if (bytes.size() > kShortcutReadLimit) return {ShortcutFault::kTooLarge, {}, true};
  // A leading three-byte marker is dropped so that a first-line section header still starts with a
  // bracket.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);

  bool inSection = false;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = Trimmed(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.starts_with('[')) {
      // Any other header, or one that differs by more than case, closes the section, so URL keys
      // under it are skipped.
      inSection = SameIgnoringCase(line, "[InternetShortcut]");
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    if (!SameIgnoringCase(Trimmed(line.substr(0, equals)), "URL")) continue;
    const std::string_view address = Trimmed(line.substr(equals + 1));
    // The first URL key in the section decides: an empty value ends the search rather than trying
    // a later key.
    if (address.empty()) return {ShortcutFault::kNoAddress, {}, true};
    if (!IsWebAddress(address)) return {ShortcutFault::kNotWebAddress, {}, true};
    // Only here can the third field be false, when the address bytes are not valid UTF-8.
    return {ShortcutFault::kNone, std::string(address), IsUtf8(address)};
  }
  return {ShortcutFault::kNoAddress, {}, true};
}

}  // namespace quillmere::platform
