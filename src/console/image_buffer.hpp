// A fixed block of memory that holds one image block from its first byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace verdanis {

// Its bytes start as zeros. They take memory when the buffer is first used: the program reserves
// each of its buffers at start, at its full capacity, and a run may never reach some of them.
class ImageBuffer {
 public:
  explicit ImageBuffer(size_t capacity_bytes = 0) : capacity_(capacity_bytes) {}
  ImageBuffer(const ImageBuffer&) = delete;
  ImageBuffer& operator=(const ImageBuffer&) = delete;

  size_t capacity() const { return capacity_; }
  std::span<uint8_t> bytes() { return taken(); }
  std::span<const uint8_t> bytes() const { return taken(); }

 private:
  std::vector<uint8_t>& taken() const {
    if (bytes_.size() != capacity_) bytes_.assign(capacity_, 0);
    return bytes_;
  }

  size_t capacity_;
  mutable std::vector<uint8_t> bytes_;  // empty until first used
};

// Combine actions of put_block.
enum class PutAction : int { Or = 0, And = 1, InvertedCopy = 2, Copy = 3, Xor = 4 };

}  // namespace verdanis
