// A picture held by Qt.
#pragma once

#include <QPixmap>

#include "platform/Picture.h"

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

}  // namespace quillmere::qt
