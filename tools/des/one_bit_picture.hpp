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

struct Conversion {
  bool dither = false;
  int threshold = 128;  // white from this brightness on (0-255), when not dithering
};

// Brightness 0-255 of an RGBA pixel seen over the black screen: transparent parts are black.
double brightness(const uint8_t* rgba);

OneBitPicture to_one_bit(const verdanis::platform::RgbaImage& image, Conversion conversion);

// The packed block: little-endian width and height, rows padded to whole bytes, bit 7 first.
std::vector<uint8_t> to_block(const OneBitPicture& picture);
// The picture of a block whose bytes are all present; nothing when they are not.
std::optional<OneBitPicture> from_block(std::span<const uint8_t> block);

// White and black, one output pixel a screen pixel; with `aspect`, each row repeated so the
// picture has the proportions of the screen, where a pixel is 2.4 times as tall as wide.
verdanis::platform::RgbImage to_rgb(const OneBitPicture& picture, bool aspect);
int aspect_height(int height);

}  // namespace des
