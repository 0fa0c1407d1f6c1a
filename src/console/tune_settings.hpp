// Settings of the tune language that carry over from one tune to the next.
#pragma once

namespace verdanis {

struct TuneSettings {
  enum class Articulation { Legato, Normal, Staccato };
  int tempo = 120;  // quarter notes a minute, 32..255
  int length = 4;   // default note length, 1..64
  int octave = 4;   // 0..6
  Articulation articulation = Articulation::Normal;
  bool background = false;  // foreground: play_tune and play_tone wait for the queue
};

}  // namespace verdanis
