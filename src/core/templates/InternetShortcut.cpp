#include "core/templates/InternetShortcut.h"

#include <algorithm>

#include "core/runtime/Text.h"
#include "core/runtime/Utf8.h"

namespace quillmere::platform {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The address's length in characters as Windows counts them: UTF-16 units for UTF-8, and for the
// legacy code page one for a single byte and one for a lead byte with the byte after it.
std::size_t Characters(std::string_view address, bool utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < address.size(); ++i) {
    const auto byte = static_cast<unsigned char>(address[i]);
    if (utf8) {
      if ((byte & 0xc0u) != 0x80u) ++count;
      if (byte >= 0xf0) ++count;  // outside the Basic Multilingual Plane: a surrogate pair
    } else {
      ++count;
      if (byte >= 0x81) ++i;
    }
  }
  return count;
}

}  // namespace

// Nothing a desktop could take for a file, a script or a second argument.
bool IsWebAddress(std::string_view address) {
  std::string_view rest;
  if (StartsIgnoringCase(address, "http://")) {
    rest = address.substr(7);
  } else if (StartsIgnoringCase(address, "https://")) {
    rest = address.substr(8);
  } else {
    return false;
  }
  // The host: what comes before any path, query or fragment, without the user's name and the
  // port ("https://@/" and "https://:80/" name none).
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  if (host.starts_with('[')) {
    // An IPv6 address, in its brackets.
    const std::size_t close = host.find(']');
    host = close == std::string_view::npos ? std::string_view() : host.substr(1, close - 1);
  } else {
    host = host.substr(0, host.rfind(':'));
  }
  if (host.empty()) return false;
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f || byte == ' ';
  });
}

ShortcutAddress ReadInternetShortcut(std::string_view bytes) {
  if (bytes.size() > kShortcutReadLimit) return {ShortcutFault::kTooLarge, {}, true};
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);

  bool inSection = false;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = Trimmed(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.starts_with('[')) {
      inSection = SameIgnoringCase(line, "[InternetShortcut]");
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    if (!SameIgnoringCase(Trimmed(line.substr(0, equals)), "URL")) continue;
    const std::string_view address = Trimmed(line.substr(equals + 1));
    if (address.empty()) return {ShortcutFault::kNoAddress, {}, true};
    if (!IsWebAddress(address)) return {ShortcutFault::kNotWebAddress, {}, true};
    const bool utf8 = IsUtf8(address);
    if (Characters(address, utf8) > kShortcutAddressLimit) {
      return {ShortcutFault::kAddressTooLong, {}, true};
    }
    return {ShortcutFault::kNone, std::string(address), utf8};
  }
  return {ShortcutFault::kNoAddress, {}, true};
}

ShortcutAddress ReadShortcutFile(FileSystem& files, const std::string& path) {
  // One byte more than a shortcut can hold, to tell a file that is longer.
  const auto bytes = files.ReadFileStart(path, kShortcutReadLimit + 1);
  if (!bytes) return {ShortcutFault::kUnreadable, {}, true};
  ShortcutAddress shortcut = ReadInternetShortcut(*bytes);
  if (shortcut.fault != ShortcutFault::kNone || shortcut.utf8) return shortcut;
  auto text = files.Big5ToUtf8(shortcut.address);
  if (!text || !IsWebAddress(*text)) return {ShortcutFault::kNotWebAddress, {}, true};
  return {ShortcutFault::kNone, std::move(*text), true};
}

bool IsInternetShortcut(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && SameIgnoringCase(name.substr(dot + 1), "URL");
}

}  // namespace quillmere::platform
