#include "std/DiskFileSystem.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <system_error>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "core/runtime/RuntimeError.h"
#include "core/runtime/Text.h"
#include "std/Big5.h"

namespace quillmere::platform {

namespace fs = std::filesystem;

namespace {

// The listing order, written once: each name is case-folded once rather than at every
// comparison, so that a folder of 100,000 files is sorted in a fraction of the time. Names the
// same but for case lie together, as the preview look-up expects.
template <typename Item, typename NameOf>
void SortByName(std::vector<Item>& items, NameOf nameOf) {
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i)
    keys.emplace_back(CaseFoldedName(nameOf(items[i])), i);
  std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    if (const int order = a.first.compare(b.first); order != 0) return order < 0;
    return nameOf(items[a.second]) < nameOf(items[b.second]);
  });
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const auto& key : keys) sorted.push_back(std::move(items[key.second]));
  items = std::move(sorted);
}

// The name as UTF-8, or nothing where it has no UTF-8 form (a Windows name with half a UTF-16
// pair): such a file cannot be named to the program, so it is left out of the listing.
std::optional<std::string> Utf8NameOf(const fs::path& name) {
  try {
    return Utf8FromPath(name);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

// Every name in the folder, files and folders alike, in listing order; nothing if unreadable.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (auto name = Utf8NameOf(it->path().filename())) names.push_back(std::move(*name));
  }
  SortForListing(names);
  return names;
}

using Lister = std::function<const std::vector<std::string>&(const fs::path& folder)>;

std::optional<fs::path> FindPathWith(const std::string& path, const Lister& namesIn) {
  fs::path wanted;
  try {
    wanted = PathFromUtf8(path);
  } catch (const std::system_error&) {
    // Bytes that are no UTF-8 name nothing on a disk that keeps its names in UTF-16.
    return std::nullopt;
  }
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
    if (auto name = Utf8NameOf(it->path().filename()))
      listing.files.push_back({std::move(*name), kind, std::nullopt});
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

std::optional<std::string> DiskFileSystem::ReadFileStart(const std::string& path,
                                                         std::size_t limit) {
  std::string bytes(limit, '\0');
  std::size_t got = 0;
#ifdef _WIN32
  std::error_code error;
  fs::path onDisk;
  try {
    onDisk = PathFromUtf8(path);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  if (!fs::is_regular_file(onDisk, error)) return std::nullopt;
  std::ifstream in(onDisk, std::ios::binary);
  if (!in) return std::nullopt;
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  got = static_cast<std::size_t>(in.gcount());
#else
  // Opened without waiting and judged by what was opened, so that a FIFO put in the file's
  // place after it was listed cannot hold the window.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  bool readable = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  while (readable && got < bytes.size()) {
    const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) readable = false;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  if (!readable) return std::nullopt;
#endif
  bytes.resize(got);
  return bytes;
}

}  // namespace quillmere::platform
