// A picture box on a HiDPI screen draws at the screen's own resolution, not at one pixel per
// device-independent pixel enlarged. Run with QT_SCALE_FACTOR=2 (its own ctest entry); on a
// screen of ratio 1 there is nothing to tell apart, and elsewhere the test is skipped.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "qt/controls/QtPictureBox.h"
#include "qt/images/QtPicture.h"

namespace quillmere::qt {
namespace {

TEST(HiDpiDrawing, APictureKeepsEveryDevicePixel) {
  QtPictureBox box{nullptr, 0x00FFFFFF, 0};
  box.resize(40, 40);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const qreal ratio = box.devicePixelRatioF();
  // The run of its own asks for a scale factor, and there a ratio of 1 is a fault, not a skip.
  if (ratio < 2 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
    GTEST_SKIP() << "a screen of ratio " << ratio;
  }
  ASSERT_GE(ratio, 2) << "QT_SCALE_FACTOR=" << qgetenv("QT_SCALE_FACTOR").toStdString();

  // A checkerboard of single device pixels, as a picture drawn for the screen's ratio is.
  QImage checks(40, 40, QImage::Format_RGB32);
  for (int y = 0; y < checks.height(); ++y) {
    for (int x = 0; x < checks.width(); ++x) {
      checks.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  }
  QPixmap pixmap = QPixmap::fromImage(checks);
  pixmap.setDevicePixelRatio(2);
  box.DrawPicture(QtPicture(pixmap), 75, 75);  // 5 pixels in

  const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_GE(shot.width(), 80);
  const int at = static_cast<int>(5 * ratio) + 4;
  EXPECT_NE(shot.pixel(at, at), shot.pixel(at + 1, at)) << "neighbouring device pixels merged";
  EXPECT_NE(shot.pixel(at, at), shot.pixel(at, at + 1));
  EXPECT_EQ(shot.pixel(at, at), shot.pixel(at + 1, at + 1));
}

}  // namespace
}  // namespace quillmere::qt
