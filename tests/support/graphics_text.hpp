// Reading the graphics screen back: text glyph by glyph, or pixels as rows of '#' (white) and
// '.' (black).
#pragma once

#include <string>
#include <vector>

#include "platform/font.hpp"
#include "platform/frame.hpp"

namespace verdanis::testing {

// Whether the 8 x 8 cell at (row, column) shows the glyph of `code`, white on black or (with
// `inverted`) black on white.
inline bool cell_shows(const platform::Frame& frame, int row, int column, uint8_t code,
                       bool inverted) {
  const platform::Glyph& g = platform::glyph(code);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int bit = (g[y] >> (7 - x)) & 1;
      if (frame.pixel(8 * (column - 1) + x, 8 * (row - 1) + y) != (bit ^ (inverted ? 1 : 0)))
        return false;
    }
  }
  return true;
}

// The characters that `length` cells from (row, column) show in one way of writing; '?' for a
// cell that shows no glyph that way.
inline std::string graphics_text(const platform::Frame& frame, int row, int column, int length,
                                 bool inverted = false) {
  std::string text;
  for (int c = column; c < column + length; ++c) {
    char found = '?';
    for (int code = 32; code < 288; ++code) {  // printable first, then the rest
      const auto byte = static_cast<uint8_t>(code % 256);
      if (cell_shows(frame, row, c, byte, inverted)) {
        found = static_cast<char>(byte);
        break;
      }
    }
    text += found;
  }
  return text;
}

// The w x h pixels with their top left corner at (x0, y0), as rows.
inline std::vector<std::string> pixel_rows(const platform::Frame& frame, int x0, int y0, int w,
                                           int h) {
  std::vector<std::string> rows;
  for (int y = y0; y < y0 + h; ++y) {
    std::string row;
    for (int x = x0; x < x0 + w; ++x)
      row += frame.pixel(x, y) != 0 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

}  // namespace verdanis::testing
