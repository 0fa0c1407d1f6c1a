/*
 * Turns a frame's cells or pixels into colours, one pixel row at a time. render_native_row() does
 * the drawing; render_native() calls it for every row, and compose_display() scales that result
 * into a larger picture already filled with the margin colour. Nothing here keeps state between
 * calls except the constant palette.
 */
#include "platform/render.hpp"

#include "platform/font.hpp"

namespace verdanis::platform {

const std::array<Rgb, 16>& text_palette() {
  // The index works as bits: 1 adds blue, 2 green, 4 red, and 8 raises each component by 0x55.
  // Entry 6 is the exception, with its green halved to 0x55, giving brown.
  static const std::array<Rgb, 16> kPalette = {{
      {0x00, 0x00, 0x00},
      {0x00, 0x00, 0xAA},
      {0x00, 0xAA, 0x00},
      {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00},
      {0xAA, 0x00, 0xAA},
      {0xAA, 0x55, 0x00},
      {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55},
      {0x55, 0x55, 0xFF},
      {0x55, 0xFF, 0x55},
      {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55},
      {0xFF, 0x55, 0xFF},
      {0xFF, 0xFF, 0x55},
      {0xFF, 0xFF, 0xFF},
  }};
  return kPalette;
}

Rgb text_colour(int index, bool colour_enabled) {
  const Rgb c = text_palette()[index & 15];
  if (colour_enabled) return c;
  // Luminance, so that the colourless screen keeps light and dark apart.
  const auto y = static_cast<uint8_t>((c.r * 299 + c.g * 587 + c.b * 114) / 1000);
  // The weights add up to 1000, so white stays 255 and the result always fits a byte. Dark red
  // (170, 0, 0) becomes grey 50.
  return {y, y, y};
}

RgbImage render_native(const Frame& frame) {
  RgbImage out{kPixelWidth, kPixelHeight,
               std::vector<Rgb>(static_cast<size_t>(kPixelWidth) * kPixelHeight)};
  for (int y = 0; y < kPixelHeight; ++y)
    render_native_row(frame, y, &out.at(0, y));
  return out;
}

void render_native_row(const Frame& frame, int y, Rgb* out) {
  if (frame.mode == DisplayMode::Graphics) {
    const Rgb white{0xFF, 0xFF, 0xFF};
    const uint8_t* pixels = &frame.pixels[static_cast<size_t>(y) * kPixelWidth];
    for (int x = 0; x < kPixelWidth; ++x)
      out[x] = pixels[x] ? white : Rgb{};
    return;
  }
  const int row = y / 8 + 1;
  for (int column = 1; column <= kTextColumns; ++column) {
    const Cell& cell = frame.cell(row, column);
    const Rgb fg = text_colour(cell.attribute & 15, frame.colour_enabled);
    // The background takes three bits, so it is one of colours 0 to 7 and the attribute's top bit
    // has no effect here. Attribute 0x1E gives foreground 14 on background 1.
    const Rgb bg = text_colour((cell.attribute >> 4) & 7, frame.colour_enabled);
    const uint8_t bits = glyph(cell.code)[y % 8];
    Rgb* cell_out = out + (column - 1) * 8;
    for (int x = 0; x < 8; ++x)
      cell_out[x] = (bits & (0x80 >> x)) ? fg : bg;
  }
}

Rgb margin_colour(const Frame& frame) {
  return frame.mode == DisplayMode::Text ? text_colour(frame.border, frame.colour_enabled) : Rgb{};
}

RgbImage compose_display(const Frame& frame, int width, int height, int content_width,
                         int content_height) {
  const RgbImage native = render_native(frame);
  const Rgb margin = margin_colour(frame);
  RgbImage out{width, height, std::vector<Rgb>(static_cast<size_t>(width) * height, margin)};
  // at() checks no bounds, so the content must be no larger than the output picture.
  const int left = (width - content_width) / 2;
  const int top = (height - content_height) / 2;
  for (int y = 0; y < content_height; ++y) {
    // Samples at the centre of the output row, (y + 1/2) * 200 / content_height, doubled to stay
    // in integers. With 480 rows, y = 0 and 1 read source row 0, y = 2 reads row 1 and y = 479
    // reads row 199, so the index never passes the end.
    const int sy = static_cast<int>((2LL * y + 1) * kPixelHeight / (2LL * content_height));
    for (int x = 0; x < content_width; ++x) {
      const int sx = static_cast<int>((2LL * x + 1) * kPixelWidth / (2LL * content_width));
      out.at(left + x, top + y) = native.at(sx, sy);
    }
  }
  return out;
}

RgbImage screenshot_picture(const Frame& frame) {
  // The 4:3 picture with square output pixels; 16 pixels of border all round.
  constexpr int kBorder = 16;
  // The added 2 * kBorder is split evenly by the centring in compose_display(), which leaves 16
  // pixels on each side.
  return compose_display(frame, kPixelWidth + 2 * kBorder, kShownPixelHeight + 2 * kBorder,
                         kPixelWidth, kShownPixelHeight);
}

}  // namespace verdanis::platform
