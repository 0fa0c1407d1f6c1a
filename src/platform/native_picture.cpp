#include "platform/native_picture.hpp"

#include <cstring>

namespace verdanis::platform {

namespace {

// Pixel rows of the first and last differing rows of `a` and `b` (same mode and colours).
RowBand differing_rows(const Frame& a, const Frame& b) {
  const bool text = a.mode == DisplayMode::Text;
  const int rows = text ? kTextRows : kPixelHeight;
  const int height = text ? 8 : 1;  // pixel rows per row compared
  const auto same = [&](int r) {
    if (text) {
      return std::memcmp(&a.cells[static_cast<size_t>(r) * kTextColumns],
                         &b.cells[static_cast<size_t>(r) * kTextColumns],
                         sizeof(Cell) * kTextColumns) == 0;
    }
    return std::memcmp(&a.pixels[static_cast<size_t>(r) * kPixelWidth],
                       &b.pixels[static_cast<size_t>(r) * kPixelWidth], kPixelWidth) == 0;
  };
  int first = 0;
  int last = rows - 1;
  while (first <= last && same(first))
    ++first;
  while (last >= first && same(last))
    --last;
  if (first > last) return {};
  return {first * height, (last + 1) * height};
}

}  // namespace

RowBand NativePicture::update(const Frame& frame) {
  RowBand band{0, kPixelHeight};
  if (have_drawn_ && frame.mode == drawn_.mode && frame.colour_enabled == drawn_.colour_enabled) {
    band = differing_rows(frame, drawn_);
  }
  if (band.empty()) return band;
  drawn_ = frame;
  have_drawn_ = true;
  return band;
}

SourceRows NativePicture::rows() {
  return {kPixelWidth, kPixelHeight, [this](int y) {
            render_native_row(drawn_, y, row_.data());
            return static_cast<const Rgb*>(row_.data());
          }};
}

}  // namespace verdanis::platform
