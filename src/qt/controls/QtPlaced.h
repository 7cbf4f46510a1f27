// A control placed in twips over a Qt widget. The twips given are kept exactly, so the program
// reads back what it set; the widget stands at the nearest whole pixels.
#pragma once

#include <QWidget>
#include <algorithm>
#include <functional>

#include "qt/controls/Twips.h"

namespace quillmere::qt {

template <typename Base>
class QtPlaced : public Base {
 public:
  explicit QtPlaced(QWidget* widget) : widget_(widget) {}

  float Left() const override { return left_; }
  float Top() const override { return top_; }
  float Width() const override { return width_; }
  float Height() const override { return height_; }

  void Move(float left, float top, float width, float height) override {
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_->setGeometry(ToPixels(left), ToPixels(top), std::max(0, ToPixels(width)),
                         std::max(0, ToPixels(height)));
    if (resized) {
      Resized();
      if (onResize) onResize();
    }
  }

  // The control's resize notification.
  std::function<void()> onResize;

 protected:
  // What the control itself does on a change of size, before the notification.
  virtual void Resized() {}

 private:
  QWidget* widget_;
  float left_ = 0;
  float top_ = 0;
  float width_ = 0;
  float height_ = 0;
};

}  // namespace quillmere::qt
