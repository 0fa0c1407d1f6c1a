// The span fill behind flood_fill and the figure-string paint command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/line_stepper.hpp"
#include "console/screen.hpp"

namespace verdanis::raster {

// What the region gets: one colour, or a tile of bytes fixed to the screen (pixel (x, y) takes
// bit 7 - (x mod 8) of byte (y mod n)).
struct FillPaint {
  uint8_t colour = 0;
  std::string_view tile;  // empty: the colour

  // The eight pixels of row y at x = 8k .. 8k + 7, the leftmost in bit 7.
  uint8_t row_byte(int y) const {
    if (tile.empty()) return colour != 0 ? 0xFF : 0x00;
    return static_cast<uint8_t>(tile[static_cast<size_t>(y) % tile.size()]);
  }
};

// Room for this many spans waiting to be examined: far more than any outline the program
// fills needs, since each run of pixels is queued at most once.
inline constexpr size_t kSpanQueueCapacity = 4096;

struct FillOutcome {
  bool changed = false;     // some pixel took a new value
  bool queue_full = false;  // the fill stopped early; what it painted stays
};

// Paints the region round `seed` (which lies in `area`): the pixels reachable by steps left,
// right, up and down without crossing a pixel of the `border` colour, judged on the picture
// as it was before the fill. A run that already shows the paint exactly is not spread from.
FillOutcome fill_region(platform::Frame& frame, const PixelRect& area, Point seed,
                        const FillPaint& paint, uint8_t border,
                        size_t queue_capacity = kSpanQueueCapacity);

}  // namespace verdanis::raster
