// The packed one-bit rectangle kept in an ImageBuffer and in picture files: a little-endian
// width in bits and height, then the rows from the top, each padded to whole bytes; bit 7 of a
// byte is the leftmost pixel and a set bit is white.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace verdanis::image_block {

inline constexpr size_t kHeaderBytes = 4;

inline constexpr size_t row_bytes(size_t width) {
  return (width + 7) / 8;
}
inline constexpr size_t block_bytes(size_t width, size_t height) {
  return kHeaderBytes + height * row_bytes(width);
}

inline uint16_t read_u16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
inline void write_u16(std::span<uint8_t> bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

struct Shape {
  size_t width = 0;
  size_t height = 0;
  size_t bytes() const { return block_bytes(width, height); }
  bool empty() const { return width == 0 || height == 0; }
};

// The size that the first bytes of a block claim, or nothing when there are not even those.
inline std::optional<Shape> read_shape(std::span<const uint8_t> bytes) {
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  return Shape{read_u16(bytes, 0), read_u16(bytes, 2)};
}

// Whether pixel `x` of row `row` of a block of `width` pixels is set.
inline bool pixel_bit(std::span<const uint8_t> block, size_t width, size_t x, size_t row) {
  const uint8_t byte = block[kHeaderBytes + row * row_bytes(width) + x / 8];
  return ((byte >> (7 - x % 8)) & 1) != 0;
}

}  // namespace verdanis::image_block
