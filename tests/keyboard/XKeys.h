// Key presses sent through the X server's test extension, as a keyboard sends them. Kept apart
// from the tests: Xlib's macros clash with Qt's and GoogleTest's names.
#pragma once

#include <X11/keysym.h>

#include <initializer_list>

namespace quillmere::qt {

// Presses and releases key (an X key symbol, XK_...) with the modifiers held around it. False
// when the program is not on an X display.
bool PressKey(unsigned long key, std::initializer_list<unsigned long> held = {});

// Gives a character that no key of the keyboard types a key of its own, one the keyboard leaves
// unused, as a keyboard for that script would have it, and returns its key symbol for PressKey;
// 0 where there is no display or no unused key. The windows learn of the new key from the
// server's notice, which they must have taken before the key is pressed.
unsigned long MapCharacter(char32_t character);

}  // namespace quillmere::qt
