// A frame used as a coloured band, and an image control showing a picture.
#pragma once

#include <QLabel>
#include <QWidget>

#include "core/ports/Frame.h"
#include "qt/controls/QtPlaced.h"

namespace quillmere::qt {

class QtFrame : public QWidget, public QtPlaced<platform::Frame> {
 public:
  explicit QtFrame(QWidget* parent);
  Colour BackColor() const override { return backColor_; }
  void SetBackColor(Colour colour) override;

 private:
  Colour backColor_ = 0;
};

class QtImage : public QLabel, public QtPlaced<platform::Control> {
 public:
  // A stretched image fills the control; otherwise the control takes the picture's size.
  QtImage(QWidget* parent, const QPixmap& picture, bool stretch);
};

}  // namespace quillmere::qt
