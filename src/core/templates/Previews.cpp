#include "core/templates/Previews.h"

#include <utility>

#include "core/runtime/RuntimeError.h"

namespace quillmere {

namespace {
// The file header and the smallest information header.
constexpr std::uint64_t kSmallestBitmap = 14 + 12;
// The end of a zip archive's central directory.
constexpr std::uint64_t kSmallestZip = 22;

// Opening a FIFO, a device or a folder could block or read without end.
bool Readable(const platform::FileEntry& file) {
  return file.kind != platform::FileEntry::Kind::Other;
}
}  // namespace

bool MayBeBitmap(const platform::FileEntry& file) {
  return Readable(file) &&
         (!file.size || (*file.size >= kSmallestBitmap &&
                         *file.size <= static_cast<std::uint64_t>(kPreviewMemoryLimit)));
}

bool MayBePackage(const platform::FileEntry& file) {
  return Readable(file) && (!file.size || *file.size >= kSmallestZip);
}

platform::PicturePtr ListedPreviews::LoadPicture(const std::string& path,
                                                 const platform::FileEntry& file,
                                                 platform::PicturePtr fallback) {
  if (!MayBeBitmap(file)) throw errors::InvalidPicture(path);
  return loader_.LoadPicture(path, file, std::move(fallback));
}

platform::PicturePtr ListedPreviews::LoadThumbnail(const std::string& path,
                                                   const platform::FileEntry& file,
                                                   platform::PicturePtr fallback) {
  if (!MayBePackage(file)) throw errors::InvalidPicture(path);
  return loader_.LoadThumbnail(path, file, std::move(fallback));
}

}  // namespace quillmere
