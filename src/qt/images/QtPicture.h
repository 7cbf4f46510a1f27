// A picture held by Qt.
#pragma once

#include <QPixmap>
#include <string>

#include "core/ports/Picture.h"
#include "core/runtime/RuntimeError.h"

namespace quillmere::qt {

class QtPicture : public platform::Picture {
 public:
  explicit QtPicture(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
  // In device-independent pixels: a picture drawn for a HiDPI screen keeps its logical size.
  int Width() const override { return pixmap_.deviceIndependentSize().toSize().width(); }
  int Height() const override { return pixmap_.deviceIndependentSize().toSize().height(); }
  const QPixmap& Pixmap() const { return pixmap_; }

 private:
  QPixmap pixmap_;
};

// The picture as this platform made it, to be drawn. Any other is an invalid picture, as a file
// that is no bitmap is; `what` names it in the report.
inline const QtPicture& Drawable(const platform::Picture& picture, const std::string& what) {
  const auto* drawable = dynamic_cast<const QtPicture*>(&picture);
  if (drawable == nullptr) throw errors::InvalidPicture(what);
  return *drawable;
}

}  // namespace quillmere::qt
