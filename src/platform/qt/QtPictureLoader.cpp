#include "platform/qt/QtPictureLoader.h"

#include "platform/qt/PreviewDecoder.h"
#include "platform/qt/QtPreview.h"
#include "runtime/RuntimeError.h"

namespace quillmere::qt {

namespace {
// The file header and the smallest information header.
constexpr std::uint64_t kSmallestBitmap = 14 + 12;
}  // namespace

platform::PicturePtr QtPictureLoader::LoadPicture(const std::string& path,
                                                  const platform::FileEntry& file,
                                                  platform::PicturePtr fallback) {
  // Never a FIFO, a device or a folder: opening one could block or read without end.
  if (file.kind == platform::FileEntry::Kind::Other) throw errors::InvalidPicture(path);
  if (file.size && (*file.size < kSmallestBitmap ||
                    *file.size > static_cast<std::uint64_t>(kPreviewMemoryLimit))) {
    throw errors::InvalidPicture(path);
  }
  return std::make_shared<QtPreview>(path, std::move(fallback));
}

}  // namespace quillmere::qt
