// The first-in, first-out queue of tones that the audio timer empties.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/tone_feed.hpp"

namespace verdanis {

struct SoundEntry {
  enum class Kind : uint8_t { Note, Gap };  // a gap is the silent tail of a detached note
  Kind kind = Kind::Note;
  int frequency = 0;  // Hz, 0 = silence
  uint32_t units = 0;
  friend bool operator==(const SoundEntry&, const SoundEntry&) = default;
};

// Filled by the program's thread, emptied by the audio thread through `take`. Every access
// holds the lock, so an entry is added or taken whole.
class SoundQueue : public platform::ToneFeed {
 public:
  static constexpr int kCapacity = 38;

  // False when full. An entry of 0 units has nothing to sound and is not kept.
  bool push(const SoundEntry& entry);
  void clear();  // stops the sound at once
  int size() const;
  bool empty() const { return size() == 0; }
  // Note entries that have not started sounding yet; gaps never count.
  int waiting_notes() const;
  // Units still to sound: of the head entry alone, and of everything queued.
  uint32_t head_units_left() const;
  uint64_t units_left() const override;

  // Starts the head entry if it has not started, and consumes up to `max_units` of it.
  platform::ToneSlice take(uint32_t max_units) override;
  platform::ToneSlice peek(int index) const override;
  uint64_t clear_count() const override;

 private:
  uint32_t head_left_locked() const;

  mutable std::mutex mutex_;
  std::array<SoundEntry, kCapacity> ring_{};
  int head_ = 0;
  int count_ = 0;
  bool head_started_ = false;
  uint32_t head_left_ = 0;  // units still to sound of the started head entry
  uint64_t clears_ = 0;
};

}  // namespace verdanis
