/*
 * Hands out lazy previews: each load names a bitmap file or a package's thumbnail and returns a
 * QtPreview that reads it only when decoded. Both load calls go through Preview. Preview splits
 * the path at its last separator and shares one PreviewFolder among consecutive previews of the
 * same folder and fallback. The loader keeps that folder only through a weak pointer, so it ends
 * with the last preview that holds it.
 */
#include "qt/images/QtPictureLoader.h"

#include "core/runtime/Path.h"
#include "core/runtime/RuntimeError.h"
#include "qt/images/PreviewDecoder.h"
#include "qt/images/QtPicture.h"
#include "qt/images/QtPreview.h"
#include "zip/ZipArchive.h"

namespace quillmere::qt {

QtPictureLoader::QtPictureLoader() : QtPictureLoader(std::make_shared<platform::ZipArchive>()) {}

QtPictureLoader::QtPictureLoader(std::shared_ptr<platform::Archive> archives)
    : archives_(std::move(archives)) {}

platform::PicturePtr QtPictureLoader::LoadPicture(const std::string& path,
                                                  const platform::FileEntry& /*file*/,
                                                  platform::PicturePtr fallback) {
  return Preview(path, fallback, QtPreview::Source::Bitmap);
}

platform::PicturePtr QtPictureLoader::LoadThumbnail(const std::string& path,
                                                    const platform::FileEntry& /*file*/,
                                                    platform::PicturePtr fallback) {
  return Preview(path, fallback, QtPreview::Source::Thumbnail);
}

platform::PicturePtr QtPictureLoader::Preview(const std::string& path,
                                              const platform::PicturePtr& fallback,
                                              QtPreview::Source source) {
  // The picture drawn in place of a preview that is no picture must be one this platform draws.
  if (fallback) Drawable(*fallback, path);
  // With no separator, find_last_of gives npos and the +1 wraps cut to 0, so the folder is empty
  // and the whole path is the name; a last separator at index 3 gives cut 4.
  const std::size_t cut = path.find_last_of(kPathSeparator[0]) + 1;
  std::shared_ptr<const PreviewFolder> folder = folder_.lock();
  if (!folder || folder->fallback != fallback || path.compare(0, cut, folder->path) != 0 ||
      folder->path.size() != cut) {
    folder = std::make_shared<const PreviewFolder>(
        PreviewFolder{path.substr(0, cut), fallback, archives_});
    folder_ = folder;
  }
  return std::make_shared<QtPreview>(std::move(folder), path.substr(cut), source);
}

}  // namespace quillmere::qt
