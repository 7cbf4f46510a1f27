// Reading single entries of zip archives: the packages today's office templates are.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quillmere::platform {

// One archive, opened.
class ArchiveReader {
 public:
  virtual ~ArchiveReader() = default;
  // The bytes of the entry of this exact name, when it exists, its stored sizes are within the
  // bounds and it decompresses whole and intact to no more than maxUncompressed bytes; nothing
  // otherwise. Never holds more than maxUncompressed bytes of it.
  virtual std::optional<std::string> Read(const std::string& entry, std::uint64_t maxCompressed,
                                          std::uint64_t maxUncompressed) = 0;
};

class Archive {
 public:
  virtual ~Archive() = default;
  // The zip archive at path, or nothing when it is no regular file, no zip archive, or an
  // archive whose directory of entries, as any of its end records states it, is over
  // maxDirectory bytes (opening reads the whole directory into memory).
  virtual std::unique_ptr<ArchiveReader> Open(const std::string& path,
                                              std::uint64_t maxDirectory) = 0;
};

}  // namespace quillmere::platform
