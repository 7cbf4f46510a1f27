// Mouse buttons, modifier keys and key codes as the program's handlers take them, the widget of
// the window that an event goes to, and an event kept to be delivered later.
#pragma once

#include <Qt>
#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace quillmere::qt {

// 1 left, 2 right, 4 middle, 0 any other.
int ButtonOf(Qt::MouseButton button);
// 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The desktop's virtual key code: 13 for Enter, 37 to 40 for the arrows, and so on.
int KeyCodeOf(int qtKey);
// The receiver of an event as a widget of window, or nullptr when it is no widget or lies in
// another window. Safe on any object of the process, the embedded browser's own included.
QWidget* WidgetOfWindow(QObject* receiver, const QWidget& window);
// Delivers a copy of the event to the target when called, as if it came then; a target gone by
// then receives nothing. The copy goes with the delivery, whether it is ever made or not.
std::function<void()> DeliverLater(QWidget& target, const QEvent& event);

}  // namespace quillmere::qt
