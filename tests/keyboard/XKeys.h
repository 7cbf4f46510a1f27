// Key presses sent through the X server's test extension, as a keyboard sends them. Kept apart
// from the tests: Xlib's macros clash with Qt's and GoogleTest's names.
#pragma once

#include <X11/keysym.h>

#include <initializer_list>

namespace quillmere::qt {

// Presses and releases key (an X key symbol, XK_...) with the modifiers held around it. False
// when the program is not on an X display.
bool PressKey(unsigned long key, std::initializer_list<unsigned long> held = {});

}  // namespace quillmere::qt
