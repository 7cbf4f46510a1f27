// Tells when a window's native window has been destroyed from outside the program (another X
// client destroyed it): Qt's widget hears nothing of it, and a window that can never be shown
// again would leave the program and its browser running unseen.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace quillmere::qt {

class WindowGone : public QAbstractNativeEventFilter {
 public:
  // Watches the window's native window from now until this goes.
  explicit WindowGone(const QWidget& window);
  ~WindowGone() override;
  WindowGone(const WindowGone&) = delete;
  WindowGone& operator=(const WindowGone&) = delete;

  // Called once the native window is gone.
  std::function<void()> onGone;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  const QWidget& window_;
};

}  // namespace quillmere::qt
