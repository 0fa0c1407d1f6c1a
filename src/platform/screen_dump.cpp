/*
 * Writes a frame out as a string, either as readable text with its attributes or as a packed
 * bitmap. Neither function looks at the frame's mode, so the caller picks the one that suits it.
 */
#include "platform/screen_dump.hpp"

#include <cstdio>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace verdanis::platform {

std::string text_screen_dump(const Frame& frame) {
  std::string out = "text\n";
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      append_utf8(out, cp437_to_unicode(frame.cell(row, column).code));
    }
    out += '\n';
  }
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      // Two digits and the terminating zero.
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", frame.cell(row, column).attribute);
      out += hex;
    }
    out += '\n';
  }
  out += "border " + std::to_string(frame.border) + "\n";
  return out;
}

std::string graphics_screen_pbm(const Frame& frame) {
  std::string out = "P4\n640 200\n";
  for (int y = 0; y < kPixelHeight; ++y) {
    for (int x = 0; x < kPixelWidth; x += 8) {
      uint8_t byte = 0;
      for (int b = 0; b < 8; ++b) {
        // The leftmost pixel goes into the top bit, as PBM expects. 640 pixels fill exactly 80
        // bytes, so rows need no padding.
        if (frame.pixel(x + b, y) == 0) byte |= static_cast<uint8_t>(0x80 >> b);
      }
      out += static_cast<char>(byte);
    }
  }
  return out;
}

}  // namespace verdanis::platform
