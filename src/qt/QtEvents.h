// Mouse buttons, modifier keys and key codes as the program's handlers take them, and the
// widget of the window that an event goes to.
#pragma once

#include <Qt>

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

}  // namespace quillmere::qt
