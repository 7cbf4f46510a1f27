// Reading folders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillmere::platform {

// A file as the folder listing describes it, without asking the disk anything more.
struct FileEntry {
  enum class Kind { Regular, Other, Unknown };
  std::string name;
  Kind kind = Kind::Unknown;
  std::optional<std::uint64_t> size;  // where the listing tells it
};

// The files directly in a folder, and where the folder was found on disk (its name may differ
// in case from the one asked for).
struct FolderListing {
  std::string path;
  std::vector<FileEntry> files;  // in listing order
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The names of the files directly in the folder, in listing order. Raises "Path not found"
  // (76) when the folder does not exist or cannot be read.
  virtual std::vector<std::string> FilesIn(const std::string& folder) = 0;
  // The same listing with what it tells about each file. This default asks FilesIn and knows
  // nothing more than the names.
  virtual FolderListing ListFolder(const std::string& folder) {
    FolderListing listing{folder, {}};
    for (std::string& name : FilesIn(folder))
      listing.files.push_back({std::move(name), FileEntry::Kind::Unknown, std::nullopt});
    return listing;
  }
};

}  // namespace quillmere::platform
