// Graphics text that stays legible on any picture.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "console/placed_text.hpp"

namespace verdanis {

// Writes `text` from (row, column), one cell a character. A cell that stood on white (judged by
// the second pixel of its top line before writing) comes out black on white; one that stood on
// black stays white on black.
void write_over_picture(Console& console, std::string_view text, int row, int column);
inline void write_over_picture(Console& console, const PlacedText& placed) {
  write_over_picture(console, placed.text, placed.row, placed.column);
}

}  // namespace verdanis
