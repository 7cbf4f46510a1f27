#include "qt/controls/QtWindow.h"

#include <QEvent>
#include <QWindowStateChangeEvent>

#include "qt/controls/Twips.h"

namespace quillmere::qt {

QtWindow::QtWindow() = default;

float QtWindow::Width() const { return ToTwips(frameGeometry().width()); }
float QtWindow::Height() const { return ToTwips(frameGeometry().height()); }
float QtWindow::ScaleWidth() const { return ToTwips(width()); }
float QtWindow::ScaleHeight() const { return ToTwips(height()); }

void QtWindow::SetWidth(float width) { SetOuterSize(ToPixels(width), frameGeometry().height()); }
void QtWindow::SetHeight(float height) { SetOuterSize(frameGeometry().width(), ToPixels(height)); }

void QtWindow::SetOuterSize(int width, int height) {
  const QSize frame = frameGeometry().size() - size();
  // Until the desktop has framed the window its frame is unknown: the outer size asked for is
  // given again once it is known.
  unframedOuterSize_ = frame.isNull() ? QSize(width, height) : QSize();
  resize(width - frame.width(), height - frame.height());
  // Whether or not Qt delivers its own resize event now, the handler runs before this returns.
  NotifyIfResized();
}

void QtWindow::NotifyIfResized() {
  if (size() == notifiedSize_) return;
  notifiedSize_ = size();
  if (onResize) onResize();
}

void QtWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  NotifyIfResized();
  ApplyOuterSizeOnceFramed();
}

void QtWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  ApplyOuterSizeOnceFramed();
}

void QtWindow::ApplyOuterSizeOnceFramed() {
  if (!unframedOuterSize_.isValid() || frameGeometry().size() == size()) return;
  const QSize outer = unframedOuterSize_;
  SetOuterSize(outer.width(), outer.height());
}

void QtWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Coming back from the task bar lays the window out again, at whatever size it has now.
  if (event->type() == QEvent::WindowStateChange && !isMinimized() && onResize) {
    const auto previous = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (previous & Qt::WindowMinimized) {
      notifiedSize_ = size();
      onResize();
    }
  }
}

}  // namespace quillmere::qt
