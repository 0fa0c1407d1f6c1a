#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "sound_trace.hpp"

namespace verdanis::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string kTitleTune = "T160MLMBL4AECDFEDAT150L6CEGEBAL4AL4G ";

// A text with raw bytes where a reference would stand.
CommandText raw(const char* bytes, size_t size) {
  return CommandText(std::string_view(bytes, size));
}

class TuneTest : public SoundTest {
 protected:
  CommandText title() { return CommandText("O2X", VarRef(kTitleTune)); }
};

TEST_F(TuneTest, TitleTuneQueuesSixteenLegatoNotesAndReturnsAtOnce) {
  console.play_tune(title());
  EXPECT_EQ(platform.now_ms(), 0);
  const Lines expected = {"note 440 150", "note 330 150", "note 262 150", "note 294 150",
                          "note 349 150", "note 330 150", "note 294 150", "note 440 150",
                          "note 262 106", "note 330 106", "note 392 106", "note 330 106",
                          "note 494 106", "note 440 106", "note 440 160", "note 392 160"};
  EXPECT_EQ(queued(), expected);
  EXPECT_EQ(console.error_count(), 0);

  // The count drops as each note starts, and is 0 while the last one still sounds.
  EXPECT_EQ(console.queued_note_count(), 16);
  double start_ms = 0;
  for (int i = 0; i < 16; ++i) {
    // The sound timer takes a note up when its first unit has passed.
    run_for_ms(static_cast<int64_t>(std::ceil(start_ms + kUnitMs)) - platform.now_ms());
    EXPECT_EQ(console.queued_note_count(), 15 - i) << "after note " << i << " started";
    start_ms += std::stoi(expected[static_cast<size_t>(i)].substr(8)) * kUnitMs;
  }
  EXPECT_FALSE(console.sound_queue().empty());
  run_for_ms(static_cast<int64_t>(std::ceil(start_ms)) - platform.now_ms());
  EXPECT_TRUE(console.sound_queue().empty());

  const TuneSettings& s = console.tune_settings();
  EXPECT_EQ(s.tempo, 150);
  EXPECT_EQ(s.length, 4);
  EXPECT_EQ(s.octave, 2);
  EXPECT_EQ(s.articulation, TuneSettings::Articulation::Legato);
  EXPECT_TRUE(s.background);

  console.play_tune("C");  // the settings carry over
  EXPECT_EQ(queued(), Lines{"note 262 160"});
  EXPECT_EQ(platform.now_ms(), static_cast<int64_t>(std::ceil(start_ms)));
}

// From the start values (tempo 120, quarter notes, octave 4, normal, foreground): C is
// 1047 Hz for 200 units, 7/8 sounding, and play_tune returns once it has played.
TEST_F(TuneTest, ForegroundTuneReturnsAfterItHasPlayed) {
  console.play_tune("C");
  EXPECT_EQ(queued(), (Lines{"note 1047 175", "gap 25"}));
  EXPECT_TRUE(console.sound_queue().empty());
  EXPECT_GE(platform.now_ms(), 200 * kUnitMs);
  EXPECT_LT(platform.now_ms(), 201 * kUnitMs);
}

const int16_t kEight = 8;
const float kSevenAndAHalf = 7.5f;  // rounds to 8
const double kSixAndAHalf = 6.5;    // rounds to 6
const std::string kInner = "D E";

TEST_F(TuneTest, CommandsQueueTheirNotes) {
  struct Case {
    const char* name;
    CommandText tune;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"staccato", "MSL8C", {"note 1047 75", "gap 25"}},
      {"normal drops a gap of 0", "T255L64C", {"note 1047 4"}},
      {"staccato at the shortest", "MST255L64C", {"note 1047 3", "gap 1"}},
      {"legato length after note", "MLC8C2", {"note 1047 100", "note 1047 400"}},
      {"sharps and flats",
       "MLO4C#D-C+B-D#",
       {"note 1109 100", "note 1109 100", "note 1109 100", "note 1865 100", "note 1245 100"}},
      {"octaves 0 and 6", "MLO0CO6B", {"note 65 100", "note 7902 100"}},
      {"octave steps stop at the ends",
       "MLO0<CO6>CO3>C",
       {"note 65 100", "note 4186 100", "note 1047 100"}},
      {"note numbers",
       "MLN1N37N84N0",
       {"note 65 100", "note 523 100", "note 7902 100", "note 0 100"}},
      {"pauses are whole notes of silence", "MNP4P8.", {"note 0 200", "note 0 150"}},
      // Dots: 3/2 and 7/4 of the note, the quotient taken once (T150 L6 dotted is 160, not
      // 106 + 53).
      {"dots", "MLC.C..T150L6C.", {"note 1047 150", "note 1047 175", "note 1047 160"}},
      {"blanks, small letters, semicolons", " m l t 150 l 6 ; c ", {"note 1047 106"}},
      {"number references",
       CommandText("MLL=", VarRef(kEight), "CL=", VarRef(kSevenAndAHalf),
                   "C=", VarRef(kSixAndAHalf), "C"),
       {"note 1047 100", "note 1047 133", "note 1047 100"}},
      {"substring, then the rest",
       CommandText("MLX ", VarRef(kInner), "F"),
       {"note 1175 100", "note 1319 100", "note 1397 100"}},
      {"five digits ending the string", "MLC L00016", {"note 1047 100"}},
  };
  for (const Case& c : cases) {
    console.tune_settings() = TuneSettings{};
    console.tune_settings().background = true;
    console.tune_settings().length = 8;  // 100 units at tempo 120
    console.sound_queue().clear();
    console.play_tune(c.tune);
    EXPECT_EQ(queued(), c.lines) << c.name;
    EXPECT_EQ(console.error_count(), 0) << c.name;
  }
  EXPECT_EQ(console.tune_settings().length, 16);  // from the last case
}

const int16_t kNumber = 4;
const double kHuge = 1e9;
// Plays itself: every level queues one C and opens the next.
const std::string kSelf("CX\x03\x00\x00", 5);

// A failing command raises its number; what was queued before it still plays.
TEST_F(TuneTest, FailingCommandsRaiseTheirNumber) {
  struct Case {
    const char* name;
    CommandText tune;
    int error;
    int notes_before;
  };
  const std::vector<Case> cases = {
      {"not a command", "CH", kInvalidCall, 1},
      {"stray character", "C!", kInvalidCall, 1},
      {"L0", "L0", kInvalidCall, 0},
      {"L65", "CL65C", kInvalidCall, 1},
      {"note length 0", "C0", kInvalidCall, 0},
      {"note length 65", "C65", kInvalidCall, 0},
      {"P0", "P0", kInvalidCall, 0},
      {"T31", "T31", kInvalidCall, 0},
      {"T256", "T256", kInvalidCall, 0},
      {"O7", "O7", kInvalidCall, 0},
      {"O-1", "O-1", kInvalidCall, 0},
      {"N85", "N85", kInvalidCall, 0},
      {"B#", "B#", kInvalidCall, 0},
      {"E+", "E+", kInvalidCall, 0},
      {"C-", "C-", kInvalidCall, 0},
      {"F-", "F-", kInvalidCall, 0},
      {"M with a bad letter", "MX", kInvalidCall, 0},
      {"M at the end", "M", kInvalidCall, 0},
      {"missing number", "TC", kInvalidCall, 0},
      {"sign without number", "L+", kInvalidCall, 0},
      {"five digits not at the end", "L00004C", kInvalidCall, 0},
      {"reference type byte 9", raw("L=\x09\x00\x00", 5), kInvalidCall, 0},
      {"reference cut off", raw("L=\x02\x00", 4), kInvalidCall, 0},
      {"locator without variable", raw("L=\x02\x01\x00", 5), kInvalidCall, 0},
      {"type byte not the variable's", raw("L=\x04\x00\x00C", 6).append(VarRef(kNumber)),
       kInvalidCall, 0},
      {"real beyond 16 bits", CommandText("L=", VarRef(kHuge)), kInvalidCall, 0},
      {"string as a number", CommandText("L=", VarRef(kInner)), kTypeMismatch, 0},
      {"X of a number", CommandText("CX", VarRef(kNumber)), kTypeMismatch, 1},
      {"X cut off", raw("X\x03", 2), kInvalidCall, 0},
      // The tune and five strings inside it play; the seventh string fails.
      {"X six strings deep", CommandText("X", VarRef(kSelf)), kOutOfMemory, 5},
  };
  background();
  for (const Case& c : cases) {
    const int errors = console.error_count();
    console.play_tune(c.tune);
    EXPECT_EQ(console.error_count(), errors + 1) << c.name;
    EXPECT_EQ(console.last_error(), c.error) << c.name;
    EXPECT_EQ(queued().size(), static_cast<size_t>(c.notes_before) * 2) << c.name;  // + gaps
    EXPECT_EQ(console.queued_note_count(), c.notes_before) << c.name;
    console.sound_queue().clear();
  }
}

// A tune longer than the queue waits for room, in background mode too, and only as long as
// it must: the 39th and 40th notes go in as the first two end.
TEST_F(TuneTest, LongTuneWaitsForRoom) {
  const std::string tune = "MBMLT255L64" + std::string(40, 'C');
  console.play_tune(CommandText(tune));
  EXPECT_EQ(queued().size(), 40u);
  EXPECT_EQ(console.sound_queue().size(), SoundQueue::kCapacity);
  EXPECT_GE(platform.now_ms(), 10 * kUnitMs);
  EXPECT_LT(platform.now_ms(), 11 * kUnitMs);
}

}  // namespace
}  // namespace verdanis::testing
