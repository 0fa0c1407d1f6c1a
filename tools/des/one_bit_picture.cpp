/*
 * Converts pictures between colour, grey, one-bit pixels and the packed block of a picture file.
 * On the way in, a colour image becomes grey levels, may be shrunk to screen rows, and is then cut
 * to white and black by a threshold or by dithering before it is packed. On the way out, a block
 * is unpacked and painted as RGB. Pixels are held as exactly 0 or 1, which the counting and
 * inverting rely on.
 */
#include "one_bit_picture.hpp"

#include <algorithm>

#include "console/image_block_format.hpp"
#include "platform/frame.hpp"

namespace des {

namespace block = verdanis::image_block;
using verdanis::platform::kPixelHeight;
using verdanis::platform::kShownPixelHeight;

// The weights add up to 1000, so opaque grey 77 gives 77 exactly, opaque red gives 76.245, and
// white at alpha 128 gives 128.
double brightness(const uint8_t* rgba) {
  // In whole numbers first, so that a grey level comes out as exactly itself.
  const int luminance_1000 = 299 * rgba[0] + 587 * rgba[1] + 114 * rgba[2];
  return luminance_1000 * rgba[3] / (1000.0 * 255.0);
}

GreyPicture to_grey(const verdanis::platform::RgbaImage& image) {
  GreyPicture out{image.width, image.height,
                  std::vector<double>(static_cast<size_t>(image.width) * image.height)};
  for (size_t i = 0; i < out.levels.size(); ++i)
    out.levels[i] = brightness(&image.rgba[4 * i]);
  return out;
}

// The height must be above zero. For 5 rows brought to 2, the first result row takes rows 0, 1 and
// 2 with weights 2, 2 and 1, and the second takes rows 2, 3 and 4 with 1, 2 and 2. The weights of
// a row always add up to the drawing's height, the final divisor.
GreyPicture shrink_rows(const GreyPicture& drawing, int height) {
  // Row y of the result covers the drawing's rows from y * H / height to (y + 1) * H / height;
  // measured in 1/height of a drawing row, everything stays in whole numbers.
  const long long tall = drawing.height;
  const size_t w = static_cast<size_t>(drawing.width);
  GreyPicture out{drawing.width, height, std::vector<double>(w * height, 0.0)};
  for (int y = 0; y < height; ++y) {
    const long long top = y * tall, bottom = (y + 1) * tall;
    for (long long r = top / height; r < drawing.height && r * height < bottom; ++r) {
      const long long weight = std::min(bottom, (r + 1) * height) - std::max(top, r * height);
      for (size_t x = 0; x < w; ++x)
        out.levels[y * w + x] += static_cast<double>(weight) * drawing.levels[r * w + x];
    }
  }
  // Divided once at the end, so that an even area keeps exactly its level.
  for (double& level : out.levels)
    level /= static_cast<double>(tall);
  return out;
}

OneBitPicture to_one_bit(const GreyPicture& picture, Conversion conversion) {
  OneBitPicture out{picture.width, picture.height, std::vector<uint8_t>(picture.levels.size())};
  // A working copy, because dithering adds errors to levels still to be decided.
  std::vector<double> level = picture.levels;

  if (!conversion.dither) {
    for (size_t i = 0; i < level.size(); ++i)
      out.pixels[i] = level[i] >= conversion.threshold ? 1 : 0;
    return out;
  }
  // Floyd-Steinberg: each pixel's rounding error is passed on to the pixels not yet decided.
  const int w = picture.width;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      // The limit is fixed here; conversion.threshold plays no part in dithering.
      const uint8_t bit = level[i] >= 128 ? 1 : 0;
      out.pixels[i] = bit;
      // A level of 100 becomes black with an error of 100: 43.75 goes right, 18.75 below left,
      // 31.25 below and 6.25 below right. Shares that would fall outside the picture are dropped.
      const double error = level[i] - (bit ? 255.0 : 0.0);
      if (x + 1 < w) level[i + 1] += error * 7 / 16;
      if (y + 1 < picture.height) {
        if (x > 0) level[i + w - 1] += error * 3 / 16;
        level[i + w] += error * 5 / 16;
        if (x + 1 < w) level[i + w + 1] += error * 1 / 16;
      }
    }
  }
  return out;
}

bool lost_its_shades(const GreyPicture& picture, const OneBitPicture& result) {
  const size_t n = result.pixels.size();
  if (n == 0) return false;
  size_t white = 0;
  for (size_t i = 0; i < n; ++i)
    white += result.pixels[i];
  const size_t most = std::max(white, n - white);
  // With 100 pixels, 90 of one colour are enough. The shades are counted only if this test passes.
  return most * 10 >= n * 9 && has_many_shades(picture);
}

bool has_many_shades(const GreyPicture& picture) {
  size_t shaded = 0;
  for (const double level : picture.levels)
    shaded += level >= 32 && level < 224;
  // Exactly a quarter counts: 25 of 100 pixels. The test for emptiness is needed because 0 >= 0
  // would hold.
  return !picture.levels.empty() && shaded * 4 >= picture.levels.size();
}

void invert(OneBitPicture& picture) {
  for (uint8_t& pixel : picture.pixels)
    pixel ^= 1;
}

// Width and height must fit in 16 bits. The bytes start at zero, so only white pixels are written:
// x = 10 sets bit 0x20 in the second byte of its row.
std::vector<uint8_t> to_block(const OneBitPicture& picture) {
  const size_t stride = block::row_bytes(picture.width);
  std::vector<uint8_t> bytes(block::block_bytes(picture.width, picture.height), 0);
  block::write_u16(bytes, 0, static_cast<uint16_t>(picture.width));
  block::write_u16(bytes, 2, static_cast<uint16_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y))
        bytes[block::kHeaderBytes + y * stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
  return bytes;
}

std::optional<OneBitPicture> from_block(std::span<const uint8_t> bytes) {
  const std::optional<block::Shape> shape = block::read_shape(bytes);
  // The length is checked before any pixel is read; bytes beyond the block are ignored.
  if (!shape || shape->empty() || shape->bytes() > bytes.size()) return std::nullopt;
  OneBitPicture out{static_cast<int>(shape->width), static_cast<int>(shape->height), {}};
  out.pixels.resize(shape->width * shape->height);
  for (size_t y = 0; y < shape->height; ++y)
    for (size_t x = 0; x < shape->width; ++x)
      out.pixels[y * shape->width + x] = block::pixel_bit(bytes, shape->width, x, y) ? 1 : 0;
  return out;
}

// height x 2.4, rounded
int aspect_height(int height) {
  return (height * kShownPixelHeight + kPixelHeight / 2) / kPixelHeight;
}

// height / 2.4, rounded, and never less than one row
int screen_height(int aspect_height) {
  return std::max(1, (aspect_height * kPixelHeight + kShownPixelHeight / 2) / kShownPixelHeight);
}

verdanis::platform::RgbImage to_rgb(const OneBitPicture& picture, bool aspect) {
  const int height = aspect ? aspect_height(picture.height) : picture.height;
  verdanis::platform::RgbImage out{picture.width, height, {}};
  out.pixels.resize(static_cast<size_t>(picture.width) * height);
  const verdanis::platform::Rgb white{255, 255, 255}, black{0, 0, 0};
  // For 5 rows stretched to 12, the source rows appear 2, 3, 2, 3 and 2 times. Without aspect the
  // formula gives y itself.
  for (int y = 0; y < height; ++y) {
    // The screen row under the centre of this output row.
    const int source = std::min(picture.height - 1, (2 * y + 1) * picture.height / (2 * height));
    for (int x = 0; x < picture.width; ++x)
      out.at(x, y) = picture.at(x, source) ? white : black;
  }
  return out;
}

}  // namespace des
