// Loading template previews. A preview is read only from a regular file of bounded size, and
// decoded as a bitmap and nothing else, its dimensions checked before any pixel is decoded: a
// hostile or broken file costs little and is refused as an invalid picture.
#pragma once

#include "platform/PictureLoader.h"
#include "platform/std/DiskFileSystem.h"

namespace quillmere::qt {

class QtPictureLoader : public platform::PictureLoader {
 public:
  static constexpr long long kMaxFileBytes = 1 << 20;
  static constexpr int kMaxSide = 1024;
  static constexpr int kPictureSize = 102;

  platform::PicturePtr LoadPicture(const std::string& path) override;

 private:
  // Previews are looked up one folder at a time, many to a folder.
  platform::PathFinder finder_;
};

}  // namespace quillmere::qt
