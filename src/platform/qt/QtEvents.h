// Mouse buttons, modifier keys and key codes as the program's handlers take them.
#pragma once

#include <Qt>

namespace quillmere::qt {

// 1 left, 2 right, 4 middle, 0 any other.
int ButtonOf(Qt::MouseButton button);
// 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The desktop's virtual key code: 13 for Enter, 37 to 40 for the arrows, and so on.
int KeyCodeOf(int qtKey);

}  // namespace quillmere::qt
