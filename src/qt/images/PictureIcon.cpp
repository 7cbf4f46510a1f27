/*
 * Wraps one pixmap in a QIcon through its own icon engine, so the icon draws that pixmap directly
 * rather than through Qt's stock pixmap icons. PictureIcon turns a null pixmap into an empty icon.
 * Otherwise paint asks pixmap for a picture of the rect's size. pixmap asks actualSize what size
 * it may show, and scales only when that differs from the picture's own. Selected and disabled
 * modes are left to the style's rendering.
 */
#include "qt/images/PictureIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace quillmere::qt {

namespace {

class PictureEngine : public QIconEngine {
 public:
  explicit PictureEngine(QPixmap picture) : picture_(std::move(picture)) {}

  QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    // Never larger than the picture, as Qt's pixmap icons draw it.
    const QSize own = picture_.deviceIndependentSize().toSize();
    // Shrinks but never grows: a 32×32 picture asked for 16×24 becomes 16×16, and asked for 64×64
    // stays 32×32.
    return own.width() <= size.width() && own.height() <= size.height()
               ? own
               : own.scaled(size, Qt::KeepAspectRatio);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const QSize shown = actualSize(size, mode, state);
    QPixmap picture = shown == picture_.deviceIndependentSize().toSize()
                          ? picture_
                          : picture_.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mode == QIcon::Normal || mode == QIcon::Active) return picture;
    // Selected or disabled: the style's own rendering, as for any other icon.
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, picture, &option);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QIconEngine* clone() const override { return new PictureEngine(picture_); }
  QString key() const override { return QStringLiteral("QuillmerePicture"); }
  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    return {picture_.deviceIndependentSize().toSize()};
  }

 private:
  QPixmap picture_;
};

}  // namespace

QIcon PictureIcon(const QPixmap& picture) {
  // A null pixmap gives a QIcon with no engine, which isNull reports as empty.
  return picture.isNull() ? QIcon() : QIcon(new PictureEngine(picture));
}

}  // namespace quillmere::qt
