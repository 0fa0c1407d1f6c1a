// Tones and tunes. (Placeholder until the sound queue lands.)
#include "console/console.hpp"

namespace verdanis {

bool SoundQueue::push(const SoundEntry&) { return true; }
void SoundQueue::clear() {}
int SoundQueue::size() const { return 0; }
int SoundQueue::waiting_notes() const { return 0; }
platform::ToneSlice SoundQueue::take(uint32_t) { return {}; }

void Console::play_tone(int, double) {}
void Console::play_tune(const CommandText&) {}
int Console::queued_note_count(int) { return 0; }
void Console::wait_for_room_in_sound_queue() {}

}  // namespace verdanis
