/*
 * Keeps a picture box's drawing in a backing QImage that paintEvent copies to the widget. Each
 * drawing call first brings the surface to the widget's size and device pixel ratio, converts
 * twips to pixels at 15 twips per pixel, then calls update() to schedule a repaint. Mouse presses
 * reach onMouseDown in the program's button, shift and twip units.
 */
#include "qt/controls/QtPictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/runtime/RuntimeError.h"
#include "qt/controls/QtColours.h"
#include "qt/controls/QtEvents.h"
#include "qt/images/QtPicture.h"

namespace quillmere::qt {

QtPictureBox::QtPictureBox(QWidget* parent, Colour backColor, Colour foreColor)
    : QWidget(parent), QtPlaced(this), backColor_(backColor), foreColor_(foreColor) {
  // paintEvent covers the whole widget with the surface, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtPictureBox::SetBackColor(Colour colour) {
  backColor_ = colour;
  EnsureSurface();
  surface_.fill(ToQColor(colour));
  update();
}

void QtPictureBox::Resized() { EnsureSurface(); }

void QtPictureBox::EnsureSurface() {
  const qreal ratio = devicePixelRatioF();
  // A 100x50 box at ratio 1.5 wants 150x75 pixels; an empty box still gets 1x1, so the image is
  // never empty.
  const QSize wanted = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
  if (surface_.size() == wanted && surface_.devicePixelRatio() == ratio) return;
  QImage grown(wanted, QImage::Format_RGB32);
  grown.setDevicePixelRatio(ratio);
  grown.fill(ToQColor(backColor_));
  // Old contents stay at the top left, and any new margin shows the background colour.
  if (!surface_.isNull()) {
    QPainter painter(&grown);
    painter.drawImage(QPoint(0, 0), surface_);
  }
  surface_ = std::move(grown);
}

QRect QtPictureBox::PixelBox(float x1, float y1, float x2, float y2) {
  const auto first = [](float twips) {
    // From 15 to 45 twips, first gives ceil(1 - 1e-4) = 1 and last gives floor(3 + 1e-4) = 3, so
    // pixels 1 to 3; the tolerance keeps float error at an exact edge from losing a pixel.
    return static_cast<int>(std::ceil(twips / kTwipsPerPixel - 1e-4f));
  };
  const auto last = [](float twips) {
    return static_cast<int>(std::floor(twips / kTwipsPerPixel + 1e-4f));
  };
  return QRect(QPoint(first(std::min(x1, x2)), first(std::min(y1, y2))),
               QPoint(last(std::max(x1, x2)), last(std::max(y1, y2))));
}

void QtPictureBox::FillRect(float x1, float y1, float x2, float y2, Colour colour) {
  EnsureSurface();
  QPainter painter(&surface_);
  painter.fillRect(PixelBox(x1, y1, x2, y2), ToQColor(colour));
  update();
}

void QtPictureBox::OutlineRect(float x1, float y1, float x2, float y2, Colour colour) {
  EnsureSurface();
  const QRect box = PixelBox(x1, y1, x2, y2);
  const QColor line = ToQColor(colour);
  QPainter painter(&surface_);
  // Each edge is a one-pixel strip filled inside the box, so the outline lies on the same pixels
  // FillRect would fill.
  painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), line);
  painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), line);
  painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), line);
  painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), line);
  update();
}

void QtPictureBox::SetFont(const std::string& name, float points, bool bold) {
  // Sized in device-independent pixels at 96 per inch, the scale twips are measured in; a name
  // the machine lacks falls back to the closest font it has.
  font_ = QFont(QString::fromStdString(name));
  font_.setPixelSize(static_cast<int>(std::lround(points * 96.0f / 72.0f)));
  font_.setBold(bold);
}

void QtPictureBox::DrawPicture(const platform::Picture& picture, float x, float y) {
  const QPixmap& pixmap = Drawable(picture, "picture").Pixmap();
  EnsureSurface();
  QPainter painter(&surface_);
  painter.drawPixmap(QPointF(x / kTwipsPerPixel, y / kTwipsPerPixel), pixmap);
  update();
}

void QtPictureBox::Print(float x, float y, const std::string& text) {
  EnsureSurface();
  QPainter painter(&surface_);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font_);
  painter.setPen(ToQColor(foreColor_));
  const QFontMetricsF metrics(font_);
  // The y given is the text's top, so the baseline is moved down by the font's ascent.
  painter.drawText(QPointF(x / kTwipsPerPixel, y / kTwipsPerPixel + metrics.ascent()),
                   QString::fromStdString(text));
  update();
}

void QtPictureBox::paintEvent(QPaintEvent*) {
  EnsureSurface();
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), surface_);
}

void QtPictureBox::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) {
    // Positions are in the widget's device-independent pixels, so 10 becomes 150 twips.
    onMouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers()),
                ToTwips(event->position().x()), ToTwips(event->position().y()));
  }
}

}  // namespace quillmere::qt
