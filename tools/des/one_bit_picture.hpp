// A picture of white and black pixels, and its conversions: from a colour picture, to and from
// the packed block of a picture file, and to a colour picture for viewing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/host/png_read.hpp"
#include "platform/render.hpp"

namespace des {

struct OneBitPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row, 1 white, 0 black
  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The brightness of each pixel, 0 to 255, as the black screen would show it.
struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<double> levels;  // row by row
};

// The threshold for a line drawing: every colour but the lightest becomes black, so that
// coloured strokes (a brown soil, a green stem) stay visible on white.
inline constexpr int kDrawingThreshold = 192;

struct Conversion {
  bool dither = false;
  int threshold = 128;  // white from this brightness on (0-255), when not dithering
};

// Brightness 0-255 of an RGBA pixel seen over the black screen: transparent parts are black.
double brightness(const uint8_t* rgba);
GreyPicture to_grey(const verdanis::platform::RgbaImage& image);

// A picture drawn at the screen's proportions, brought to `height` screen rows: each row is
// the average of the rows of the drawing it covers.
GreyPicture shrink_rows(const GreyPicture& drawing, int height);

OneBitPicture to_one_bit(const GreyPicture& picture, Conversion conversion);

// A quarter of the picture or more in shades between dark and light: a photograph, or a
// drawing shaded or coloured in, which only dithering renders.
bool has_many_shades(const GreyPicture& picture);

// True when a picture with many shades came out nearly all one colour: a photograph or a
// shaded drawing that only dithering can render.
bool lost_its_shades(const GreyPicture& picture, const OneBitPicture& result);

// Every pixel turned to its opposite.
void invert(OneBitPicture& picture);

// The packed block: little-endian width and height, rows padded to whole bytes, bit 7 first.
std::vector<uint8_t> to_block(const OneBitPicture& picture);
// The picture of a block whose bytes are all present; nothing when they are not.
std::optional<OneBitPicture> from_block(std::span<const uint8_t> block);

// White and black, one output pixel a screen pixel; with `aspect`, each row repeated so the
// picture has the proportions of the screen, where a pixel is 2.4 times as tall as wide.
verdanis::platform::RgbImage to_rgb(const OneBitPicture& picture, bool aspect);
// The height of a picture of `height` screen rows drawn at the screen's proportions, and back.
int aspect_height(int height);
int screen_height(int aspect_height);

}  // namespace des
