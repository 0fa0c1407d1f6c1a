// The display memory that a back end shows: the text cells and the pixel screen.
#pragma once

#include <array>
#include <cstdint>

namespace verdanis::platform {

enum class DisplayMode : uint8_t { Text, Graphics };

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kPixelWidth = 640;
inline constexpr int kPixelHeight = 200;
// The display shows the pixel screen at 4:3: its 200 rows as tall as 480 of its columns are
// wide, so a pixel is 2.4 times as tall as it is wide.
inline constexpr int kShownPixelHeight = kPixelWidth * 3 / 4;

struct Cell {
  uint8_t code = ' ';
  uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Everything a back end needs to draw one picture of the screen. `revision` grows whenever
// anything visible changes, so a back end can skip presenting an unchanged frame.
struct Frame {
  DisplayMode mode = DisplayMode::Text;
  bool colour_enabled = true;
  uint8_t border = 0;
  std::array<Cell, kTextColumns * kTextRows> cells{};
  std::array<uint8_t, kPixelWidth * kPixelHeight> pixels{};  // 0 black, 1 white
  uint64_t revision = 0;

  Cell& cell(int row, int column) { return cells[(row - 1) * kTextColumns + (column - 1)]; }
  const Cell& cell(int row, int column) const {
    return cells[(row - 1) * kTextColumns + (column - 1)];
  }
  uint8_t& pixel(int x, int y) { return pixels[y * kPixelWidth + x]; }
  uint8_t pixel(int x, int y) const { return pixels[y * kPixelWidth + x]; }
};

}  // namespace verdanis::platform
