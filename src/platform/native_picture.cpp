#include "platform/native_picture.hpp"

#include <bit>
#include <cstring>

namespace verdanis::platform {

// Eight pixels at a time, as one 64-bit word: a back end compares every row of the screen each
// time it is shown, so this runs 16000 times a frame.
void NativePicture::pack_pixel_row(const Frame& frame, int r, uint8_t* out) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  // Bit 0 of byte i to bit 63 - 9 i: byte 0 (the leftmost pixel, the word being read little
  // end first) to the top bit. No two products share a bit, so nothing carries.
  constexpr uint64_t kGather = 0x8040201008040201ull;
  const uint8_t* pixels = &frame.pixels[static_cast<size_t>(r) * kPixelWidth];
  for (int byte = 0; byte < kRowBytes; ++byte) {
    uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&word, pixels + byte * 8, 8);
    } else {
      for (int i = 7; i >= 0; --i)
        word = word << 8 | pixels[byte * 8 + i];
    }
    // The top bit of each byte set when the byte is not 0, then moved to bit 0.
    const uint64_t lit = (((word & kLow7) + kLow7) | word) & kHigh;
    out[byte] = static_cast<uint8_t>(((lit >> 7) * kGather) >> 56);
  }
}

RowBand NativePicture::update(const Frame& frame) {
  frame_ = &frame;
  const bool text = frame.mode == DisplayMode::Text;
  const int rows = text ? kTextRows : kPixelHeight;
  const int height = text ? 8 : 1;  // pixel rows per row compared
  // A first frame, a mode switch or a colour switch alters how equal bytes look, so every row then
  // counts as changed. The comparison still runs, because it also refreshes the stored copy.
  const bool all = !have_drawn_ || frame.mode != mode_ || frame.colour_enabled != colour_enabled_;
  // Compares row r with what is kept and keeps the new one; true when they were the same.
  const auto same = [&](int r) {
    if (text) {
      Cell* kept = &cells_[static_cast<size_t>(r) * kTextColumns];
      const Cell* now = &frame.cells[static_cast<size_t>(r) * kTextColumns];
      const bool equal = std::memcmp(kept, now, sizeof(Cell) * kTextColumns) == 0;
      if (!equal) std::memcpy(kept, now, sizeof(Cell) * kTextColumns);
      return equal && !all;
    }
    uint8_t packed[kRowBytes];
    pack_pixel_row(frame, r, packed);
    uint8_t* kept = &pixel_bits_[static_cast<size_t>(r) * kRowBytes];
    const bool equal = std::memcmp(kept, packed, kRowBytes) == 0;
    if (!equal) std::memcpy(kept, packed, kRowBytes);
    return equal && !all;
  };
  // `first == rows` means no difference found yet. The band runs from the first to the last
  // changed row, unchanged ones between included: text rows 3 and 5 give pixel rows 24 up to 48.
  int first = rows;
  int last = -1;
  for (int r = 0; r < rows; ++r) {
    if (same(r)) continue;
    if (first == rows) first = r;
    last = r;
  }
  have_drawn_ = true;
  mode_ = frame.mode;
  colour_enabled_ = frame.colour_enabled;
  if (last < 0) return {};
  return {first * height, (last + 1) * height};
}

SourceRows NativePicture::rows() {
  return {kPixelWidth, kPixelHeight, [this](int y) {
            // Before the first update() there is no frame, so rows come out black.
            if (frame_ == nullptr) {
              row_.fill(Rgb{});
            } else {
              render_native_row(*frame_, y, row_.data());
            }
            return static_cast<const Rgb*>(row_.data());
          }};
}

}  // namespace verdanis::platform
