// Every image buffer of the program, made once at start with its capacity and never freed (each
// takes its memory when first used, image_buffer.hpp).
#pragma once

#include <array>
#include <cstddef>

#include "console/image_buffer.hpp"

namespace verdanis {

// Capacities are declared as the program counts them: in 16-bit words, or in four-byte cells.
constexpr size_t bytes_in_words(size_t words) {
  return 2 * words;
}
constexpr size_t bytes_in_cells(size_t cells) {
  return 4 * cells;
}

struct ImageBuffers {
  // The capacities of the buffers that picture files are loaded into (the picture catalogue
  // and the picture tool rely on them).
  static constexpr size_t kLoadBytes = bytes_in_words(5200);
  static constexpr size_t kMicroBytes = bytes_in_words(2400);
  static constexpr size_t kListBackingBytes = bytes_in_words(2000);

  ImageBuffer load_buffer{kLoadBytes};
  std::array<ImageBuffer, 4> picture_buffer{
      ImageBuffer{bytes_in_words(5200)}, ImageBuffer{bytes_in_words(5200)},
      ImageBuffer{bytes_in_words(5200)}, ImageBuffer{bytes_in_words(5200)}};
  ImageBuffer overlay_backing_buffer{bytes_in_words(4000)};
  std::array<ImageBuffer, 4> card_buffer{
      ImageBuffer{bytes_in_cells(1001)}, ImageBuffer{bytes_in_cells(1001)},
      ImageBuffer{bytes_in_cells(1001)}, ImageBuffer{bytes_in_cells(1001)}};
  ImageBuffer overview_buffer{bytes_in_cells(2001)};
  ImageBuffer cursor_backing_buffer{bytes_in_words(30)};
  ImageBuffer micro_backing_buffer{bytes_in_words(2400)};
  ImageBuffer seed_micro_buffer{kMicroBytes};
  ImageBuffer root_micro_buffer{kMicroBytes};
  ImageBuffer nodule_micro_buffer{kMicroBytes};
  ImageBuffer panel_buffer{bytes_in_words(1000)};
  ImageBuffer box_backing_buffer{bytes_in_words(2000)};
  ImageBuffer list_backing_buffer{kListBackingBytes};
  ImageBuffer definition_buffer{bytes_in_words(2000)};
  ImageBuffer icon_bar_buffer{bytes_in_words(200)};
  ImageBuffer clock_under_buffer{bytes_in_words(800)};
  ImageBuffer clock_face_buffer{bytes_in_words(800)};
};

}  // namespace verdanis
