#include "platform/native_picture.hpp"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace verdanis::platform {

void NativePicture::pack_pixel_row(const Frame& frame, int r, uint8_t* out) {
  // The packed rows are only compared with one another, so any fixed order of the bits does.
  const uint8_t* pixels = &frame.pixels[static_cast<size_t>(r) * kPixelWidth];
#if defined(__SSE2__)
  // Sixteen pixels at once: a bit for each byte that is not 0.
  const __m128i zero = _mm_setzero_si128();
  for (int x = 0; x < kPixelWidth; x += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
    const auto bits = static_cast<uint16_t>(~_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
    std::memcpy(out + x / 8, &bits, sizeof bits);
  }
#else
  for (int byte = 0; byte < kRowBytes; ++byte) {
    // Eight pixels at once: each byte's bits folded into its lowest one, then the eight
    // lowest bits gathered by one multiplication (no two partial products share a bit, so
    // nothing carries).
    uint64_t v;
    std::memcpy(&v, pixels + byte * 8, sizeof v);
    v |= v >> 4;
    v |= v >> 2;
    v |= v >> 1;
    v &= 0x0101010101010101ULL;
    out[byte] = static_cast<uint8_t>((v * 0x8040201008040201ULL) >> 56);
  }
#endif
}

RowBand NativePicture::update(const Frame& frame) {
  frame_ = &frame;
  const bool text = frame.mode == DisplayMode::Text;
  const int rows = text ? kTextRows : kPixelHeight;
  const int height = text ? 8 : 1;  // pixel rows per row compared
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
            if (frame_ == nullptr) {
              row_.fill(Rgb{});
            } else {
              render_native_row(*frame_, y, row_.data());
            }
            return static_cast<const Rgb*>(row_.data());
          }};
}

}  // namespace verdanis::platform
