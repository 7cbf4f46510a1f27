#include "platform/qt/QtEvents.h"

#include <QWidget>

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
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

int KeyCodeOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift+Tab: the shift state says so
      return 9;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Delete:
      return 46;
    default:
      // Letters and digits are their own codes; other keys have none here.
      return (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) ||
                     (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
                 ? qtKey
                 : 0;
  }
}

}  // namespace quillmere::qt
