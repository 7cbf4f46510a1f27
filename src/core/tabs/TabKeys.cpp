/*
 * Maps a key code and modifier mask to a tab index, or to nothing for keys not handled. Both
 * functions refuse a count of zero or below before any modulo.
 */
#include "core/tabs/TabKeys.h"

namespace quillmere {

namespace {

Int16 Neighbour(Int16 active, Int16 count, int step) {
  const int n = count.Value();
  // Adding n before the second modulo keeps the result non-negative: active 0, count 5, step -1
  // gives (-1 % 5 + 5) % 5 = 4, the last tab.
  return Int16(((active.Value() + step) % n + n) % n);
}

}  // namespace

std::optional<Int16> TabForStripKey(int KeyCode, int Shift, Int16 active, Int16 count) {
  if (Shift != 0 || count <= 0) return std::nullopt;
  switch (KeyCode) {
    case kKeyLeft:
      return Neighbour(active, count, -1);
    case kKeyRight:
      return Neighbour(active, count, 1);
    case kKeyHome:
      return Int16(0);
    case kKeyEnd:
      return count - 1;
    default:
      return std::nullopt;
  }
}

std::optional<Int16> TabForShortcut(int KeyCode, int Shift, Int16 active, Int16 count) {
  if (count <= 0) return std::nullopt;
  // Shift must equal the mask exactly, so a chord with extra modifiers chooses nothing.
  if (Shift == kCtrlMask && (KeyCode == kKeyTab || KeyCode == kKeyPageDown)) {
    return Neighbour(active, count, 1);
  }
  if ((Shift == (kCtrlMask | kShiftMask) && KeyCode == kKeyTab) ||
      (Shift == kCtrlMask && KeyCode == kKeyPageUp)) {
    return Neighbour(active, count, -1);
  }
  // With count 3, only kKey1 to kKey1 + 2 pass, giving tabs 0 to 2. kKey9 caps the range however
  // many tabs there are.
  if (Shift == kAltMask && KeyCode >= kKey1 && KeyCode < kKey1 + count.Value() &&
      KeyCode <= kKey9) {
    return Int16(KeyCode - kKey1);
  }
  return std::nullopt;
}

}  // namespace quillmere
