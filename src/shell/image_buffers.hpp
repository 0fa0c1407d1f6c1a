// Every image buffer of the program, reserved once at start with its capacity and never freed.
#pragma once

#include <array>
#include <cstddef>

#include "console/image_buffer.hpp"

namespace verdanis {

// Capacities as the program declares them: 16-bit words, or four-byte cells.
constexpr size_t words(size_t n) {
  return 2 * n;
}
constexpr size_t cells(size_t n) {
  return 4 * n;
}

struct ImageBuffers {
  // The capacities in bytes that more than one place relies on (the picture catalogue, the
  // picture tool, the tests).
  static constexpr size_t kLoadBytes = words(5200);
  static constexpr size_t kMicroBytes = words(2400);
  static constexpr size_t kListBackingBytes = words(2000);

  ImageBuffer load_buffer{kLoadBytes};
  std::array<ImageBuffer, 4> picture_buffer{ImageBuffer{words(5200)}, ImageBuffer{words(5200)},
                                            ImageBuffer{words(5200)}, ImageBuffer{words(5200)}};
  ImageBuffer overlay_backing_buffer{words(4000)};
  std::array<ImageBuffer, 4> card_buffer{ImageBuffer{cells(1001)}, ImageBuffer{cells(1001)},
                                         ImageBuffer{cells(1001)}, ImageBuffer{cells(1001)}};
  ImageBuffer overview_buffer{cells(2001)};
  ImageBuffer cursor_backing_buffer{words(30)};
  ImageBuffer micro_backing_buffer{words(2400)};
  ImageBuffer seed_micro_buffer{kMicroBytes};
  ImageBuffer root_micro_buffer{kMicroBytes};
  ImageBuffer nodule_micro_buffer{kMicroBytes};
  ImageBuffer panel_buffer{words(1000)};
  ImageBuffer box_backing_buffer{words(2000)};
  ImageBuffer list_backing_buffer{kListBackingBytes};
  ImageBuffer definition_buffer{words(2000)};
  ImageBuffer icon_bar_buffer{words(200)};
  ImageBuffer clock_under_buffer{words(800)};
  ImageBuffer clock_face_buffer{words(800)};
};

}  // namespace verdanis
