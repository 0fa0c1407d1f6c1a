// Tunes: the player of the tune language and play_tune.
//
// A tune is read command by command and every note is queued as soon as it is read, so the
// first notes sound while the rest is still being read. X plays a string variable and then
// goes on after its reference; the strings in play are kept on a small stack.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "console/command_reader.hpp"
#include "console/console.hpp"

namespace verdanis {

namespace {

// The twelve notes of the highest octave, C to B; lower octaves halve them.
constexpr std::array<int, 12> kTopOctave = {4186, 4435, 4699, 4978, 5274, 5588,
                                            5920, 6272, 6645, 7040, 7459, 7902};
constexpr int kTopOctaveNumber = 6;
// Semitone of each letter A..G above C.
constexpr std::array<int, 7> kLetterSemitone = {9, 11, 0, 2, 4, 5, 7};

constexpr int kMinLength = 1, kMaxLength = 64;
constexpr int kMinTempo = 32, kMaxTempo = 255;
constexpr int kMaxNoteNumber = 84;          // 1 = C of octave 0; 0 is a pause
constexpr size_t kMaxStrings = 6;           // the tune itself and the strings X opens inside it
constexpr int64_t kWholeNoteUnits = 96000;  // units of a whole note at tempo 1
// More dots than this do not change the integer duration any more.
constexpr int kDotsThatCount = 30;

constexpr uint8_t kStringType = 3;

// Frequency of a semitone (0 = C) in an octave, halves rounded up.
int note_frequency(int octave, int semitone) {
  const int shift = kTopOctaveNumber - octave;
  const int top = kTopOctave[static_cast<size_t>(semitone)];
  return shift == 0 ? top : (top + (1 << (shift - 1))) >> shift;
}

// Units of a note of `length` (1 whole, 4 quarter ...) with `dots` dots. Each dot adds half of
// the previous addition, so k dots make the note (2^(k+1) - 1) / 2^k times as long. That
// exact product is divided once, rather than the note and each addition rounded apart: at
// tempo 150 a dotted sixth lasts 160 units, not 106 + 53.
uint32_t note_units(int tempo, int length, int dots) {
  const int k = dots < kDotsThatCount ? dots : kDotsThatCount;
  const int64_t numerator = kWholeNoteUnits * ((int64_t{2} << k) - 1);
  const int64_t denominator = int64_t{tempo} * length * (int64_t{1} << k);
  return static_cast<uint32_t>(numerator / denominator);
}

// A real too big for 16 bits is out of range like any number; a text is the wrong type.
constexpr ReferenceRules kTuneReferences{kInvalidCall, kTypeMismatch, true};

class TunePlayer {
 public:
  using Sink = std::function<void(const SoundEntry&)>;

  TunePlayer(const CommandText& text, TuneSettings& settings, Sink sink)
      : text_(text), settings_(settings), sink_(std::move(sink)) {
    strings_.emplace_back(text.bytes(), text, kTuneReferences);
  }

  // Reads the whole tune; returns 0, or the failure number of the command that failed.
  int run() {
    try {
      for (;;) {
        if (in().at_end()) {
          if (strings_.size() == 1) return 0;
          strings_.pop_back();  // the string of an X is done: go on after its reference
          continue;
        }
        command(in().take());
      }
    } catch (const CommandError& e) {
      return e.number;
    }
  }

 private:
  CommandReader& in() { return strings_.back(); }

  // A number that must be there and lie in [low, high].
  int required(int low, int high) {
    const int n = in().required_number();
    if (n < low || n > high) throw CommandError{kInvalidCall};
    return n;
  }

  int dots() {
    int count = 0;
    while (in().take_if('.'))
      ++count;
    return count;
  }

  void queue(SoundEntry::Kind kind, int frequency, uint32_t units) {
    if (units > 0) sink_({kind, frequency, units});
  }

  // A pause is silence already: it keeps its whole length whatever the articulation.
  void pause(int length, int dot_count) {
    queue(SoundEntry::Kind::Note, 0, note_units(settings_.tempo, length, dot_count));
  }

  // A sounding note split by the articulation into its sound and its silent tail.
  void note(int frequency, int length, int dot_count) {
    const uint32_t units = note_units(settings_.tempo, length, dot_count);
    // Both parts are rounded down, so a detached note may come out a unit short.
    uint32_t sound = units;
    uint32_t gap = 0;
    switch (settings_.articulation) {
      case TuneSettings::Articulation::Legato:
        break;
      case TuneSettings::Articulation::Normal:
        sound = units * 7 / 8;
        gap = units / 8;
        break;
      case TuneSettings::Articulation::Staccato:
        sound = units * 3 / 4;
        gap = units / 4;
        break;
    }
    queue(SoundEntry::Kind::Note, frequency, sound == 0 ? 1 : sound);
    queue(SoundEntry::Kind::Gap, 0, gap);
  }

  // A letter note: an optional sharp or flat, an optional length without a sign, dots.
  void letter_note(int letter) {
    int semitone = kLetterSemitone[static_cast<size_t>(letter - 'A')];
    if (in().take_if('#') || in().take_if('+')) {
      if (letter == 'B' || letter == 'E') throw CommandError{kInvalidCall};
      ++semitone;
    } else if (in().take_if('-')) {
      if (letter == 'C' || letter == 'F') throw CommandError{kInvalidCall};
      --semitone;
    }
    int length = settings_.length;
    if (is_digit(in().peek()) || in().peek() == '=') length = required(kMinLength, kMaxLength);
    note(note_frequency(settings_.octave, semitone), length, dots());
  }

  void articulation_or_mode() {
    switch (in().take()) {
      case 'L':
        settings_.articulation = TuneSettings::Articulation::Legato;
        break;
      case 'N':
        settings_.articulation = TuneSettings::Articulation::Normal;
        break;
      case 'S':
        settings_.articulation = TuneSettings::Articulation::Staccato;
        break;
      case 'F':
        settings_.background = false;
        break;
      case 'B':
        settings_.background = true;
        break;
      default:
        throw CommandError{kInvalidCall};
    }
  }

  // X: plays a string variable; a ";" after its reference is not taken with it.
  void substring() {
    const Reference ref = in().reference();
    if (ref.var.type_byte() != kStringType) throw CommandError{kTypeMismatch};
    if (ref.written_type != kStringType) throw CommandError{kInvalidCall};
    if (strings_.size() == kMaxStrings) throw CommandError{kOutOfMemory};
    strings_.emplace_back(*std::get<const std::string*>(ref.var.target()), text_, kTuneReferences);
  }

  void command(int c) {
    if (c >= 'A' && c <= 'G') {
      letter_note(c);
      return;
    }
    switch (c) {
      case 'L':
        settings_.length = required(kMinLength, kMaxLength);
        return;
      case 'T':
        settings_.tempo = required(kMinTempo, kMaxTempo);
        return;
      case 'O':
        settings_.octave = required(0, kTopOctaveNumber);
        return;
      case 'N': {
        const int n = required(0, kMaxNoteNumber);
        if (n == 0) {
          pause(settings_.length, dots());
        } else {
          note(note_frequency((n - 1) / 12, (n - 1) % 12), settings_.length, dots());
        }
        return;
      }
      case 'P': {
        const int length = required(kMinLength, kMaxLength);
        pause(length, dots());
        return;
      }
      case '<':
        if (settings_.octave > 0) --settings_.octave;
        return;
      case '>':
        if (settings_.octave < kTopOctaveNumber) ++settings_.octave;
        return;
      case 'M':
        articulation_or_mode();
        return;
      case 'X':
        substring();
        return;
      default:
        throw CommandError{kInvalidCall};
    }
  }

  const CommandText& text_;
  TuneSettings& settings_;
  Sink sink_;
  std::vector<CommandReader> strings_;  // the tune and the X strings open inside it
};

}  // namespace

void Console::play_tune(const CommandText& tune) {
  operation([&] {
    TunePlayer player(tune, tune_, [this](const SoundEntry& entry) { queue_sound(entry); });
    const int failure = player.run();
    if (failure != 0) {
      raise(failure);
      return;
    }
    if (!tune_.background) wait_until_sound_queue_empty();
  });
}

}  // namespace verdanis
