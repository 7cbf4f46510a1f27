// Loading preview pictures from bitmap files.
#pragma once

#include <string>

#include "platform/ImageList.h"

namespace quillmere::platform {

class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // Raises "File not found" (53) or "Invalid picture" (481).
  virtual PicturePtr LoadPicture(const std::string& path) = 0;
};

}  // namespace quillmere::platform
