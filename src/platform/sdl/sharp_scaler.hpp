// Scales the screen's 640 x 200 picture to the size it is shown at, keeping every screen pixel
// a sharp block of even size: an output pixel that straddles the edge between two screen
// pixels takes their colours in proportion to how much of it each covers, so no column of a
// letter comes out twice as wide as its neighbour. Only the rows that changed are worked out
// again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render.hpp"

namespace verdanis::platform {

class SharpScaler {
 public:
  // Output size; the next update works out every row.
  void set_size(int width, int height);

  // Scales the rows `changed` of `source` (any size, usually 640 x 200; every row after a new
  // size of either) and returns the output rows that changed.
  RowBand update(const RgbImage& source, RowBand changed);

  int width() const { return width_; }
  int height() const { return height_; }
  // Row by row, 0x00RRGGBB.
  const std::vector<uint32_t>& pixels() const { return out_; }

 private:
  // For each output position, the source positions it covers and their shares (out of 256).
  struct Taps {
    std::vector<int> first;   // per output position: first source position
    std::vector<int> offset;  // per output position: index of its first weight; one extra
    std::vector<uint16_t> weight;
  };
  static Taps make_taps(int source_size, int output_size);
  void scale_row_across(const RgbImage& source, int y);
  void scale_rows_down(int first, int end);

  int width_ = 0;
  int height_ = 0;
  Taps across_;
  Taps down_;
  int source_w_ = 0;
  int source_h_ = 0;
  bool all_stale_ = true;
  std::vector<uint32_t> wide_;  // every source row already scaled to the output width
  std::vector<uint32_t> out_;
};

}  // namespace verdanis::platform
