// A template's preview as the list holds it: where its file is, decoded only when it is drawn.
// Thousands of them cost a path each, not a picture each.
#pragma once

#include <QImage>
#include <string>

#include "platform/ImageList.h"
#include "platform/Picture.h"

namespace quillmere::qt {

class QtPreview : public platform::Picture {
 public:
  QtPreview(std::string path, platform::PicturePtr fallback)
      : path_(std::move(path)), fallback_(std::move(fallback)) {}

  // Always drawn into the list's square.
  int Width() const override;
  int Height() const override;

  const std::string& Path() const { return path_; }
  // What is drawn when the file turns out not to be a picture.
  const platform::PicturePtr& Fallback() const { return fallback_; }
  // Reads and decodes the file; a null image when it is not a picture (any more).
  QImage Decode() const;

 private:
  std::string path_;  // the bytes of the path on disk
  platform::PicturePtr fallback_;
};

}  // namespace quillmere::qt
