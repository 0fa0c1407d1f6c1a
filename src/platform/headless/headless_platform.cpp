/*
 * Runs the program on a virtual clock, with keys, callbacks and the end of the run taken from a
 * timeline sorted by time. wait_for_key moves the clock from one action to the next through
 * advance_to, which also draws the sound due from the feed. The end of a run leaves as a thrown
 * Shutdown. Data files are looked up in memory first, then in the folders.
 */
#include "platform/headless/headless_platform.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/file_names.hpp"
#include "platform/host/picture_folders.hpp"

namespace verdanis::platform {

HeadlessPlatform::HeadlessPlatform(LocalTime start) {
  set_start(start);
}

void HeadlessPlatform::set_start(LocalTime start) {
  start_ = start;
  start_day_ms_ =
      days_from_civil({start.year, start.month, start.day}) * kMsPerDay + start.ms_of_day;
}

LocalTime HeadlessPlatform::time_at(int64_t ms) const {
  // Carries over midnight: a start at 23:59:59 plus 2000 ms gives the next day, 1000 ms in.
  const int64_t total = start_day_ms_ + ms;
  const CivilDate date = civil_from_days(total / kMsPerDay);
  return {date.year, date.month, date.day, total % kMsPerDay};
}

void HeadlessPlatform::press_at(int64_t ms, KeyEvent key) {
  // A time already past becomes now, so the action is due at once and the clock never has to go
  // back.
  schedule({std::max(ms, now_ms_), Action::Kind::Key, key, {}, 0});
}

void HeadlessPlatform::call_at(int64_t ms, std::function<void()> action) {
  schedule({std::max(ms, now_ms_), Action::Kind::Call, {}, std::move(action), 0});
}

void HeadlessPlatform::end_at(int64_t ms, int status) {
  schedule({std::max(ms, now_ms_), Action::Kind::End, {}, {}, status});
}

// After every action of the same time or earlier, so same-time actions keep their order.
void HeadlessPlatform::schedule(Action a) {
  const auto at = std::upper_bound(timeline_.begin(), timeline_.end(), a.ms,
                                   [](int64_t t, const Action& b) { return t < b.ms; });
  timeline_.insert(at, std::move(a));
}

void HeadlessPlatform::run_due_actions(bool waiting) {
  while (!timeline_.empty() && timeline_.front().ms <= now_ms_) {
    Action& a = timeline_.front();
    // next_key passes false, so a call or end at the front also holds back the keys behind it
    // until wait_for_key runs.
    if (a.kind != Action::Kind::Key && !waiting) return;  // keep the order: wait for a pause
    // Taken out before it runs, since a callback may schedule more actions and so change the
    // timeline under the reference.
    Action action = std::move(a);
    timeline_.pop_front();
    switch (action.kind) {
      case Action::Kind::Key:
        ready_.push_back(action.key);
        break;
      case Action::Kind::Call:
        action.call();
        break;
      case Action::Kind::End:
        throw Shutdown{action.status};
    }
  }
}

std::optional<KeyEvent> HeadlessPlatform::next_key() {
  run_due_actions(false);
  if (ready_.empty()) return std::nullopt;
  const KeyEvent key = ready_.front();
  ready_.pop_front();
  return key;
}

void HeadlessPlatform::wait_for_key(int64_t timeout_ms) {
  run_due_actions(true);
  const int64_t target = now_ms_ + std::max<int64_t>(timeout_ms, 0);
  // Each action runs at its own time, and the first key ends the wait: with a timeout of 1000 and
  // a key at 300, the clock stops at 300.
  while (ready_.empty() && !timeline_.empty() && timeline_.front().ms <= target) {
    advance_to(timeline_.front().ms);
    run_due_actions(true);
  }
  if (!ready_.empty()) return;
  // With the timeline empty no key can come any more, so past the limit the run ends here.
  if (timeline_.empty() && target > time_limit_ms_) throw Shutdown{kTimeLimitStatus};
  advance_to(target);
}

void HeadlessPlatform::advance_to(int64_t ms) {
  if (ms <= now_ms_) return;
  now_ms_ = ms;
  // The sound timer runs on the virtual clock: whole units since the start.
  const auto units = static_cast<int64_t>(std::floor(now_ms_ / (kUnitSeconds * 1000.0)));
  while (feed_ != nullptr && sound_units_done_ < units) {
    const ToneSlice slice = feed_->take(
        static_cast<uint32_t>(std::min<int64_t>(units - sound_units_done_, 0xFFFFFFFF)));
    if (slice.units == 0) break;
    sound_units_done_ += slice.units;
  }
  // Units the feed could not fill count as spent, so a tone queued later does not sound in time
  // already gone.
  sound_units_done_ = std::max(sound_units_done_, units);
}

FileRead HeadlessPlatform::read_data_file(std::string_view name, size_t max_bytes) {
  if (!is_plain_file_name(name)) return {FileStatus::InvalidName, {}};
  std::vector<std::string> names;
  for (const auto& entry : files_)
    names.push_back(entry.first);
  if (const std::optional<size_t> chosen = choose_entry(names, name)) {
    FileRead read{FileStatus::Found, files_.at(names[*chosen])};
    // A longer file is cut to max_bytes and still counts as found.
    if (read.bytes.size() > max_bytes) read.bytes.resize(max_bytes);
    return read;
  }
  return read_from_folders(data_dirs_, name, max_bytes);
}

void HeadlessPlatform::trace(std::string_view event) {
  char time[32];
  std::snprintf(time, sizeof time, "%.3f ", static_cast<double>(now_ms_) / 1000.0);
  std::string line = time + std::string(event);
  if (trace_) {
    trace_(line);
  } else {
    trace_lines.push_back(std::move(line));
  }
}

}  // namespace verdanis::platform
