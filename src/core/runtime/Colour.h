// Colours as the window stores them: red in the low byte, then green, then blue.
#pragma once

#include <cstdint>

namespace quillmere {

using Colour = std::uint32_t;

constexpr Colour RGB(int red, int green, int blue) {
  return static_cast<Colour>(red) + 256u * static_cast<Colour>(green) +
         65536u * static_cast<Colour>(blue);
}

constexpr int RedOf(Colour colour) { return static_cast<int>(colour & 0xFFu); }
constexpr int GreenOf(Colour colour) { return static_cast<int>((colour >> 8) & 0xFFu); }
constexpr int BlueOf(Colour colour) { return static_cast<int>((colour >> 16) & 0xFFu); }

// Values with the high bit set name a colour of the desktop's palette by its index.
constexpr bool IsSystemColour(Colour colour) { return (colour & 0x80000000u) != 0; }
inline constexpr Colour kWindowBackground = 0x80000005u;
inline constexpr Colour kWindowText = 0x80000008u;

}  // namespace quillmere
