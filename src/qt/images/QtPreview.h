// A template's preview as the list holds it: where its file is, decoded only when it is drawn.
// Thousands of them cost a path each, not a picture each. The preview is a bitmap file, or the
// thumbnail inside a template's package.
#pragma once

#include <QImage>
#include <memory>
#include <string>

#include "core/ports/Archive.h"
#include "core/ports/Picture.h"

namespace quillmere::qt {

// What the previews of one fill share: their folder, the picture drawn for one that is not a
// picture after all, and how packages are read.
struct PreviewFolder {
  std::string path;  // ending in the separator
  platform::PicturePtr fallback;
  std::shared_ptr<platform::Archive> archives;
};

class QtPreview : public platform::Picture {
 public:
  enum class Source { Bitmap, Thumbnail };

  QtPreview(std::shared_ptr<const PreviewFolder> folder, std::string name,
            Source source = Source::Bitmap)
      : folder_(std::move(folder)), name_(std::move(name)), source_(source) {}

  // Always drawn into the list's square.
  int Width() const override;
  int Height() const override;

  // The bytes of the path on disk.
  std::string Path() const { return folder_->path + name_; }
  // What is drawn when the file turns out not to be a picture.
  const platform::PicturePtr& Fallback() const { return folder_->fallback; }
  // Reads and decodes the file, or the thumbnail in it; a null image when it is not a picture
  // (any more), or carries none. Slow where the folder is on a file server: the list reads it
  // off the window's thread. Throws where the picture cannot be decoded at all (no memory for
  // it, a size past the program's checked integers).
  QImage Decode() const;

 private:
  std::shared_ptr<const PreviewFolder> folder_;
  std::string name_;
  Source source_;
};

}  // namespace quillmere::qt
