// Mouse buttons, key codes and shift states as the window's events report them: the platform
// translates its own events into these, and the program's handlers compare against them.
#pragma once

namespace quillmere {

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyMenu = 18;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyF = 'F';
inline constexpr int kKeyF3 = 114;
// Digits and letters are their own codes: '0' to '9', 'A' to 'Z'.
inline constexpr int kKey0 = '0';
inline constexpr int kKey1 = '1';
inline constexpr int kKey9 = '9';
inline constexpr int kKeyA = 'A';
inline constexpr int kKeyZ = 'Z';

inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

}  // namespace quillmere
