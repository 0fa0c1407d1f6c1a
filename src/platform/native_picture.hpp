// The screen's own 640 x 200 picture, kept up to date row by row: a frame is compared with
// what was last drawn, which says the pixel rows that differ, and the rows are drawn from the
// frame when they are asked for. Neither a colour copy of the picture nor a copy of the frame
// is kept, only what the comparison needs: the cells, or the pixels eight to a byte.
#pragma once

#include <array>
#include <cstdint>

#include "platform/frame.hpp"
#include "platform/render.hpp"

namespace verdanis::platform {

class NativePicture {
 public:
  // Brings the picture up to `frame`; returns the pixel rows that changed. rows() reads
  // `frame` itself, which must outlive that use.
  RowBand update(const Frame& frame);
  // The picture as last brought up to date, row by row.
  SourceRows rows();

 private:
  static constexpr int kRowBytes = kPixelWidth / 8;
  // Row `r` of `frame` in the form kept: cells of a text row, or a pixel row packed.
  static void pack_pixel_row(const Frame& frame, int r, uint8_t* out);

  const Frame* frame_ = nullptr;  // the frame last given to update()
  bool have_drawn_ = false;
  DisplayMode mode_ = DisplayMode::Text;
  bool colour_enabled_ = true;
  std::array<Cell, kTextColumns * kTextRows> cells_{};
  std::array<uint8_t, kRowBytes * kPixelHeight> pixel_bits_{};
  std::array<Rgb, kPixelWidth> row_{};  // the row rows() handed out last
};

}  // namespace verdanis::platform
