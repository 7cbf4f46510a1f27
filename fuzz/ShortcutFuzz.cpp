// Feeds the Internet shortcut reader any bytes at all, as a collection's .url file may hold: it
// must never read out of bounds, and every address it accepts must be one that can only reach a
// web browser: http or https, with a host, no control character or space, within the length
// bound, and taken from the file as it stood.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/runtime/Utf8.h"
#include "core/templates/InternetShortcut.h"

namespace {

bool StartsWithScheme(std::string_view address, std::string_view scheme) {
  if (address.size() < scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    const char c = address[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) return false;
  }
  return true;
}

// The host of the address after its scheme: the authority before any path, query or fragment,
// without user information or port.
std::string_view HostOf(std::string_view rest) {
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    return close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
  }
  return authority.substr(0, authority.rfind(':'));
}

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = quillmere::platform::ReadInternetShortcut(bytes);
  if (read.fault != quillmere::platform::ShortcutFault::kNone) {
    Require(read.address.empty());
    return 0;
  }
  const std::string_view address = read.address;
  Require(bytes.find(address) != std::string_view::npos);
  std::string_view rest;
  if (StartsWithScheme(address, "http://")) {
    rest = address.substr(7);
  } else {
    Require(StartsWithScheme(address, "https://"));
    rest = address.substr(8);
  }
  Require(!HostOf(rest).empty());
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    Require(byte >= 0x21 && byte != 0x7f);
  }
  // A character of the bound is at most three bytes: two in the legacy code page, three in UTF-8
  // (four for two UTF-16 units).
  Require(address.size() <= 3 * quillmere::platform::kShortcutAddressLimit);
  Require(read.utf8 == quillmere::IsUtf8(address));
  return 0;
}
