#include "one_bit_picture.hpp"

#include <algorithm>

#include "console/image_block_format.hpp"

namespace des {

namespace block = verdanis::image_block;

double brightness(const uint8_t* rgba) {
  // In whole numbers first, so that a grey level comes out as exactly itself.
  const int luminance_1000 = 299 * rgba[0] + 587 * rgba[1] + 114 * rgba[2];
  return luminance_1000 * rgba[3] / (1000.0 * 255.0);
}

OneBitPicture to_one_bit(const verdanis::platform::RgbaImage& image, Conversion conversion) {
  OneBitPicture out{image.width, image.height,
                    std::vector<uint8_t>(static_cast<size_t>(image.width) * image.height)};
  std::vector<double> level(out.pixels.size());
  for (size_t i = 0; i < level.size(); ++i)
    level[i] = brightness(&image.rgba[4 * i]);

  if (!conversion.dither) {
    for (size_t i = 0; i < level.size(); ++i)
      out.pixels[i] = level[i] >= conversion.threshold ? 1 : 0;
    return out;
  }
  // Floyd-Steinberg: each pixel's rounding error is passed on to the pixels not yet decided.
  const int w = image.width;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      const uint8_t bit = level[i] >= 128 ? 1 : 0;
      out.pixels[i] = bit;
      const double error = level[i] - (bit ? 255.0 : 0.0);
      if (x + 1 < w) level[i + 1] += error * 7 / 16;
      if (y + 1 < image.height) {
        if (x > 0) level[i + w - 1] += error * 3 / 16;
        level[i + w] += error * 5 / 16;
        if (x + 1 < w) level[i + w + 1] += error * 1 / 16;
      }
    }
  }
  return out;
}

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
  if (!shape || shape->empty() || shape->bytes() > bytes.size()) return std::nullopt;
  OneBitPicture out{static_cast<int>(shape->width), static_cast<int>(shape->height), {}};
  out.pixels.resize(shape->width * shape->height);
  for (size_t y = 0; y < shape->height; ++y)
    for (size_t x = 0; x < shape->width; ++x)
      out.pixels[y * shape->width + x] = block::pixel_bit(bytes, shape->width, x, y) ? 1 : 0;
  return out;
}

int aspect_height(int height) {
  return (height * 24 + 5) / 10;
}  // height x 2.4, rounded

verdanis::platform::RgbImage to_rgb(const OneBitPicture& picture, bool aspect) {
  const int height = aspect ? aspect_height(picture.height) : picture.height;
  verdanis::platform::RgbImage out{picture.width, height, {}};
  out.pixels.resize(static_cast<size_t>(picture.width) * height);
  const verdanis::platform::Rgb white{255, 255, 255}, black{0, 0, 0};
  for (int y = 0; y < height; ++y) {
    // The screen row under the centre of this output row.
    const int source = std::min(picture.height - 1, (2 * y + 1) * picture.height / (2 * height));
    for (int x = 0; x < picture.width; ++x)
      out.at(x, y) = picture.at(x, source) ? white : black;
  }
  return out;
}

}  // namespace des
