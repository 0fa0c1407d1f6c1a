// A platform without a display: a virtual clock that jumps to the next thing that happens,
// keys and screenshots at chosen virtual times, picture files from memory or a directory,
// and a trace of what the program did. The headless runner and the tests drive it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar.hpp"
#include "platform/platform.hpp"

namespace verdanis::platform {

// The virtual date and time at start unless a test or the --start option sets another.
inline constexpr LocalTime kDefaultStart{2000, 1, 1, ms_of_day(9, 0, 0)};

class HeadlessPlatform : public Platform {
 public:
  // Status of the Shutdown thrown when virtual time passes `time_limit_ms` with nothing left
  // to do: a test or script that waits for ever ends instead of hanging.
  static constexpr int kTimeLimitStatus = 124;

  explicit HeadlessPlatform(LocalTime start = kDefaultStart);

  // ---- set-up
  // The date and time at virtual time 0; set before the program first reads the clock.
  void set_start(LocalTime start);
  // The folder the pictures are read from ("": none), or folders read in order, each picture
  // from the first that has it.
  void set_data_dir(const std::string& dir) {
    data_dirs_ = dir.empty() ? std::vector<std::string>{} : std::vector<std::string>{dir};
  }
  void set_data_dirs(std::vector<std::string> dirs) { data_dirs_ = std::move(dirs); }
  void add_file(std::string name, std::vector<uint8_t> bytes) { files_[name] = std::move(bytes); }
  void set_time_limit_ms(int64_t ms) { time_limit_ms_ = ms; }
  void set_trace(std::function<void(const std::string& line)> sink) { trace_ = std::move(sink); }

  // ---- the timeline; actions run in order, each once virtual time reaches it
  void press_at(int64_t ms, KeyEvent key);
  void press(KeyEvent key) { press_at(now_ms_, key); }
  // Runs `action` at `ms` while the program is waiting (so the screen is between steps).
  void call_at(int64_t ms, std::function<void()> action);
  // Ends the program (Shutdown with `status`) at `ms`.
  void end_at(int64_t ms, int status = 0);

  // ---- inspection
  int64_t now_ms() const { return now_ms_; }
  const Frame* frame() const { return frame_; }
  std::vector<std::string> trace_lines;  // kept when no sink is set
  LocalTime time_at(int64_t ms) const;

  // Platform
  void attach_frame(const Frame& frame) override { frame_ = &frame; }
  void frame_changed() override {}
  LocalTime local_time() override { return time_at(now_ms_); }
  std::optional<KeyEvent> next_key() override;
  void wait_for_key(int64_t timeout_ms) override;
  void attach_tone_feed(ToneFeed& feed) override { feed_ = &feed; }
  void tones_queued() override {}
  void detach_tone_feed() override { feed_ = nullptr; }
  FileRead read_data_file(std::string_view name, size_t max_bytes) override;
  void trace(std::string_view event) override;

 private:
  struct Action {
    int64_t ms;
    enum class Kind { Key, Call, End } kind;
    KeyEvent key;
    std::function<void()> call;
    int status = 0;
  };
  void schedule(Action a);
  void advance_to(int64_t ms);
  // Runs due actions in order; keys only (no calls) when `waiting` is false.
  void run_due_actions(bool waiting);

  LocalTime start_;
  int64_t start_day_ms_ = 0;
  int64_t now_ms_ = 0;
  int64_t time_limit_ms_ = 4LL * 3600 * 1000;
  std::deque<Action> timeline_;  // kept sorted by time, stable
  std::deque<KeyEvent> ready_;
  const Frame* frame_ = nullptr;
  ToneFeed* feed_ = nullptr;
  int64_t sound_units_done_ = 0;
  std::vector<std::string> data_dirs_;
  std::map<std::string, std::vector<uint8_t>> files_;
  std::function<void(const std::string&)> trace_;
};

}  // namespace verdanis::platform
