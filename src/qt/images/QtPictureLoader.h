// Loading template previews. At fill time a preview is only named (the list has judged it from
// the folder listing); it is read, checked and decoded as a bitmap (or the thumbnail read from
// the template's package) when the list draws it, so a folder of thousands costs what the
// screen shows.
#pragma once

#include <memory>

#include "core/ports/PictureLoader.h"
#include "core/templates/Previews.h"
#include "qt/images/QtPreview.h"

namespace quillmere::qt {

class QtPictureLoader : public platform::PictureLoader {
 public:
  static constexpr int kPictureSize = kPreviewSide;

  QtPictureLoader();
  // Reading templates' packages through these archives.
  explicit QtPictureLoader(std::shared_ptr<platform::Archive> archives);

  platform::PicturePtr LoadPicture(const std::string& path, const platform::FileEntry& file,
                                   platform::PicturePtr fallback) override;
  platform::PicturePtr LoadThumbnail(const std::string& path, const platform::FileEntry& file,
                                     platform::PicturePtr fallback) override;

 private:
  platform::PicturePtr Preview(const std::string& path, const platform::PicturePtr& fallback,
                               QtPreview::Source source);

  std::shared_ptr<platform::Archive> archives_;
  // The previews of one folder share it, and it goes with the last of them.
  std::weak_ptr<const PreviewFolder> folder_;
};

}  // namespace quillmere::qt
