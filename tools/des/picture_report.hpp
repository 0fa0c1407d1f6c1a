// What a picture file holds and what is wrong with it, for `des info` and `des decode`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/image_block_format.hpp"
#include "console/picture_file_format.hpp"

namespace des {

struct PictureReport {
  size_t file_bytes = 0;
  std::optional<verdanis::picture_file::Header> header;
  size_t data_present = 0;  // bytes of data actually in the file, at most the header's length
  std::optional<verdanis::image_block::Shape> shape;
  bool block_complete = false;        // every byte of the block is in the file
  std::vector<std::string> problems;  // reasons the program cannot use the file as it is
  std::vector<std::string> notes;     // things worth knowing that do no harm
};

PictureReport examine_picture_file(const std::vector<uint8_t>& file);

}  // namespace des
