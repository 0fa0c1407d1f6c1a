#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "console/sound_queue.hpp"
#include "sound_trace.hpp"

namespace verdanis::testing {
namespace {

using Lines = std::vector<std::string>;

SoundEntry note(int frequency, uint32_t units) {
  return {SoundEntry::Kind::Note, frequency, units};
}
SoundEntry gap(uint32_t units) {
  return {SoundEntry::Kind::Gap, 0, units};
}

TEST(SoundQueueTest, TakeConsumesEntriesInOrderWithExactUnits) {
  SoundQueue queue;
  ASSERT_TRUE(queue.push(note(440, 5)));
  ASSERT_TRUE(queue.push(gap(3)));
  ASSERT_TRUE(queue.push(note(0, 2)));    // a pause is a note of silence
  ASSERT_TRUE(queue.push(note(262, 0)));  // nothing to sound: not kept
  EXPECT_EQ(queue.size(), 3);
  EXPECT_EQ(queue.waiting_notes(), 2);
  EXPECT_EQ(queue.units_left(), 10u);
  // A look ahead takes nothing: each entry as it sounds, then nothing past the last.
  const std::vector<std::pair<int, uint32_t>> peeked = {{440, 5}, {0, 3}, {0, 2}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(queue.peek(i).frequency, peeked[i].first) << i;
    EXPECT_EQ(queue.peek(i).units, peeked[i].second) << i;
  }
  EXPECT_EQ(queue.units_left(), 10u);

  struct Step {
    uint32_t max_units;
    int frequency;
    uint32_t units;
    int waiting_after;
    uint64_t left_after;
  };
  const std::vector<Step> steps = {
      {2, 440, 2, 1, 8},  // the started head no longer counts as waiting
      {9, 440, 3, 1, 5},  // never runs past the end of the head entry
      {9, 0, 3, 1, 2},    // a gap is silence
      {1, 0, 1, 0, 1},   {9, 0, 1, 0, 0}, {9, 0, 0, 0, 0},  // empty
  };
  for (const Step& s : steps) {
    const platform::ToneSlice slice = queue.take(s.max_units);
    EXPECT_EQ(slice.frequency, s.frequency);
    EXPECT_EQ(slice.units, s.units);
    EXPECT_EQ(queue.waiting_notes(), s.waiting_after);
    EXPECT_EQ(queue.units_left(), s.left_after);
    EXPECT_EQ(queue.peek(0).units, queue.head_units_left());  // what is left of the head
  }
  EXPECT_TRUE(queue.empty());
}

TEST(SoundQueueTest, HoldsThirtyEightEntriesAndClearStopsAtOnce) {
  SoundQueue queue;
  for (int i = 0; i < SoundQueue::kCapacity; ++i)
    ASSERT_TRUE(queue.push(note(100 + i, 4)));
  EXPECT_FALSE(queue.push(note(999, 4)));
  EXPECT_EQ(queue.take(1).frequency, 100);
  EXPECT_FALSE(queue.push(note(999, 4)));  // the sounding head still holds its place
  EXPECT_EQ(queue.take(3).units, 3u);
  EXPECT_TRUE(queue.push(note(999, 4)));  // the ring wraps round
  EXPECT_EQ(queue.waiting_notes(), SoundQueue::kCapacity);
  EXPECT_EQ(queue.peek(SoundQueue::kCapacity - 1).frequency, 999);
  EXPECT_EQ(queue.clear_count(), 0u);
  queue.clear();
  EXPECT_EQ(queue.clear_count(), 1u);  // what a look ahead saw is gone
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(queue.take(10).units, 0u);
}

// The audio thread takes slices while the program's thread adds entries: every entry comes
// out whole and in order.
TEST(SoundQueueTest, EntriesCrossThreadsWholeAndInOrder) {
  SoundQueue queue;
  constexpr int kEntries = 5000;
  std::thread program([&] {
    for (int i = 1; i <= kEntries; ++i) {
      while (!queue.push(note(i, static_cast<uint32_t>(i % 7 + 1))))
        std::this_thread::yield();
    }
  });
  int expected = 1;
  uint32_t units_of_expected = 0;
  bool in_order = true;
  while (expected <= kEntries && in_order) {
    const platform::ToneSlice slice = queue.take(3);
    if (slice.units == 0) continue;
    if (slice.frequency != expected) {
      in_order = false;
      break;
    }
    units_of_expected += slice.units;
    if (units_of_expected == static_cast<uint32_t>(expected % 7 + 1)) {
      ++expected;
      units_of_expected = 0;
    }
  }
  program.join();
  EXPECT_TRUE(in_order) << "entry " << expected << " came out of order";
  EXPECT_TRUE(queue.empty());
}

TEST_F(SoundTest, ToneDurationsBecomeUnits) {
  background();
  struct Case {
    int frequency;
    double ticks;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {999, 0.3, {"note 999 7"}},
      {400, 0.1, {"note 400 2"}},
      {800, 0.2, {"note 800 4"}},
      {1000, 0.5, {"note 1000 11"}},
      {500, 0.01, {}},
      {440, 0.25, {"note 440 6"}},   // 5.5: halves to even
      {440, 0.75, {"note 440 16"}},  // 16.5
      {0, 1, {"note 0 22"}},
      {37, 1, {"note 37 22"}},
      {32767, 1, {"note 32767 22"}},
      {440, 65535.9, {"note 440 65535"}},
      {5, 0.01, {}},  // too short to queue: the frequency is not looked at
  };
  for (const Case& c : cases) {
    console.play_tone(c.frequency, c.ticks);
    EXPECT_EQ(queued(), c.lines) << c.frequency << " Hz, " << c.ticks << " ticks";
    console.sound_queue().clear();
  }
  EXPECT_EQ(console.error_count(), 0);
  EXPECT_EQ(platform.now_ms(), 0);  // background mode never waits
}

TEST_F(SoundTest, InvalidTonesFailAndQueueNothing) {
  background();
  console.play_tone(440, 1);
  queued();
  struct Case {
    int frequency;
    double ticks;
  };
  const std::vector<Case> cases = {
      {36, 1},      {1, 1},    {-440, 1},    {32768, 1},
      {440, -0.01}, {440, -1}, {440, 65536}, {440, std::numeric_limits<double>::quiet_NaN()},
  };
  for (const Case& c : cases) {
    const int errors = console.error_count();
    console.play_tone(c.frequency, c.ticks);
    EXPECT_EQ(console.error_count(), errors + 1) << c.frequency << " Hz, " << c.ticks;
    EXPECT_EQ(console.last_error(), kInvalidCall);
  }
  EXPECT_EQ(queued(), Lines{});
  EXPECT_EQ(console.sound_queue().size(), 1);  // what was queued before is untouched
}

TEST_F(SoundTest, ZeroDurationStopsTheSoundAndEmptiesTheQueue) {
  background();
  for (int f : {999, 899, 799})
    console.play_tone(f, 0.3);
  run_for_ms(5);  // the first tone is sounding
  console.play_tone(440, 0);
  EXPECT_TRUE(console.sound_queue().empty());
  EXPECT_EQ(console.queued_note_count(), 0);
  EXPECT_EQ(console.sound_queue().take(100).units, 0u);
  EXPECT_EQ(console.error_count(), 0);
}

TEST_F(SoundTest, ChirpPlaysBackToBackAndReturnsAtOnce) {
  background();
  for (int n = 1; n <= 401; n += 100)
    console.play_tone(1000 - n, 0.3);
  EXPECT_EQ(platform.now_ms(), 0);
  EXPECT_EQ(queued(),
            (Lines{"note 999 7", "note 899 7", "note 799 7", "note 699 7", "note 599 7"}));
  EXPECT_EQ(console.queued_note_count(), 5);
  run_for_ms(static_cast<int64_t>(std::ceil(35 * kUnitMs)) - 2);
  EXPECT_EQ(console.sound_queue().units_left(), 1u);
  run_for_ms(2);
  EXPECT_TRUE(console.sound_queue().empty());
}

TEST_F(SoundTest, ForegroundToneWaitsUntilTheQueueHasPlayed) {
  console.play_tone(440, 10);  // 220 units; the queue was empty, so no wait
  EXPECT_EQ(platform.now_ms(), 0);
  console.play_tone(880, 1);
  EXPECT_GE(platform.now_ms(), 220 * kUnitMs);
  EXPECT_LT(platform.now_ms(), 221 * kUnitMs);
  EXPECT_EQ(queued(), (Lines{"note 440 220", "note 880 22"}));
  EXPECT_EQ(console.sound_queue().size(), 1);
}

// A full queue makes play_tone wait for one entry to finish. The wait captures keys as they
// come but runs no trap handler; the handler runs once the tone is queued.
TEST_F(SoundTest, FullQueueWaitsForRoomWithoutRunningTraps) {
  background();
  size_t lines_when_handler_ran = 0;
  console.bind_key_trap(TrapKey::F1, [&] { lines_when_handler_ran = platform.trace_lines.size(); });
  console.arm_key_trap(TrapKey::F1);
  for (int i = 0; i < SoundQueue::kCapacity; ++i)
    console.play_tone(440, 1);
  platform.press_at(10, KeyEvent{Key::F1});
  platform.press_at(20, KeyEvent{Key::Character, 'a'});

  console.play_tone(880, 1);

  EXPECT_GE(platform.now_ms(), 22 * kUnitMs);  // the first tone had to end
  EXPECT_LT(platform.now_ms(), 23 * kUnitMs);
  EXPECT_EQ(console.sound_queue().size(), SoundQueue::kCapacity);
  const Lines lines = queued();
  ASSERT_EQ(lines.size(), SoundQueue::kCapacity + 1u);
  EXPECT_EQ(lines.back(), "note 880 22");
  EXPECT_EQ(lines_when_handler_ran, SoundQueue::kCapacity + 1u);
  EXPECT_EQ(console.poll_key(), "a");
}

}  // namespace
}  // namespace verdanis::testing
