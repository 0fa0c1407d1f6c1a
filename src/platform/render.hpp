// Turns the display memory into colour pictures: the screen's own 640 x 200 picture, and the
// picture as the display shows it, at 4:3 with the border around it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/frame.hpp"

namespace verdanis::platform {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row
  Rgb& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A band of pixel rows of a picture.
struct RowBand {
  int first = 0;
  int end = 0;  // one past the last row; first == end: nothing changed
  bool empty() const { return first >= end; }
};

// A picture read a row at a time: `row(y)` gives the `width` pixels of row y, valid until the
// next call.
struct SourceRows {
  int width = 0;
  int height = 0;
  std::function<const Rgb*(int y)> row;
};

// The 16 colours of the PC colour display.
const std::array<Rgb, 16>& text_palette();
// The colour a cell colour shows as, in colour or (colour disabled) as a shade of grey.
Rgb text_colour(int index, bool colour_enabled);

// The colour around the picture: the border colour in TextMode, black in GraphicsMode.
Rgb margin_colour(const Frame& frame);

// 640 x 200: graphics pixels as they are, or the 80 x 25 cells drawn with the 8 x 8 font.
RgbImage render_native(const Frame& frame);
// Draws pixel row `y` (0 .. 199) of that picture into `out`, 640 pixels, for a display that
// redraws only the rows that changed.
void render_native_row(const Frame& frame, int y, Rgb* out);

// The native picture stretched to `content_width` x `content_height` with every source pixel
// a sharp block (each output pixel takes the source pixel under its centre), centred in a
// `width` x `height` picture whose margin shows the border colour (black in graphics mode).
RgbImage compose_display(const Frame& frame, int width, int height, int content_width,
                         int content_height);

// The picture a screenshot shows: the screen at its true 4:3 proportions with a thin border.
RgbImage screenshot_picture(const Frame& frame);

}  // namespace verdanis::platform
