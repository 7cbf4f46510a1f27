// The top-level window: outer size in twips, resize notifications run at once when the program
// sets a new size, and once for each size the desktop gives it.
#pragma once

#include <QWidget>
#include <functional>

#include "core/ports/Window.h"

namespace quillmere::qt {

class QtWindow : public QWidget, public platform::Window {
 public:
  QtWindow();

  float Width() const override;
  float Height() const override;
  void SetWidth(float width) override;
  void SetHeight(float height) override;
  float ScaleWidth() const override;
  float ScaleHeight() const override;
  bool IsMinimised() const override { return isMinimized(); }

  std::function<void()> onResize;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SetOuterSize(int width, int height);
  void NotifyIfResized();
  void ApplyOuterSizeOnceFramed();

  QSize notifiedSize_;
  // The outer size last asked for while the window had no frame yet; invalid once applied.
  QSize unframedOuterSize_;
};

}  // namespace quillmere::qt
