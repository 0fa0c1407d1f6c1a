// The one interface between the program and the machine it runs on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame.hpp"
#include "platform/input.hpp"
#include "platform/tone_feed.hpp"

namespace verdanis::platform {

// Local calendar date and time of day.
struct LocalTime {
  int year = 2000;
  int month = 1;          // 1..12
  int day = 1;            // 1..31
  int64_t ms_of_day = 0;  // 0 .. 86'399'999
};

// Thrown by a back end to end the program from wherever it is waiting (window closed,
// signal, end of a headless script). `status` is the process exit status.
struct Shutdown {
  int status = 0;
};

enum class FileStatus { Found, Missing, InvalidName };

struct FileRead {
  FileStatus status = FileStatus::Missing;
  std::vector<uint8_t> bytes;  // at most the limit asked for
};

// The timeout of a wait that only a key ends: a day, which a caller that wakes then simply
// sleeps again.
inline constexpr int64_t kNoTimeLimitMs = 24LL * 3600 * 1000;

class Platform {
 public:
  virtual ~Platform() = default;

  // The frame stays owned by the caller and outlives the platform's use of it.
  virtual void attach_frame(const Frame& frame) = 0;
  // The frame may have changed; a back end shows it now or at its next refresh.
  virtual void frame_changed() = 0;

  virtual LocalTime local_time() = 0;

  // Takes the oldest key-down event, if any. Never blocks.
  virtual std::optional<KeyEvent> next_key() = 0;
  // Blocks until a key event is waiting or `timeout_ms` milliseconds have passed
  // (0: returns at once; kNoTimeLimitMs: a wait that only a key ends). Shows a changed frame
  // before it sleeps.
  virtual void wait_for_key(int64_t timeout_ms) = 0;

  // Starts pulling tones from `feed` (called once; the feed outlives the platform's use).
  virtual void attach_tone_feed(ToneFeed& feed) = 0;
  // New entries were added to the feed.
  virtual void tones_queued() = 0;
  // The feed is about to go away: stop pulling from it (the audio thread may be running).
  virtual void detach_tone_feed() {}

  // Reads a file of the data directory, matching `name` whatever its case. A name with a
  // path separator, "..", or one that leads outside the directory is refused.
  virtual FileRead read_data_file(std::string_view name, size_t max_bytes) = 0;

  // One line of the trace (headless runner); the window ignores it.
  virtual void trace(std::string_view event) { (void)event; }
};

}  // namespace verdanis::platform
