#include "platform/qt/QtPictureLoader.h"

#include "platform/qt/PreviewDecoder.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtPreview.h"
#include "runtime/Path.h"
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
  // The picture drawn in place of a preview that is no bitmap must be one this platform draws.
  if (fallback) Drawable(*fallback, path);
  const std::size_t cut = path.find_last_of(kPathSeparator[0]) + 1;
  std::shared_ptr<const PreviewFolder> folder = folder_.lock();
  if (!folder || folder->fallback != fallback || path.compare(0, cut, folder->path) != 0 ||
      folder->path.size() != cut) {
    auto made = std::make_shared<PreviewFolder>();
    made->path = path.substr(0, cut);
    made->fallback = std::move(fallback);
    folder = std::move(made);
    folder_ = folder;
  }
  return std::make_shared<QtPreview>(std::move(folder), std::string_view(path).substr(cut));
}

}  // namespace quillmere::qt
