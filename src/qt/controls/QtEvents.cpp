#include "qt/controls/QtEvents.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/runtime/Keys.h"

namespace quillmere::qt {

// The embedded browser's objects come from a library built without run-time type information,
// and a filter of the whole application sees them too: the undefined-behaviour sanitizer could
// not check their dynamic type and would stop the program here. Only what Qt keeps for every
// object is read (whether it is a widget, its window), so that check is left out of this one
// function.
#if defined(__GNUC__)
#define QUILLMERE_NO_DYNAMIC_TYPE_CHECK __attribute__((no_sanitize("vptr")))
#else
#define QUILLMERE_NO_DYNAMIC_TYPE_CHECK
#endif
QUILLMERE_NO_DYNAMIC_TYPE_CHECK QWidget* WidgetOfWindow(QObject* receiver, const QWidget& window) {
  if (receiver == nullptr || !receiver->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(receiver);
  return widget->window() == &window ? widget : nullptr;
}

int ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftMask : 0) |
         (modifiers & Qt::ControlModifier ? kCtrlMask : 0) |
         (modifiers & Qt::AltModifier ? kAltMask : 0);
}

int KeyCodeOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyReturn;
    case Qt::Key_Backspace:
      return kKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift+Tab: the shift state says so
      return kKeyTab;
    case Qt::Key_Shift:
      return kKeyShift;
    case Qt::Key_Control:
      return kKeyControl;
    case Qt::Key_Alt:
      return kKeyMenu;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_PageUp:
      return kKeyPageUp;
    case Qt::Key_PageDown:
      return kKeyPageDown;
    case Qt::Key_End:
      return kKeyEnd;
    case Qt::Key_Home:
      return kKeyHome;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Delete:
      return kKeyDelete;
    case Qt::Key_F3:
      return kKeyF3;
    default:
      // Letters and digits are their own codes; other keys have none here.
      static_assert(Qt::Key_A == kKeyA && Qt::Key_Z == kKeyZ && Qt::Key_0 == kKey0 &&
                    Qt::Key_9 == kKey9);
      return (qtKey >= kKeyA && qtKey <= kKeyZ) || (qtKey >= kKey0 && qtKey <= kKey9) ? qtKey : 0;
  }
}

std::function<void()> DeliverLater(QWidget& target, const QEvent& event) {
  return [to = QPointer<QWidget>(&target), later = std::shared_ptr<QEvent>(event.clone())] {
    if (to) QCoreApplication::sendEvent(to, later.get());
  };
}

}  // namespace quillmere::qt
