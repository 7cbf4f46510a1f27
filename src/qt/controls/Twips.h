// Twips, the program's unit of length, and the device-independent pixels of Qt.
#pragma once

#include <cmath>

namespace quillmere::qt {

inline constexpr float kTwipsPerPixel = 15;

inline int ToPixels(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline float ToTwips(double pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }

}  // namespace quillmere::qt
