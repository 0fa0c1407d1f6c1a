// A fixed block of memory that holds one image block from its first byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace verdanis {

class ImageBuffer {
 public:
  explicit ImageBuffer(size_t capacity_bytes = 0) : bytes_(capacity_bytes, 0) {}
  ImageBuffer(const ImageBuffer&) = delete;
  ImageBuffer& operator=(const ImageBuffer&) = delete;

  size_t capacity() const { return bytes_.size(); }
  std::span<uint8_t> bytes() { return bytes_; }
  std::span<const uint8_t> bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Combine actions of put_block.
enum class PutAction : int { Or = 0, And = 1, InvertedCopy = 2, Copy = 3, Xor = 4 };

}  // namespace verdanis
