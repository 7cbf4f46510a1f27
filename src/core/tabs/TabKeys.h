// Which application a key chooses: the keys of the focused tab strip, and the shortcuts that
// switch application from anywhere in the window. Moving past either end wraps around.
#pragma once

#include <optional>

#include "core/runtime/Checked.h"
#include "core/runtime/Keys.h"

namespace quillmere {

// Left and Right: the neighbouring tab; Home and End: the first and the last. No modifier held.
std::optional<Int16> TabForStripKey(int KeyCode, int Shift, Int16 active, Int16 count);

// Ctrl+Tab and Ctrl+PageDown: the next tab; Ctrl+Shift+Tab and Ctrl+PageUp: the previous one;
// Alt+1 to Alt+9: that tab, where there is one.
std::optional<Int16> TabForShortcut(int KeyCode, int Shift, Int16 active, Int16 count);

}  // namespace quillmere
