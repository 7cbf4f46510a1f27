// Reading folders.
#pragma once

#include <cstddef>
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

  // The first limit bytes of the regular file at path (all of it, where it is shorter), or
  // nothing where it is not a regular file or cannot be read. A file put in its place that would
  // hold the reader (a FIFO) is not waited on.
  virtual std::optional<std::string> ReadFileStart(const std::string& /*path*/,
                                                   std::size_t /*limit*/) {
    return std::nullopt;
  }

  // Names from older Windows discs and shares, written in Big5: the UTF-8 text of such a name,
  // and the Big5 bytes of a UTF-8 name. Nothing where the bytes are not text in the encoding
  // converted from, or the text has no form in the other; this default knows no Big5.
  virtual std::optional<std::string> Big5ToUtf8(const std::string& /*bytes*/) {
    return std::nullopt;
  }
  virtual std::optional<std::string> Utf8ToBig5(const std::string& /*text*/) {
    return std::nullopt;
  }
};

}  // namespace quillmere::platform
