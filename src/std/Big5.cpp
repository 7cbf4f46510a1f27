#include "std/Big5.h"

#if defined(_WIN32)
#include <windows.h>
#elif defined(__GLIBC__)
#include <iconv.h>

#include <cerrno>
#endif

namespace quillmere::platform {

namespace {

#if defined(_WIN32)
constexpr UINT kBig5CodePage = 950;

std::optional<std::wstring> Wide(UINT codePage, const std::string& bytes) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  const int wide =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (wide <= 0) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, text.data(), wide);
  return text;
}

std::optional<std::string> Narrow(UINT codePage, const std::wstring& text) {
  if (text.empty()) return std::string();
  BOOL lost = FALSE;
  const int size = static_cast<int>(text.size());
  BOOL* lostAt = codePage == CP_UTF8 ? nullptr : &lost;
  // A character Big5 lacks is no look-alike of it: without this, Windows quietly writes its best
  // fit and the name would be another one.
  const DWORD flags = codePage == CP_UTF8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  const int bytes =
      WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, lostAt);
  if (bytes <= 0 || lost) return std::nullopt;
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(codePage, flags, text.data(), size, narrow.data(), bytes, nullptr, lostAt);
  if (lost) return std::nullopt;
  return narrow;
}

std::optional<std::string> Convert(UINT from, UINT to, const std::string& bytes) {
  const auto wide = Wide(from, bytes);
  return wide ? Narrow(to, *wide) : std::nullopt;
}
#elif defined(__GLIBC__)
// The whole of the bytes converted, or nothing where one of them has no conversion.
std::optional<std::string> Convert(const char* to, const char* from, const std::string& bytes) {
  const iconv_t converter = iconv_open(to, from);
  // iconv_open's one failure value, as its interface defines it.
  if (converter == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    return std::nullopt;
  }
  std::string input = bytes;
  std::string output(bytes.size() * 4 + 4, '\0');
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
  // A sequence cut off at the end is no character either.
  const bool whole = done != static_cast<std::size_t>(-1) && inLeft == 0 &&
                     iconv(converter, nullptr, nullptr, &out, &outLeft) == 0;
  iconv_close(converter);
  if (!whole) return std::nullopt;
  output.resize(output.size() - outLeft);
  return output;
}
#endif

}  // namespace

std::optional<std::string> Big5ToUtf8(const std::string& bytes) {
#if defined(_WIN32)
  return Convert(kBig5CodePage, CP_UTF8, bytes);
#elif defined(__GLIBC__)
  return Convert("UTF-8", "BIG5", bytes);
#else
  (void)bytes;
  return std::nullopt;
#endif
}

std::optional<std::string> Utf8ToBig5(const std::string& text) {
#if defined(_WIN32)
  return Convert(CP_UTF8, kBig5CodePage, text);
#elif defined(__GLIBC__)
  return Convert("BIG5", "UTF-8", text);
#else
  (void)text;
  return std::nullopt;
#endif
}

}  // namespace quillmere::platform
