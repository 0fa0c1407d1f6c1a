/*
 * A fixed ring keeps the entries in arrival order, and the head one is used up in pieces. push
 * writes behind the last entry; take lowers the head's remaining units and frees its slot only at
 * zero, so a partly played note still counts in size. The mutex is not recursive, so code holding
 * it must not call another method that locks.
 */
#include "console/sound_queue.hpp"

#include <algorithm>

namespace verdanis {

bool SoundQueue::push(const SoundEntry& entry) {
  const std::lock_guard lock(mutex_);
  // Tested before the capacity, so an entry of no units succeeds even on a full queue and
  // queue_sound does not wait for room.
  if (entry.units == 0) return true;
  if (count_ == kCapacity) return false;
  // The index wraps: with head_ 36 and count_ 4, the entry goes to slot 40 % 38 = 2.
  ring_[(head_ + count_) % kCapacity] = entry;
  ++count_;
  return true;
}

void SoundQueue::clear() {
  const std::lock_guard lock(mutex_);
  head_ = 0;
  count_ = 0;
  head_started_ = false;
  head_left_ = 0;
  ++clears_;
}

int SoundQueue::size() const {
  const std::lock_guard lock(mutex_);
  return count_;
}

int SoundQueue::waiting_notes() const {
  const std::lock_guard lock(mutex_);
  int notes = 0;
  for (int i = head_started_ ? 1 : 0; i < count_; ++i) {
    if (ring_[(head_ + i) % kCapacity].kind == SoundEntry::Kind::Note) ++notes;
  }
  return notes;
}

// The caller must hold mutex_. Until take starts the head, head_left_ is not set for it, so its
// full units count.
uint32_t SoundQueue::head_left_locked() const {
  if (count_ == 0) return 0;
  return head_started_ ? head_left_ : ring_[head_].units;
}

uint32_t SoundQueue::head_units_left() const {
  const std::lock_guard lock(mutex_);
  return head_left_locked();
}

uint64_t SoundQueue::units_left() const {
  const std::lock_guard lock(mutex_);
  uint64_t units = head_left_locked();
  for (int i = 1; i < count_; ++i)
    units += ring_[(head_ + i) % kCapacity].units;
  return units;
}

platform::ToneSlice SoundQueue::take(uint32_t max_units) {
  const std::lock_guard lock(mutex_);
  if (count_ == 0 || max_units == 0) return {};
  const SoundEntry& entry = ring_[head_];
  if (!head_started_) {
    head_started_ = true;
    head_left_ = entry.units;
  }
  // A slice stays within one entry: with 10 units left and max_units 64 it has 10.
  const uint32_t units = std::min(max_units, head_left_);
  const platform::ToneSlice slice{entry.kind == SoundEntry::Kind::Gap ? 0 : entry.frequency, units};
  head_left_ -= units;
  if (head_left_ == 0) {
    head_ = (head_ + 1) % kCapacity;
    --count_;
    head_started_ = false;
  }
  return slice;
}

platform::ToneSlice SoundQueue::peek(int index) const {
  const std::lock_guard lock(mutex_);
  if (index < 0 || index >= count_) return {};
  const SoundEntry& entry = ring_[(head_ + index) % kCapacity];
  const uint32_t units = index == 0 ? head_left_locked() : entry.units;
  return {entry.kind == SoundEntry::Kind::Gap ? 0 : entry.frequency, units};
}

uint64_t SoundQueue::clear_count() const {
  const std::lock_guard lock(mutex_);
  return clears_;
}

}  // namespace verdanis
