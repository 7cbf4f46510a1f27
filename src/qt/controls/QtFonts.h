// Fonts the window asks for by name that the desktop may keep out of its font search.
#pragma once

namespace quillmere::qt {

// Makes "Tahoma" (the tab labels' font) available where Debian's fonts-wine holds its metric
// twin outside the folders fontconfig searches. Without it the labels fall back to a wider font.
void AddTabLabelFont();

}  // namespace quillmere::qt
