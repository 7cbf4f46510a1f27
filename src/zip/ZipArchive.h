// Zip archives read through libzip: entries one at a time, within the bounds asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/ports/Archive.h"

namespace quillmere::platform {

class ZipArchive : public Archive {
 public:
  // Only a regular file is opened: never a FIFO or a device, which could block or read without
  // end.
  std::unique_ptr<ArchiveReader> Open(const std::string& path, std::uint64_t maxDirectory) override;
  // An archive held in memory, which must outlive the reader.
  static std::unique_ptr<ArchiveReader> OpenBytes(std::span<const unsigned char> bytes,
                                                  std::uint64_t maxDirectory);
};

}  // namespace quillmere::platform
