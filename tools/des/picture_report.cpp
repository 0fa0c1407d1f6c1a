#include "picture_report.hpp"

#include <algorithm>
#include <cstdio>
#include <span>

#include "program_catalogue.hpp"

namespace des {

namespace block = verdanis::image_block;
namespace picture = verdanis::picture_file;

namespace {

std::string hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

void examine_block(PictureReport& r, std::span<const uint8_t> data) {
  r.shape = block::read_shape(data);
  if (!r.shape) {
    r.problems.push_back("the data is too short to hold even the picture's width and height");
    return;
  }
  const size_t need = r.shape->bytes();
  r.block_complete = !r.shape->empty() && need <= r.data_present;
  if (r.shape->empty()) r.problems.push_back("the picture is empty: its width or height is 0");
  if (need > r.header->length) {
    r.problems.push_back("the picture claims " + std::to_string(need) +
                         " bytes, more than the file's " + std::to_string(r.header->length) +
                         " bytes of data: the file is damaged");
  } else if (need < r.header->length) {
    r.notes.push_back(std::to_string(r.header->length - need) +
                      " bytes of data after the picture are not used");
  }
  using verdanis::kScreenHeight;
  using verdanis::kScreenWidth;
  if (r.shape->width > kScreenWidth || r.shape->height > kScreenHeight) {
    r.problems.push_back("the picture is larger than the screen (" + std::to_string(kScreenWidth) +
                         " x " + std::to_string(kScreenHeight) + ")");
  }
}

}  // namespace

PictureReport examine_picture_file(const std::vector<uint8_t>& file) {
  PictureReport r;
  r.file_bytes = file.size();
  r.header = picture::read_header(file);
  if (!r.header) {
    r.problems.push_back("the file has " + std::to_string(file.size()) +
                         " bytes, too few for the 7-byte header: it is truncated or not a "
                         "picture file");
    return r;
  }
  if (r.header->marker != picture::kMarker) {
    r.notes.push_back("the marker " + hex(r.header->marker, 2) +
                      " is unusual (picture files have " + hex(picture::kMarker, 2) +
                      "; the program does not check it)");
  }
  const size_t after_header = file.size() - picture::kHeaderBytes;
  r.data_present = std::min<size_t>(r.header->length, after_header);
  if (after_header < r.header->length) {
    r.problems.push_back("the file is truncated: the header announces " +
                         std::to_string(r.header->length) + " bytes of data but only " +
                         std::to_string(after_header) + " follow");
  } else if (after_header > r.header->length) {
    r.notes.push_back(std::to_string(after_header - r.header->length) +
                      " bytes after the data are ignored");
  }
  if (r.header->length > largest_buffer()) {
    r.problems.push_back("its " + std::to_string(r.header->length) +
                         " bytes of data are more than any buffer of the program holds (the "
                         "largest holds " +
                         std::to_string(largest_buffer()) + "): the program cannot load it");
  }
  examine_block(r, std::span<const uint8_t>(file).subspan(picture::kHeaderBytes, r.data_present));
  return r;
}

}  // namespace des
