// The picture file: a 7-byte header (marker, the segment and offset the data was saved from,
// the length of the data, all words little-endian) followed by the data, one image block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "console/image_block_format.hpp"

namespace verdanis::picture_file {

inline constexpr size_t kHeaderBytes = 7;
inline constexpr uint8_t kMarker = 0xFD;  // what the saving side writes; loading ignores it
inline constexpr size_t kMaxDataBytes = 0xFFFF;

struct Header {
  uint8_t marker = kMarker;
  uint16_t segment = 0;
  uint16_t offset = 0;
  uint16_t length = 0;  // bytes of data after the header
};

inline std::optional<Header> read_header(std::span<const uint8_t> file) {
  if (file.size() < kHeaderBytes) return std::nullopt;
  return Header{file[0], image_block::read_u16(file, 1), image_block::read_u16(file, 3),
                image_block::read_u16(file, 5)};
}

// A whole file holding `data` (at most kMaxDataBytes), saved from segment and offset 0.
inline std::vector<uint8_t> make_file(std::span<const uint8_t> data) {
  std::vector<uint8_t> file(kHeaderBytes + data.size());
  const Header header{kMarker, 0, 0, static_cast<uint16_t>(data.size())};
  file[0] = header.marker;
  image_block::write_u16(file, 1, header.segment);
  image_block::write_u16(file, 3, header.offset);
  image_block::write_u16(file, 5, header.length);
  for (size_t i = 0; i < data.size(); ++i)
    file[kHeaderBytes + i] = data[i];
  return file;
}

}  // namespace verdanis::picture_file
