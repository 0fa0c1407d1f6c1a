// Flood fill with a colour or a tile, span by span.
//
// Each run of region pixels on a row is claimed when it is first found and queued once. The
// claims, not the colours on the screen, say what has been reached, so a tile that contains
// the border colour never walls the fill in.
#include <algorithm>
#include <cassert>
#include <vector>

#include "console/console.hpp"
#include "console/fill_region.hpp"
#include "console/primitive_rules.hpp"

namespace verdanis {

namespace raster {

namespace {

struct Span {
  int y, left, right;
};

class SpanFill {
 public:
  SpanFill(platform::Frame& frame, const PixelRect& area, const FillPaint& paint, uint8_t border,
           size_t capacity)
      : frame_(frame),
        area_(area),
        paint_(paint),
        border_(border),
        claimed_(kPixels, false),
        queue_(capacity) {}

  FillOutcome run(Point seed) {
    assert(kWholeScreen.contains(area_) && area_.contains(seed));
    FillOutcome out;
    if (!in_region(seed.x, seed.y)) return out;
    if (!enqueue(claim_run(seed.x, seed.y))) {
      out.queue_full = true;
      return out;
    }
    while (count_ > 0) {
      const Span s = queue_[head_];
      head_ = (head_ + 1) % queue_.size();
      --count_;
      if (!paint_span(s)) continue;  // it already showed the paint: not spread from
      out.changed = true;
      if ((s.y > area_.y1 && !enqueue_runs(s.y - 1, s.left, s.right)) ||
          (s.y < area_.y2 && !enqueue_runs(s.y + 1, s.left, s.right))) {
        out.queue_full = true;
        return out;
      }
    }
    return out;
  }

 private:
  static constexpr size_t kPixels = platform::kPixelWidth * platform::kPixelHeight;

  static size_t at(int x, int y) { return static_cast<size_t>(y) * platform::kPixelWidth + x; }
  bool claimed(int x, int y) const { return claimed_[at(x, y)]; }
  bool in_region(int x, int y) const { return !claimed(x, y) && frame_.pixel(x, y) != border_; }

  // The whole run of region pixels through (x, y), claimed.
  Span claim_run(int x, int y) {
    Span s{y, x, x};
    while (s.left > area_.x1 && in_region(s.left - 1, y))
      --s.left;
    while (s.right < area_.x2 && in_region(s.right + 1, y))
      ++s.right;
    const auto row = claimed_.begin() + static_cast<std::ptrdiff_t>(at(0, y));
    std::fill(row + s.left, row + s.right + 1, true);
    return s;
  }

  bool enqueue(const Span& s) {
    if (count_ == queue_.size()) return false;
    queue_[(head_ + count_) % queue_.size()] = s;
    ++count_;
    return true;
  }

  // Queues every unclaimed run of row y that touches the columns left..right.
  bool enqueue_runs(int y, int left, int right) {
    for (int x = left; x <= right; ++x) {
      if (!in_region(x, y)) continue;
      const Span run = claim_run(x, y);
      if (!enqueue(run)) return false;
      x = run.right;
    }
    return true;
  }

  // Paints the span; false when every pixel already showed the paint.
  bool paint_span(const Span& s) {
    const uint8_t byte = paint_.row_byte(s.y);
    bool changed = false;
    for (int x = s.left; x <= s.right; ++x) {
      uint8_t& p = frame_.pixel(x, s.y);
      const uint8_t v = (byte >> (7 - (x & 7))) & 1;
      changed |= p != v;
      p = v;
    }
    return changed;
  }

  platform::Frame& frame_;
  PixelRect area_;
  const FillPaint& paint_;
  uint8_t border_;
  // A bit per screen pixel: a byte each made every fill take 125 KiB, which stayed resident.
  std::vector<bool> claimed_;
  std::vector<Span> queue_;  // a ring of spans waiting to be examined
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace

FillOutcome fill_region(platform::Frame& frame, const PixelRect& area, Point seed,
                        const FillPaint& paint, uint8_t border, size_t queue_capacity) {
  return SpanFill(frame, area, paint, border, queue_capacity).run(seed);
}

}  // namespace raster

namespace {

constexpr size_t kLongestTile = 64;

}  // namespace

void Console::flood_fill(Coord x, Coord y, const Paint& paint, std::optional<int> border) {
  operation([&] {
    GraphicsState& g = screen_.graphics;
    const Tile* tile = std::get_if<Tile>(&paint);
    int error = 0;
    if (screen_.mode() != GraphicsMode ||
        (tile && (tile->bytes.empty() || tile->bytes.size() > kLongestTile))) {
      error = kInvalidCall;
    } else if (!fits_16_bits(x) || !fits_16_bits(y)) {
      error = kOverflow;
    }
    if (error != 0) {
      raise(error);
      return;
    }

    const Point seed = g.absolute(x, y);
    place_pen(g, seed);
    raster::FillPaint fill_paint;
    if (tile) {
      fill_paint.tile = tile->bytes;
    } else {
      fill_paint.colour = colour_bit(std::get<int>(paint));
    }
    raster::FillOutcome outcome;
    if (g.viewport.contains(seed)) {
      outcome = raster::fill_region(screen_.frame, g.viewport, seed, fill_paint,
                                    colour_bit(border.value_or(1)));
    }
    if (outcome.changed) screen_.touched();
    if (outcome.queue_full) {
      raise(kOutOfMemory);
      return;
    }
    if (!tile) g.drawing_colour = fill_paint.colour;
  });
}

}  // namespace verdanis
