// A console in GraphicsMode, with helpers to set and read small pictures as text rows
// ('#' white, '.' black).
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/console_fixture.hpp"
#include "support/graphics_text.hpp"

namespace verdanis::testing {

using PixelSet = std::set<std::pair<int, int>>;  // (x, y) of white pixels

class GraphicsTest : public ConsoleTest {
 protected:
  void SetUp() override { console.set_mode(GraphicsMode); }

  GraphicsState& graphics() { return console.screen().graphics; }
  Point pen() const { return console.screen().graphics.last_point; }

  PixelSet white_pixels() const {
    PixelSet lit;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (pixel(x, y) != 0) lit.insert({x, y});
      }
    }
    return lit;
  }

  // Writes the rows straight into the frame with their top left corner at (x0, y0).
  void paint_rows(int x0, int y0, const std::vector<std::string>& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        console.screen().frame.pixel(x0 + static_cast<int>(c), y0 + static_cast<int>(r)) =
            rows[r][c] == '#' ? 1 : 0;
      }
    }
  }

  // The w x h pixels with their top left corner at (x0, y0), as rows.
  std::vector<std::string> rows_at(int x0, int y0, int w, int h) const {
    return pixel_rows(console.screen().frame, x0, y0, w, h);
  }
};

}  // namespace verdanis::testing
