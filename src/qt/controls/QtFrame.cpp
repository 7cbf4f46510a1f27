/*
 * Backs the frame and image controls with Qt widgets: the frame's colour goes into its palette,
 * and an image control takes its picture's size.
 */
#include "qt/controls/QtFrame.h"

#include "qt/controls/QtColours.h"

namespace quillmere::qt {

QtFrame::QtFrame(QWidget* parent) : QWidget(parent), QtPlaced(this) { setAutoFillBackground(true); }

void QtFrame::SetBackColor(Colour colour) {
  backColor_ = colour;
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(colour));
  setPalette(colours);
}

QtImage::QtImage(QWidget* parent, const QPixmap& picture, bool stretch)
    : QLabel(parent), QtPlaced(this) {
  setPixmap(picture);
  setScaledContents(stretch);
  // A 200-pixel pixmap at device pixel ratio 2 gives 100 pixels, placed as 1500 twips.
  const QSize size = picture.deviceIndependentSize().toSize();
  Move(0, 0, ToTwips(size.width()), ToTwips(size.height()));
}

}  // namespace quillmere::qt
