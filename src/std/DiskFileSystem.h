// Folders and files on the local disk, read with the standard library.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/FileSystem.h"

namespace quillmere::platform {

// The program's strings are UTF-8 (or whatever bytes the disk gave); these convert to and from
// the platform's path type without changing them.
std::filesystem::path PathFromUtf8(const std::string& text);
std::string Utf8FromPath(const std::filesystem::path& path);

// Puts names, or files by their names, into listing order: compared ignoring case, as a Windows
// folder lists them, the exact bytes breaking ties, so the order is the same on every machine.
// Every listing of the disk's is sorted by these.
void SortForListing(std::vector<std::string>& names);
void SortForListing(std::vector<FileEntry>& files);

// Finds a path on disk. Where a folder or file name of it does not exist exactly, it is looked
// up ignoring case, as on the desktops the template collections come from; among several such
// names the first in listing order wins. Nothing when the path cannot be found.
std::optional<std::filesystem::path> FindPath(const std::string& path);

class DiskFileSystem : public FileSystem {
 public:
  std::vector<std::string> FilesIn(const std::string& folder) override;
  FolderListing ListFolder(const std::string& folder) override;
  std::optional<std::string> ReadFileStart(const std::string& path, std::size_t limit) override;
  std::optional<std::string> Big5ToUtf8(const std::string& bytes) override;
  std::optional<std::string> Utf8ToBig5(const std::string& text) override;
};

}  // namespace quillmere::platform
