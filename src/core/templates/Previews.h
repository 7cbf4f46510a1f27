// Template previews: the square the list fits them into, the most one may take, and what the
// folder listing must tell of a file for it to be worth reading as one. The list judges a
// preview from the listing alone at fill time; the picture is read and decoded only when drawn.
#pragma once

#include <cstdint>
#include <string>

#include "core/ports/FileSystem.h"
#include "core/ports/PictureLoader.h"

namespace quillmere {

// The side of the list's square, in pixels.
inline constexpr int kPreviewSide = 102;
// The most memory one decoded preview may take, and so the largest preview file read.
inline constexpr std::int64_t kPreviewMemoryLimit = 64 << 20;

// Whether a listed file may be a preview bitmap: no pipe, device or folder, and, where the
// listing gives a size, one between the smallest bitmap's headers and kPreviewMemoryLimit.
bool MayBeBitmap(const platform::FileEntry& file);
// Whether a listed file may be a template's package: no pipe, device or folder, and, where the
// listing gives a size, at least the end record that every zip archive holds.
bool MayBePackage(const platform::FileEntry& file);

// The pictures of a loader, refusing as "Invalid picture" (481) what the listing alone shows
// cannot be one, before the loader is asked.
class ListedPreviews : public platform::PictureLoader {
 public:
  explicit ListedPreviews(platform::PictureLoader& loader) : loader_(loader) {}

  platform::PicturePtr LoadPicture(const std::string& path, const platform::FileEntry& file,
                                   platform::PicturePtr fallback) override;
  platform::PicturePtr LoadThumbnail(const std::string& path, const platform::FileEntry& file,
                                     platform::PicturePtr fallback) override;

 private:
  platform::PictureLoader& loader_;
};

}  // namespace quillmere
