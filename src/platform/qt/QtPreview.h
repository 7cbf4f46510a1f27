// A template's preview as the list holds it: where its file is, decoded only when it is drawn.
// Thousands of them cost a path each, not a picture each.
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ImageList.h"
#include "platform/Picture.h"

namespace quillmere::qt {

// What the previews of one fill share: their folder, the picture drawn for one that is not a
// picture after all, and their names, kept in large blocks so that a preview's name costs it
// no allocation of its own.
struct PreviewFolder {
  std::string path;  // ending in the separator
  platform::PicturePtr fallback;

  // A copy of name that lasts as long as the folder.
  std::string_view Keep(std::string_view name) const;

 private:
  mutable std::vector<std::unique_ptr<char[]>> blocks_;
  mutable std::size_t used_ = 0, capacity_ = 0;  // of the last block
};

class QtPreview : public platform::Picture {
 public:
  QtPreview(std::shared_ptr<const PreviewFolder> folder, std::string_view name)
      : folder_(std::move(folder)), name_(folder_->Keep(name)) {}

  // Always drawn into the list's square.
  int Width() const override;
  int Height() const override;

  // The bytes of the path on disk.
  std::string Path() const { return std::string(folder_->path).append(name_); }
  // What is drawn when the file turns out not to be a picture.
  const platform::PicturePtr& Fallback() const { return folder_->fallback; }
  // Reads and decodes the file; a null image when it is not a picture (any more).
  QImage Decode() const;

 private:
  std::shared_ptr<const PreviewFolder> folder_;
  std::string_view name_;  // kept by folder_
};

}  // namespace quillmere::qt
