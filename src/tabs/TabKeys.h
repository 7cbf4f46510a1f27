// Which application a key chooses: the keys of the focused tab strip, and the shortcuts that
// switch application from anywhere in the window. Moving past either end wraps around.
#pragma once

#include <optional>

#include "runtime/Checked.h"

namespace quillmere {

// Key codes and shift states as the window's events report them.
inline constexpr int kKeyTab = 9;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;
inline constexpr int kKey1 = 49;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Left and Right: the neighbouring tab; Home and End: the first and the last. No modifier held.
std::optional<Int16> TabForStripKey(int KeyCode, int Shift, Int16 active, Int16 count);

// Ctrl+Tab and Ctrl+PageDown: the next tab; Ctrl+Shift+Tab and Ctrl+PageUp: the previous one;
// Alt+1 to Alt+9: that tab, where there is one.
std::optional<Int16> TabForShortcut(int KeyCode, int Shift, Int16 active, Int16 count);

}  // namespace quillmere
