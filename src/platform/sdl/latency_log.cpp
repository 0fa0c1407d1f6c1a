/*
 * One key is followed at a time: key_taken opens a measurement, frame_changed stamps the first
 * revision that differs, and presented writes the line and closes it.
 */
#include "platform/sdl/latency_log.hpp"

#include <cstdlib>

namespace verdanis::platform {

LatencyLog::LatencyLog() {
  const char* path = std::getenv("VERDANIS_LATENCY_LOG");
  if (path != nullptr && *path != '\0') file_ = std::fopen(path, "w");
}

LatencyLog::~LatencyLog() {
  if (file_ != nullptr) std::fclose(file_);
}

void LatencyLog::key_taken(int64_t down_us, uint64_t revision) {
  // A key taken while an earlier one is still being followed is not measured.
  if (file_ == nullptr || pending_) return;
  pending_ = Pending{down_us, revision, std::nullopt};
}

void LatencyLog::frame_changed(int64_t now_us, uint64_t revision) {
  if (file_ == nullptr || !pending_ || pending_->changed_us || revision == pending_->revision) {
    return;
  }
  pending_->changed_us = now_us;
}

void LatencyLog::presented(int64_t now_us, uint64_t revision) {
  if (file_ == nullptr || !pending_ || revision == pending_->revision) return;
  // If no change was reported before this present, the change counts as happening now and C comes
  // out as 0.
  const int64_t changed = pending_->changed_us.value_or(now_us);
  std::fprintf(file_, "key_to_present_ms %.3f change_to_present_ms %.3f\n",
               static_cast<double>(now_us - pending_->down_us) / 1000.0,
               static_cast<double>(now_us - changed) / 1000.0);
  std::fflush(file_);
  pending_.reset();
}

}  // namespace verdanis::platform
