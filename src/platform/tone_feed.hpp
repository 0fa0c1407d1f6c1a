// The source of square-wave tones that an audio back end plays.
#pragma once

#include <cstdint>

namespace verdanis::platform {

// The sound timer's clock. One sound unit is 1.5 periods of the timer at 1.19318 MHz / 2048,
// that is 3072 periods of its clock (about 2.575 ms).
inline constexpr int64_t kTimerClockHz = 1193180;
inline constexpr int64_t kTimerClocksPerUnit = 3072;
inline constexpr double kUnitSeconds = static_cast<double>(kTimerClocksPerUnit) / kTimerClockHz;

struct ToneSlice {
  int frequency = 0;   // Hz; 0 is silence
  uint32_t units = 0;  // how long this slice lasts; 0 means the feed is empty
};

// Implemented by the sound queue; called from the audio thread.
class ToneFeed {
 public:
  virtual ~ToneFeed() = default;
  // Consumes up to `max_units` of the entry at the head and says what it sounds like.
  // Returns units == 0 when nothing is queued.
  virtual ToneSlice take(uint32_t max_units) = 0;
  // Units still to sound of everything queued (an estimate is enough: the sound card sizes
  // its buffers and plans its rest by it).
  virtual uint64_t units_left() const { return 0; }
  // The entry `index` places behind the head, as it sounds, without taking it: for 0, what is
  // left of the head. units == 0 beyond the last entry, or where the queue cannot tell.
  virtual ToneSlice peek(int index) const {
    (void)index;
    return {};
  }
  // Grows each time everything queued is dropped at once (the sound stops there), so that a
  // player that looked ahead with peek knows that what it saw is gone.
  virtual uint64_t clear_count() const { return 0; }
};

}  // namespace verdanis::platform
