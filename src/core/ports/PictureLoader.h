// Loading preview pictures: bitmap files, and the thumbnails that templates carry.
#pragma once

#include <string>

#include "core/ports/FileSystem.h"
#include "core/ports/Picture.h"

namespace quillmere::platform {

class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // The picture of the bitmap file at path, judged from what the folder listing told about it
  // (file). The picture may be decoded only when it is first drawn; one that then turns out
  // not to be a picture is drawn as fallback. Raises "Invalid picture" (481) for a file that
  // plainly is not one, and for a fallback that is not a picture of this platform.
  virtual PicturePtr LoadPicture(const std::string& path, const FileEntry& file,
                                 PicturePtr fallback) = 0;
  // The thumbnail that the template file at path carries inside its package, read and decoded
  // only when it is first drawn; one that then turns out to be missing or no picture is drawn
  // as fallback. Raises "Invalid picture" (481) for a file that plainly is no package.
  virtual PicturePtr LoadThumbnail(const std::string& path, const FileEntry& file,
                                   PicturePtr fallback) = 0;
};

}  // namespace quillmere::platform
