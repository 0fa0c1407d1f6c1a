// For measuring responsiveness (bench/window_cpu.sh): with VERDANIS_LATENCY_LOG set to a file
// name, each key-down is followed to the first present of a frame that differs from the one
// the program had when it took the key, and one line is written:
//   key_to_present_ms T change_to_present_ms C
// T runs from the key going down (SDL's time stamp), C from the moment the program first
// reported the changed frame; T - C is the program's own reaction time (a menu that reads keys
// once per step), C is the window's share.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

namespace verdanis::platform {

class LatencyLog {
 public:
  LatencyLog();  // reads the variable; does nothing when it is not set
  ~LatencyLog();
  LatencyLog(const LatencyLog&) = delete;
  LatencyLog& operator=(const LatencyLog&) = delete;

  bool active() const { return file_ != nullptr; }
  // The program took a key that went down at `down_us`, while the frame was at `revision`.
  void key_taken(int64_t down_us, uint64_t revision);
  // The program says the frame is now at `revision`.
  void frame_changed(int64_t now_us, uint64_t revision);
  void presented(int64_t now_us, uint64_t revision);

 private:
  struct Pending {
    int64_t down_us;
    uint64_t revision;
    std::optional<int64_t> changed_us;
  };
  std::FILE* file_ = nullptr;
  std::optional<Pending> pending_;
};

}  // namespace verdanis::platform
