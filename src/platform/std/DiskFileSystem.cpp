#include "platform/std/DiskFileSystem.h"

#include <algorithm>
#include <system_error>

#include "runtime/RuntimeError.h"

namespace quillmere::platform {

namespace fs = std::filesystem;

namespace {

unsigned char UpperAscii(unsigned char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<unsigned char>(ch - 'a' + 'A') : ch;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperAscii(static_cast<unsigned char>(x)) ==
                  UpperAscii(static_cast<unsigned char>(y));
         });
}

// The entry of folder whose name matches name ignoring case, first in listing order.
std::optional<fs::path> FindEntry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  std::optional<std::string> best;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = Utf8FromPath(it->path().filename());
    if (SameIgnoringCase(candidate, name) && (!best || ListsBefore(candidate, *best))) {
      best = candidate;
    }
  }
  if (!best) return std::nullopt;
  return folder / PathFromUtf8(*best);
}

}  // namespace

fs::path PathFromUtf8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8FromPath(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::optional<fs::path> FindPath(const std::string& path) {
  const fs::path wanted = PathFromUtf8(path);
  std::error_code error;
  if (fs::exists(wanted, error)) return wanted;

  fs::path found = wanted.root_path();
  for (const fs::path& part : wanted.relative_path()) {
    const std::string name = Utf8FromPath(part);
    // "." and ".." and empty parts (from doubled separators) are taken as they are.
    if (name.empty() || name == "." || name == "..") {
      found /= part;
      continue;
    }
    const fs::path exact = found.empty() ? part : found / part;
    if (fs::exists(exact, error)) {
      found = exact;
      continue;
    }
    const auto entry = FindEntry(found.empty() ? fs::path(".") : found, name);
    if (!entry) return std::nullopt;
    found = found.empty() ? entry->filename() : *entry;
  }
  return found;
}

bool ListsBefore(const std::string& a, const std::string& b) {
  const auto byUpper = [](char x, char y) {
    return UpperAscii(static_cast<unsigned char>(x)) < UpperAscii(static_cast<unsigned char>(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byUpper)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byUpper)) return false;
  return a < b;
}

std::vector<std::string> DiskFileSystem::FilesIn(const std::string& folder) {
  const auto found = FindPath(folder);
  std::error_code error;
  if (!found || !fs::is_directory(*found, error)) throw errors::PathNotFound(folder);

  std::vector<std::string> names;
  for (fs::directory_iterator it(*found, error), end; it != end; it.increment(error)) {
    if (error) break;
    std::error_code kindError;
    if (it->is_directory(kindError)) continue;
    names.push_back(Utf8FromPath(it->path().filename()));
  }
  if (error) throw errors::PathNotFound(folder);
  std::sort(names.begin(), names.end(), ListsBefore);
  return names;
}

}  // namespace quillmere::platform
