#include "platform/std/DiskFileSystem.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <system_error>

#include "platform/std/Big5.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

namespace quillmere::platform {

namespace fs = std::filesystem;

namespace {

// The listing order, written once: each name is upper-cased once rather than at every
// comparison, so that a folder of 100,000 files is sorted in a fraction of the time.
template <typename Item, typename NameOf>
void SortByName(std::vector<Item>& items, NameOf nameOf) {
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(UpperAscii(nameOf(items[i])), i);
  std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    if (const int order = a.first.compare(b.first); order != 0) return order < 0;
    return nameOf(items[a.second]) < nameOf(items[b.second]);
  });
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const auto& key : keys) sorted.push_back(std::move(items[key.second]));
  items = std::move(sorted);
}

// Every name in the folder, files and folders alike, in listing order; nothing if unreadable.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    names.push_back(Utf8FromPath(it->path().filename()));
  }
  SortForListing(names);
  return names;
}

using Lister = std::function<const std::vector<std::string>&(const fs::path& folder)>;

std::optional<fs::path> FindPathWith(const std::string& path, const Lister& namesIn) {
  const fs::path wanted = PathFromUtf8(path);
  std::error_code error;
  if (fs::exists(wanted, error)) return wanted;

  fs::path found = wanted.root_path();
  for (const fs::path& part : wanted.relative_path()) {
    const std::string name = Utf8FromPath(part);
    const fs::path exact = found / part;
    // "." and ".." and empty parts (from doubled separators) are taken as they are.
    if (name.empty() || name == "." || name == ".." || fs::exists(exact, error)) {
      found = exact;
      continue;
    }
    const auto& names = namesIn(found.empty() ? fs::path(".") : found);
    const auto match = std::find_if(names.begin(), names.end(), [&](const std::string& candidate) {
      return SameIgnoringCase(candidate, name);
    });
    if (match == names.end()) return std::nullopt;
    found /= PathFromUtf8(*match);
  }
  return found;
}

}  // namespace

fs::path PathFromUtf8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8FromPath(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

void SortForListing(std::vector<std::string>& names) {
  SortByName(names, [](const std::string& name) -> const std::string& { return name; });
}

void SortForListing(std::vector<FileEntry>& files) {
  SortByName(files, [](const FileEntry& file) -> const std::string& { return file.name; });
}

std::optional<fs::path> FindPath(const std::string& path) {
  std::vector<std::string> names;
  return FindPathWith(path, [&names](const fs::path& folder) -> const std::vector<std::string>& {
    names = NamesIn(folder);
    return names;
  });
}

FolderListing DiskFileSystem::ListFolder(const std::string& folder) {
  const auto found = FindPath(folder);
  std::error_code error;
  if (!found || !fs::is_directory(*found, error)) throw errors::PathNotFound(folder);

  // What the listing itself tells: the kind of each entry comes with its name, so a folder of
  // n files costs no call per file (but for links and file systems that do not tell).
  FolderListing listing{Utf8FromPath(*found), {}};
  for (fs::directory_iterator it(*found, error), end; it != end; it.increment(error)) {
    if (error) break;
    std::error_code kindError;
    if (it->is_directory(kindError)) continue;
    const bool regular = it->is_regular_file(kindError);
    const FileEntry::Kind kind = kindError ? FileEntry::Kind::Unknown
                                 : regular ? FileEntry::Kind::Regular
                                           : FileEntry::Kind::Other;
    listing.files.push_back({Utf8FromPath(it->path().filename()), kind, std::nullopt});
  }
  if (error) throw errors::PathNotFound(folder);
  SortForListing(listing.files);
  return listing;
}

std::vector<std::string> DiskFileSystem::FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (FileEntry& file : ListFolder(folder).files) names.push_back(std::move(file.name));
  return names;
}

std::optional<std::string> DiskFileSystem::Big5ToUtf8(const std::string& bytes) {
  return platform::Big5ToUtf8(bytes);
}

std::optional<std::string> DiskFileSystem::Utf8ToBig5(const std::string& text) {
  return platform::Utf8ToBig5(text);
}

ShortcutAddress ReadInternetShortcutFile(const std::string& path) {
  std::error_code error;
  const fs::path onDisk = PathFromUtf8(path);
  if (!fs::is_regular_file(onDisk, error)) return {ShortcutFault::kUnreadable, {}, true};
  std::ifstream in(onDisk, std::ios::binary);
  if (!in) return {ShortcutFault::kUnreadable, {}, true};
  // One byte more than a shortcut can hold, to tell a file that is longer.
  std::string bytes(kShortcutReadLimit + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return {ShortcutFault::kUnreadable, {}, true};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ReadInternetShortcut(bytes);
}

}  // namespace quillmere::platform
