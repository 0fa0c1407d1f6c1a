// The 8 x 8 glyphs of the 256 code page 437 characters.
#pragma once

#include <array>
#include <cstdint>

namespace verdanis::platform {

// Row 0 is the top; bit 7 of a row is its leftmost pixel.
using Glyph = std::array<uint8_t, 8>;

extern const std::array<Glyph, 256> kCp437Font;

inline const Glyph& glyph(uint8_t code) {
  return kCp437Font[code];
}

}  // namespace verdanis::platform
