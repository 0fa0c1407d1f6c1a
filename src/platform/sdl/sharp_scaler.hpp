// Scales the screen's 640 x 200 picture to the size it is shown at, keeping every screen pixel
// a sharp block of even size: an output pixel that straddles the edge between two screen
// pixels takes their colours in proportion to how much of it each covers, so no column of a
// letter comes out twice as wide as its neighbour. Only the rows that changed are worked out
// again, and each output row goes straight to its destination (the window's surface): the
// scaler keeps no full-size image of its own, only the few source rows an output row mixes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render.hpp"

namespace verdanis::platform {

class SharpScaler {
 public:
  // Receives output row `y`, `width()` pixels of 0x00RRGGBB; the row is only valid during
  // the call.
  using RowSink = std::function<void(int y, const uint32_t* row)>;

  // Output size; the next update works out every row.
  void set_size(int width, int height);

  // Scales the output rows that show rows `changed` of `source` (any size, usually 640 x 200;
  // every row after a new size of either), hands each to `sink` in order and returns them.
  RowBand update(const SourceRows& source, RowBand changed, const RowSink& sink);

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  // For each output position, the source positions it covers and their shares (out of 256).
  struct Taps {
    std::vector<int> first;   // per output position: first source position
    std::vector<int> offset;  // per output position: index of its first weight; one extra
    std::vector<uint16_t> weight;
    int widest = 1;  // the most source positions one output position covers
    // When no output position covers more than two and the factor is not whole: per output
    // position, the first one's share (out of 256), the next one having the rest.
    std::vector<uint16_t> share;
    bool whole = false;  // the output a whole multiple of the source: every share 256
  };
  static Taps make_taps(int source_size, int output_size);
  // Source row `y` scaled to the output width, worked out at most once per update.
  const uint32_t* wide_row(const SourceRows& source, int y);
  void scale_row_across(const Rgb* row, uint32_t* dst);

  int width_ = 0;
  int height_ = 0;
  Taps across_;
  Taps down_;
  int source_w_ = 0;
  int source_h_ = 0;
  bool all_stale_ = true;
  // A few source rows scaled across, slot y % count; wide_of_ says which row each slot holds.
  std::vector<uint32_t> wide_;
  std::vector<int> wide_of_;
  std::vector<const uint32_t*> mixing_;  // the source rows of the output row being mixed
  std::vector<uint32_t> mixed_;          // the output row mixed from them
  std::vector<uint32_t> packed_;         // the source row being scaled across, packed
};

}  // namespace verdanis::platform
