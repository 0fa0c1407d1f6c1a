// Tones: play_tone, the count of waiting notes, and the waits on the sound queue.
#include <algorithm>
#include <cmath>
#include <string>

#include "console/console.hpp"

namespace verdanis {

namespace {

constexpr int kLowestTone = 37;  // Hz; 1..36 cannot be played
constexpr int kHighestTone = 32767;
constexpr double kUnitsPerTick = 22.0;
constexpr uint32_t kMaxToneUnits = 65535;

// How long `units` of sound last, rounded up to whole milliseconds and at least 1, so that a
// wait of this length sees them finished and never turns into a spin.
int64_t ms_for_units(uint64_t units) {
  const double ms = std::ceil(static_cast<double>(units) * platform::kUnitSeconds * 1000.0);
  return std::max<int64_t>(1, static_cast<int64_t>(ms));
}

std::string trace_text(const SoundEntry& entry) {
  if (entry.kind == SoundEntry::Kind::Gap) return "sound gap " + std::to_string(entry.units);
  return "sound note " + std::to_string(entry.frequency) + " " + std::to_string(entry.units);
}

}  // namespace

void Console::play_tone(int frequency, double duration_ticks) {
  operation([&] {
    // Written so that a NaN duration fails too instead of reaching the conversion below.
    if (!(duration_ticks >= 0 && duration_ticks < 65536)) {
      raise(kInvalidCall);
      return;
    }
    if (duration_ticks == 0) {
      sound_.clear();
      platform_.trace("sound stop");
      return;
    }
    const uint32_t units = static_cast<uint32_t>(
        std::min<double>(std::nearbyint(duration_ticks * kUnitsPerTick), kMaxToneUnits));
    // A tone too short to last one unit is dropped before its frequency is looked at.
    if (units == 0) return;
    if (frequency != 0 && (frequency < kLowestTone || frequency > kHighestTone)) {
      raise(kInvalidCall);
      return;
    }
    if (!tune_.background) wait_until_sound_queue_empty();
    queue_sound({SoundEntry::Kind::Note, frequency, units});
  });
}

int Console::queued_note_count(int /*dummy*/) {
  return operation([&] { return sound_.waiting_notes(); });
}

void Console::queue_sound(const SoundEntry& entry) {
  while (!sound_.push(entry)) {
    platform_.tones_queued();  // what is queued must sound, or room never comes
    wait_for_room_in_sound_queue();
  }
  platform_.trace(trace_text(entry));
  platform_.tones_queued();
}

// Both waits sleep through the platform for as long as the sound still queued needs, then look
// again (a key event or a slow audio device can end a sleep early). Key events are moved into
// the key queue and the traps, as a press must be captured when it happens, but no handler runs.
void Console::wait_for_room_in_sound_queue() {
  while (sound_.size() >= SoundQueue::kCapacity) {
    platform_.wait_for_key(ms_for_units(sound_.head_units_left()));
    pump_keys();
  }
}

void Console::wait_until_sound_queue_empty() {
  while (!sound_.empty()) {
    platform_.wait_for_key(ms_for_units(sound_.units_left()));
    pump_keys();
  }
}

}  // namespace verdanis
