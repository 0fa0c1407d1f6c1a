// Reading PNG pictures of any colour type and depth as 8-bit RGBA.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace verdanis::platform {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // row by row, 4 bytes a pixel; opaque when the file has no alpha
};

struct PngRead {
  bool ok = false;
  std::string error;  // why the file could not be read, in plain words
  RgbaImage image;
};

// Pictures larger than this on either side are refused before any of their pixels are read.
inline constexpr int kMaxPngSide = 16384;

PngRead read_png(const std::string& path);

}  // namespace verdanis::platform
