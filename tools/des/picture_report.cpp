/*
 * Checks a picture file from the outside in and gathers every finding in a report instead of
 * stopping at the first. The header comes first, then the announced length against the bytes that
 * follow, then the block's own width and height. Only a missing header or an unreadable shape ends
 * the work early, because the later checks need those values.
 */
#include "picture_report.hpp"

#include <algorithm>
#include <cstdio>
#include <span>

#include "i18n/messages.hpp"
#include "program_catalogue.hpp"

namespace des {

namespace block = verdanis::image_block;
namespace picture = verdanis::picture_file;
using verdanis::formatted;
using verdanis::tr;

namespace {

// The caller must have set r.header and r.data_present, which the checks below read.
void examine_block(PictureReport& r, std::span<const uint8_t> data) {
  r.shape = block::read_shape(data);
  if (!r.shape) {
    r.problems.push_back(tr("the data is too short to hold even the picture's width and height"));
    return;
  }
  const size_t need = r.shape->bytes();
  // Completeness is measured against the bytes present, damage against the announced length. If
  // 500 bytes are announced, 300 are present and the picture needs 400, the block is incomplete,
  // yet the message below is only the note about 100 unused bytes.
  r.block_complete = !r.shape->empty() && need <= r.data_present;
  if (r.shape->empty()) r.problems.push_back(tr("the picture is empty: its width or height is 0"));
  if (need > r.header->length) {
    r.problems.push_back(formatted(tr("the picture claims %zu bytes, more than the file's %u bytes "
                                      "of data: the file is damaged"),
                                   need, unsigned(r.header->length)));
  } else if (need < r.header->length) {
    r.notes.push_back(
        formatted(tr("%zu bytes of data after the picture are not used"), r.header->length - need));
  }
  using verdanis::kScreenHeight;
  using verdanis::kScreenWidth;
  if (r.shape->width > kScreenWidth || r.shape->height > kScreenHeight) {
    r.problems.push_back(formatted(tr("the picture is larger than the screen (%d × %d)"),
                                   kScreenWidth, kScreenHeight));
  }
}

}  // namespace

PictureReport examine_picture_file(const std::vector<uint8_t>& file) {
  PictureReport r;
  r.file_bytes = file.size();
  r.header = picture::read_header(file);
  if (!r.header) {
    r.problems.push_back(formatted(tr("the file has %zu bytes, too few for the 7-byte header: it "
                                      "is truncated or not a picture file"),
                                   file.size()));
    return r;
  }
  if (r.header->marker != picture::kMarker) {
    r.notes.push_back(formatted(tr("the marker 0x%02X is unusual (picture files have 0x%02X; the "
                                   "program does not check it)"),
                                unsigned(r.header->marker), unsigned(picture::kMarker)));
  }
  // Files too short for a header have already returned, so this subtraction cannot wrap round.
  const size_t after_header = file.size() - picture::kHeaderBytes;
  r.data_present = std::min<size_t>(r.header->length, after_header);
  if (after_header < r.header->length) {
    r.problems.push_back(formatted(tr("the file is truncated: the header announces %u bytes of "
                                      "data but only %zu follow"),
                                   unsigned(r.header->length), after_header));
  } else if (after_header > r.header->length) {
    r.notes.push_back(
        formatted(tr("%zu bytes after the data are ignored"), after_header - r.header->length));
  }
  const size_t largest = any_picture_limits().max_bytes;
  // The announced length is tested, not the bytes present, so a truncated file can get this
  // problem as well.
  if (r.header->length > largest) {
    r.problems.push_back(formatted(tr("its %u bytes of data are more than the program keeps for "
                                      "any picture (%zu at most): the program cannot load it"),
                                   unsigned(r.header->length), largest));
  }
  // The span ends where the announced data ends, so trailing bytes are never read as part of the
  // picture.
  examine_block(r, std::span<const uint8_t>(file).subspan(picture::kHeaderBytes, r.data_present));
  return r;
}

}  // namespace des
