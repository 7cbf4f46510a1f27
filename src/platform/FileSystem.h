// Reading folders.
#pragma once

#include <string>
#include <vector>

namespace quillmere::platform {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The names of the files directly in the folder, in listing order. Raises "Path not found"
  // (76) when the folder does not exist or cannot be read.
  virtual std::vector<std::string> FilesIn(const std::string& folder) = 0;
};

}  // namespace quillmere::platform
