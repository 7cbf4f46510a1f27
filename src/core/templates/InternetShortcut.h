// Reading an Internet shortcut (.url): an INI file whose [InternetShortcut] section names a web
// address under the key URL. Only web addresses are ever taken from it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/ports/FileSystem.h"
#include "core/ports/Shell.h"

namespace quillmere::platform {

// Real shortcuts are a few hundred bytes; no more than this is ever read of one.
inline constexpr std::size_t kShortcutReadLimit = std::size_t{64} * 1024;

// The longest address opened, in characters (UTF-16 units, as Windows counts them): Windows'
// own limit for a web address (INTERNET_MAX_URL_LENGTH, less its terminator) and the most
// Internet Explorer opened, so the shortcuts of the collections, made for those desktops, never
// needed more. Percent-encoded, this many characters take at most about 18 KiB, well within the
// 128 KiB that one argument to the desktop's opener may hold on Linux.
inline constexpr std::size_t kShortcutAddressLimit = 2083;

struct ShortcutAddress {
  ShortcutFault fault = ShortcutFault::kNone;
  // The address as its bytes stood in the file, without the key and surrounding blanks.
  std::string address;
  // Whether those bytes are UTF-8; otherwise they are in the legacy Traditional Chinese code page
  // (Big5/CP950) that shortcuts made on Windows hold.
  bool utf8 = true;
};

// The address of a shortcut, given the bytes read of it (at most kShortcutReadLimit + 1, so that
// a longer file shows as too large). Accepts a UTF-8 byte order mark and CRLF line ends; section
// and key names are matched ignoring case, and the first URL of the section counts.
ShortcutAddress ReadInternetShortcut(std::string_view bytes);

// Whether an address may be opened from a shortcut: http:// or https:// followed by a host, and
// no control characters or blanks anywhere.
bool IsWebAddress(std::string_view address);

// The web address of the shortcut at path, read through files, as UTF-8 text: a shortcut made
// on Windows holds it in Big5, and what is opened is the address as it reads once decoded, so
// that is what must be a web address. The same rule on every system: nothing but a web address
// ever leaves a shortcut.
ShortcutAddress ReadShortcutFile(FileSystem& files, const std::string& path);

// Whether a file of this name is an Internet shortcut (its extension is URL in any case).
bool IsInternetShortcut(std::string_view name);

}  // namespace quillmere::platform
