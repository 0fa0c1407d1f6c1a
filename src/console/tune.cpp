// Tunes: the reader of the tune language and play_tune.
//
// A tune is read command by command and every note is queued as soon as it is read, so the
// first notes sound while the rest is still being read. X plays a string variable and then
// goes on after its reference; the strings in play are kept on a small stack.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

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
constexpr int kMaxStrings = 6;              // the tune itself and the strings X opens inside it
constexpr int64_t kWholeNoteUnits = 96000;  // units of a whole note at tempo 1
// More dots than this do not change the integer duration any more.
constexpr int kDotsThatCount = 30;
constexpr int kEnd = -1;

constexpr uint8_t kIntType = 2, kStringType = 3, kFloatType = 4, kDoubleType = 8;
constexpr uint8_t kFirstBadType = 9;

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

class TuneReader {
 public:
  using Sink = std::function<void(const SoundEntry&)>;

  TuneReader(const CommandText& text, TuneSettings& settings, Sink sink)
      : text_(text), settings_(settings), sink_(std::move(sink)) {
    strings_[0] = {text.bytes(), 0};
  }

  // Reads the whole tune; returns 0, or the failure number of the command that failed.
  int run() {
    for (;;) {
      const int c = next();
      if (c == kEnd) {
        if (depth_ == 1) return 0;
        --depth_;  // the string of an X is done: go on after its reference
        continue;
      }
      const int failure = command(c);
      if (failure != 0) return failure;
    }
  }

 private:
  struct Source {
    std::string_view bytes;
    size_t pos = 0;
  };
  // A number read from the text, or why there is none.
  struct Number {
    int value = 0;
    bool present = false;
    int failure = 0;
  };

  Source& source() { return strings_[static_cast<size_t>(depth_ - 1)]; }

  static bool is_blank(char c) { return c == ' ' || c == '\t'; }
  void skip_blanks() {
    Source& s = source();
    while (s.pos < s.bytes.size() && is_blank(s.bytes[s.pos]))
      ++s.pos;
  }
  // The next character, blanks skipped and letters in capitals, without taking it.
  int peek() {
    skip_blanks();
    const Source& s = source();
    if (s.pos >= s.bytes.size()) return kEnd;
    const auto c = static_cast<unsigned char>(s.bytes[s.pos]);
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  }
  int next() {
    const int c = peek();
    if (c != kEnd) ++source().pos;
    return c;
  }
  bool take_if(int c) {
    if (peek() != c) return false;
    ++source().pos;
    return true;
  }
  static bool is_digit(int c) { return c >= '0' && c <= '9'; }

  // The variable of a 3-byte reference at the reading position: a type byte, then the
  // locator, low byte first. Sets `failure` and returns nullptr when it names none.
  const VarRef* reference(uint8_t& type, int& failure) {
    skip_blanks();
    Source& s = source();
    if (s.bytes.size() - s.pos < 3) {
      failure = kInvalidCall;
      return nullptr;
    }
    type = static_cast<uint8_t>(s.bytes[s.pos]);
    const auto locator = static_cast<uint16_t>(static_cast<uint8_t>(s.bytes[s.pos + 1]) |
                                               static_cast<uint8_t>(s.bytes[s.pos + 2]) << 8);
    s.pos += 3;
    const VarRef* var = type < kFirstBadType ? text_.var(locator) : nullptr;
    if (var == nullptr) failure = kInvalidCall;
    return var;
  }

  // The value of a numeric variable, rounded to an integer (halves to even). Values beyond
  // 16 bits would wrap into something the tune never asked for, so they fail like any
  // number out of range.
  static Number reference_value(const VarRef& var) {
    double v = 0;
    switch (var.type_byte()) {
      case kIntType:
        return {*std::get<const int16_t*>(var.target()), true, 0};
      case kFloatType:
        v = *std::get<const float*>(var.target());
        break;
      case kDoubleType:
        v = *std::get<const double*>(var.target());
        break;
      default:  // a string where a number stands
        return {0, false, kTypeMismatch};
    }
    const double rounded = std::nearbyint(v);
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) return {0, false, kInvalidCall};
    return {static_cast<int>(rounded), true, 0};
  }

  // An optional sign (when `signed_ok`), then up to four digits or "=" and a reference; a
  // ";" right after the number goes with it. A fifth digit is accepted only as the last
  // character of the string.
  Number number(bool signed_ok) {
    Number n;
    int sign = 1;
    bool had_sign = false;
    if (signed_ok && (peek() == '+' || peek() == '-')) {
      sign = next() == '-' ? -1 : 1;
      had_sign = true;
    }
    if (take_if('=')) {
      uint8_t type = 0;
      const VarRef* var = reference(type, n.failure);
      if (var == nullptr) return n;
      if (type != var->type_byte()) return {0, false, kInvalidCall};
      n = reference_value(*var);
      if (!n.present) return n;
    } else if (is_digit(peek())) {
      int digits = 0;
      while (is_digit(peek())) {
        n.value = n.value * 10 + (next() - '0');
        if (++digits == 5 && peek() != kEnd) return {0, false, kInvalidCall};
      }
      n.present = true;
    } else {
      if (had_sign) n.failure = kInvalidCall;  // a sign without its number
      return n;
    }
    n.value *= sign;
    take_if(';');
    return n;
  }

  // A number that must be there and lie in [low, high].
  Number required(int low, int high) {
    Number n = number(true);
    if (n.failure == 0 && (!n.present || n.value < low || n.value > high)) {
      n.failure = kInvalidCall;
    }
    return n;
  }

  int dots() {
    int count = 0;
    while (take_if('.'))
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

  // A letter note: an optional sharp or flat, an optional length, dots.
  int letter_note(int letter) {
    int semitone = kLetterSemitone[static_cast<size_t>(letter - 'A')];
    if (take_if('#') || take_if('+')) {
      if (letter == 'B' || letter == 'E') return kInvalidCall;
      ++semitone;
    } else if (take_if('-')) {
      if (letter == 'C' || letter == 'F') return kInvalidCall;
      --semitone;
    }
    int length = settings_.length;
    if (is_digit(peek()) || peek() == '=') {
      const Number n = number(false);
      if (n.failure != 0) return n.failure;
      if (n.value < kMinLength || n.value > kMaxLength) return kInvalidCall;
      length = n.value;
    }
    note(note_frequency(settings_.octave, semitone), length, dots());
    return 0;
  }

  int articulation_or_mode() {
    switch (next()) {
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
        return kInvalidCall;
    }
    return 0;
  }

  int substring() {
    uint8_t type = 0;
    int failure = 0;
    const VarRef* var = reference(type, failure);
    if (var == nullptr) return failure;
    if (var->type_byte() != kStringType) return kTypeMismatch;
    if (type != kStringType) return kInvalidCall;
    if (depth_ == kMaxStrings) return kOutOfMemory;
    strings_[static_cast<size_t>(depth_++)] = {*std::get<const std::string*>(var->target()), 0};
    return 0;
  }

  int command(int c) {
    if (c >= 'A' && c <= 'G') return letter_note(c);
    Number n;
    switch (c) {
      case 'L':
        n = required(kMinLength, kMaxLength);
        if (n.failure == 0) settings_.length = n.value;
        return n.failure;
      case 'T':
        n = required(kMinTempo, kMaxTempo);
        if (n.failure == 0) settings_.tempo = n.value;
        return n.failure;
      case 'O':
        n = required(0, kTopOctaveNumber);
        if (n.failure == 0) settings_.octave = n.value;
        return n.failure;
      case 'N':
        n = required(0, kMaxNoteNumber);
        if (n.failure != 0) return n.failure;
        if (n.value == 0) {
          pause(settings_.length, dots());
        } else {
          note(note_frequency((n.value - 1) / 12, (n.value - 1) % 12), settings_.length, dots());
        }
        return 0;
      case 'P':
        n = required(kMinLength, kMaxLength);
        if (n.failure == 0) pause(n.value, dots());
        return n.failure;
      case '<':
        if (settings_.octave > 0) --settings_.octave;
        return 0;
      case '>':
        if (settings_.octave < kTopOctaveNumber) ++settings_.octave;
        return 0;
      case 'M':
        return articulation_or_mode();
      case 'X':
        return substring();
      default:
        return kInvalidCall;
    }
  }

  const CommandText& text_;
  TuneSettings& settings_;
  Sink sink_;
  std::array<Source, kMaxStrings> strings_{};
  int depth_ = 1;
};

}  // namespace

void Console::play_tune(const CommandText& tune) {
  Operation op(*this);
  TuneReader reader(tune, tune_, [this](const SoundEntry& entry) { queue_sound(entry); });
  const int failure = reader.run();
  if (failure != 0) {
    raise(failure);
    op.done();
    return;
  }
  if (!tune_.background) wait_until_sound_queue_empty();
  op.done();
}

}  // namespace verdanis
