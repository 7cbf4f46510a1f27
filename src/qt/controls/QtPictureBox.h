// A picture box: a widget over a backing image that keeps what is drawn on it, survives being
// covered and grows with the box. Drawn at the screen's device pixel ratio, so it stays crisp.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>

#include "core/ports/PictureBox.h"
#include "qt/controls/QtPlaced.h"

namespace quillmere::qt {

class QtPictureBox : public QWidget, public QtPlaced<platform::PictureBox> {
 public:
  QtPictureBox(QWidget* parent, Colour backColor, Colour foreColor);

  Colour BackColor() const override { return backColor_; }
  // Like a new sheet: the whole surface takes the new colour.
  void SetBackColor(Colour colour) override;
  float ScaleWidth() const override { return Width(); }
  float ScaleHeight() const override { return Height(); }
  void FillRect(float x1, float y1, float x2, float y2, Colour colour) override;
  void OutlineRect(float x1, float y1, float x2, float y2, Colour colour) override;
  void SetFont(const std::string& name, float points, bool bold) override;
  void DrawPicture(const platform::Picture& picture, float x, float y) override;
  void Print(float x, float y, const std::string& text) override;

  const QImage& Surface() const { return surface_; }

  // Button (1 left, 2 right, 4 middle), shift state (1 Shift, 2 Ctrl, 4 Alt), x and y in twips.
  std::function<void(int, int, float, float)> onMouseDown;

 protected:
  void Resized() override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The whole pixels whose left/top edge lies within [from, to] twips.
  static QRect PixelBox(float x1, float y1, float x2, float y2);
  void EnsureSurface();

  Colour backColor_;
  Colour foreColor_;
  QFont font_;
  QImage surface_;
};

}  // namespace quillmere::qt
