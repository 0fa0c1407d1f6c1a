// The sound queue handed to an audio clock ahead of time: tones on the timer's unit clock,
// joined pitches, runs that never overlap, and a queue that empties at the pace it is heard
// even when the program's thread wakes late; handed over whole as it is queued, with the same
// count of notes still to start at every look.
#include "platform/web/tone_schedule.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "console/sound_queue.hpp"

namespace verdanis::platform {
namespace {

constexpr double kAhead = 0.04;
constexpr double kWhole = std::numeric_limits<double>::infinity();
constexpr int kHighest = 24000;  // a 48 kHz output

SoundEntry note(int frequency, uint32_t units) {
  return {SoundEntry::Kind::Note, frequency, units};
}
SoundEntry gap(uint32_t units) {
  return {SoundEntry::Kind::Gap, 0, units};
}

// A change expected at `units` sound units after `origin` seconds.
struct Expected {
  ToneChange::Kind kind;
  int frequency;
  double units;
};
constexpr auto Start = ToneChange::Kind::Start;
constexpr auto Stop = ToneChange::Kind::Stop;

void expect_changes(const std::vector<ToneChange>& got, const std::vector<Expected>& want,
                    double origin = 0.0) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].kind, want[i].kind) << i;
    if (want[i].kind == Start) {
      EXPECT_EQ(got[i].frequency, want[i].frequency) << i;
    }
    EXPECT_NEAR(got[i].at, origin + want[i].units * kUnitSeconds, 1e-9) << i;
  }
}

// The changes as they finally hold: a Stop followed by another for the same tone was moved on.
std::vector<ToneChange> final_changes(const std::vector<ToneChange>& changes) {
  std::vector<ToneChange> out;
  for (const ToneChange& c : changes) {
    if (c.kind == Stop && !out.empty() && out.back().kind == Stop) out.pop_back();
    out.push_back(c);
  }
  return out;
}

// Pumps every `step` seconds from `from` until the queue is empty and the run has ended.
std::vector<ToneChange> play_out(ToneSchedule& s, SoundQueue& q, double from, double step) {
  std::vector<ToneChange> out;
  for (double now = from; (!q.empty() || s.running()) && now < from + 600; now += step) {
    s.pump(q, now, out);
  }
  return out;
}

TEST(ToneSchedule, PlaysTheQueueOnTheTimersUnitClock) {
  const struct {
    const char* what;
    std::vector<SoundEntry> queued;
    std::vector<Expected> changes;
  } cases[] = {
      {"one tone", {note(1000, 11)}, {{Start, 1000, 0}, {Stop, 0, 11}}},
      {"joined pitches are one tone",
       {note(440, 5), note(440, 300)},
       {{Start, 440, 0}, {Stop, 0, 305}}},
      {"a new pitch starts where the last one stops",
       {note(440, 5), note(880, 7)},
       {{Start, 440, 0}, {Stop, 0, 5}, {Start, 880, 5}, {Stop, 0, 12}}},
      {"rests, gaps and pitches too high to play are silent, and keep their time",
       {note(440, 5), gap(3), note(0, 2), note(30000, 4), note(440, 6)},
       {{Start, 440, 0}, {Stop, 0, 5}, {Start, 440, 14}, {Stop, 0, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SoundQueue queue;
    for (const SoundEntry& e : c.queued)
      queue.push(e);
    ToneSchedule schedule(kAhead, kAhead, kHighest);
    expect_changes(final_changes(play_out(schedule, queue, 7.0, 0.02)), c.changes, 7.0);
  }
}

TEST(ToneSchedule, TakesAnEntryWholeWhenItStartsSoonAndTheNextOnlyWhenThatOneDoes) {
  SoundQueue queue;
  queue.push(note(440, 1000));  // about 2.6 s
  queue.push(note(880, 10));
  ToneSchedule schedule(kAhead, kAhead, kHighest);
  std::vector<ToneChange> out;
  const double second_starts = 1000 * kUnitSeconds;
  for (int step = 0; step <= 150; ++step) {  // a pump every 20 ms for 3 s, always in time
    const double now = step * 0.02;
    schedule.pump(queue, now, out);
    const bool second_taken = now + kAhead > second_starts;
    // The first note went whole at once; the second waits until it starts within the
    // look-ahead, so it counts as still to start until then.
    EXPECT_EQ(queue.waiting_notes(), second_taken ? 0 : 1) << now;
    EXPECT_EQ(queue.units_left(), second_taken ? 0u : 10u) << now;
    if (!second_taken) {
      EXPECT_NEAR(schedule.take_at(), second_starts - kAhead, 1e-9) << now;
    }
  }
  // Each note is handed over once, with its own end.
  expect_changes(out, {{Start, 440, 0}, {Stop, 0, 1000}, {Start, 880, 1000}, {Stop, 0, 1010}});
}

TEST(ToneSchedule, ANewRunWaitsForTheLastOneToBeHeard) {
  SoundQueue queue;
  queue.push(note(440, 5));
  ToneSchedule schedule(kAhead, kAhead, kHighest);
  std::vector<ToneChange> out;
  schedule.pump(queue, 1.0, out);
  EXPECT_TRUE(queue.empty());
  EXPECT_FALSE(schedule.running());
  // Queued while the first is still to be heard (the queue emptied ahead of the sound).
  queue.push(note(880, 5));
  schedule.pump(queue, 1.001, out);
  expect_changes(final_changes(out),
                 {{Start, 440, 0}, {Stop, 0, 5}, {Start, 880, 5}, {Stop, 0, 10}}, 1.0);
  // Queued after that: from the moment it comes.
  queue.push(note(660, 2));
  schedule.pump(queue, 2.0, out);
  EXPECT_NEAR(final_changes(out).at(4).at, 2.0, 1e-12);
}

TEST(ToneSchedule, AfterALateWakeTheTimeMissedIsTakenUnheard) {
  SoundQueue queue;
  queue.push(note(440, 20));   // ends at about 0.05 s
  queue.push(note(880, 400));  // then about 1 s
  queue.push(note(660, 100));
  ToneSchedule schedule(kAhead, kAhead, kHighest);
  std::vector<ToneChange> out;
  schedule.pump(queue, 0.0, out);
  schedule.pump(queue, 0.6, out);  // the thread slept through the change of pitch
  const std::vector<ToneChange> changes = final_changes(out);
  ASSERT_EQ(changes.size(), 4u);
  // The first tone ended where it was due to: nothing was needed to stop it.
  EXPECT_EQ(changes[1].kind, Stop);
  EXPECT_NEAR(changes[1].at, 20 * kUnitSeconds, 1e-9);
  EXPECT_EQ(changes[2].kind, Start);
  EXPECT_EQ(changes[2].frequency, 880);
  EXPECT_NEAR(changes[2].at, 0.6, 1e-12);                // heard from now on, not in the past
  EXPECT_NEAR(changes[3].at, 420 * kUnitSeconds, 1e-9);  // and still ends on time
  // The queue kept its timing: the note that started while the thread slept has gone, the
  // next one, still to come, stays.
  EXPECT_EQ(queue.units_left(), 100u);
  EXPECT_EQ(queue.waiting_notes(), 1);
  // A whole tone missed is never started.
  schedule.pump(queue, 5.0, out);
  for (const ToneChange& c : out)
    EXPECT_NE(c.frequency, 660);
}

TEST(ToneSchedule, ANoteOfTheSamePitchJoinsTheToneInTimeAndStartsItAgainAfterALateWake) {
  for (const double second_pump : {0.03, 0.2}) {
    SCOPED_TRACE(second_pump);
    SoundQueue queue;
    queue.push(note(440, 20));  // ends at about 0.05 s, beyond the first pump's look-ahead
    queue.push(note(440, 1000));
    ToneSchedule schedule(kAhead, kAhead, kHighest);
    std::vector<ToneChange> out;
    schedule.pump(queue, 0.0, out);
    schedule.pump(queue, second_pump, out);
    const std::vector<ToneChange> changes = final_changes(out);
    if (second_pump < 20 * kUnitSeconds) {
      // In time: carried on, one tone to the end of both.
      expect_changes(changes, {{Start, 440, 0}, {Stop, 0, 1020}});
    } else {
      // Too late: the tone has stopped, it starts again from now.
      ASSERT_EQ(changes.size(), 4u);
      EXPECT_EQ(changes[2].kind, Start);
      EXPECT_NEAR(changes[2].at, second_pump, 1e-12);
      EXPECT_NEAR(changes[3].at, 1020 * kUnitSeconds, 1e-9);
    }
  }
}

// The title's tune, sixteen legato notes (units), and a few more shapes: a gap, a rest, a pitch
// carried on.
std::vector<SoundEntry> title_tune() {
  std::vector<SoundEntry> tune;
  for (const int f : {440, 330, 262, 294, 349, 330, 294, 440})
    tune.push_back(note(f, 150));
  for (const int f : {262, 330, 392, 330, 494, 440})
    tune.push_back(note(f, 106));
  tune.push_back(note(440, 160));
  tune.push_back(note(392, 160));
  return tune;
}

TEST(ToneSchedule, HandedOverWholeTheQueueCountsDownAsWhenHandedOverAsItIsTaken) {
  std::vector<SoundEntry> queued = title_tune();
  queued.insert(queued.begin() + 3, gap(20));
  queued.insert(queued.begin() + 6, note(0, 30));
  queued.push_back(note(392, 50));
  // Pumps in time, at a banner's frames, and late ones.
  const struct {
    const char* what;
    std::vector<double> steps;  // seconds between pumps, round and round
  } cases[] = {
      {"every 20 ms", {0.02}},
      {"every 110 ms", {0.11}},
      {"late now and then", {0.013, 0.29, 0.004, 0.7, 0.05}},
  };
  for (const auto& c : cases) {
    for (const double hand_ahead : {1.0, kWhole}) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(hand_ahead);
      SoundQueue as_taken;
      SoundQueue whole;
      for (const SoundEntry& e : queued) {
        as_taken.push(e);
        whole.push(e);
      }
      ToneSchedule taken_pace(kAhead, kAhead, kHighest);
      ToneSchedule ahead(kAhead, hand_ahead, kHighest);
      std::vector<ToneChange> out_taken;
      std::vector<ToneChange> out;
      double now = 3.0;
      for (size_t i = 0; !as_taken.empty() || taken_pace.running(); ++i) {
        taken_pace.pump(as_taken, now, out_taken);
        ahead.pump(whole, now, out);
        EXPECT_EQ(whole.waiting_notes(), as_taken.waiting_notes()) << now;
        EXPECT_EQ(whole.units_left(), as_taken.units_left()) << now;
        EXPECT_EQ(ahead.take_at(), taken_pace.take_at()) << now;
        const double next = now + c.steps[i % c.steps.size()];
        if (hand_ahead == kWhole) {
          EXPECT_EQ(ahead.hand_at(), kWhole) << now;  // never woken for the sound
        } else {
          // Pumped this often, what was handed over never runs out.
          EXPECT_GT(ahead.hand_at(), next) << now;
        }
        now = next;
        ASSERT_LT(now, 60.0);
      }
      EXPECT_FALSE(ahead.running());
      // Whatever the pumps, every tone as queued, from the first pump on.
      std::vector<Expected> tones;
      double at = 0;
      for (size_t i = 0; i < queued.size(); ++i) {
        const SoundEntry& e = queued[i];
        const bool carried = i > 0 && e.frequency == queued[i - 1].frequency &&
                             e.kind == SoundEntry::Kind::Note &&
                             queued[i - 1].kind == SoundEntry::Kind::Note && e.frequency > 0;
        if (carried) {
          tones.back().units = at + e.units;
        } else if (e.kind == SoundEntry::Kind::Note && e.frequency > 0) {
          tones.push_back({Start, e.frequency, at});
          tones.push_back({Stop, 0, at + e.units});
        }
        at += e.units;
      }
      expect_changes(final_changes(out), tones, 3.0);
    }
  }
}

TEST(ToneSchedule, NotesQueuedWhileTheTuneIsHeardGoOnFromWhereItEnds) {
  // The title queues its tune again once none of its notes is still to start.
  SoundQueue queue;
  const std::vector<SoundEntry> tune = title_tune();
  for (const SoundEntry& e : tune)
    queue.push(e);
  ToneSchedule schedule(kAhead, kWhole, kHighest);
  std::vector<ToneChange> out;
  double now = 0.0;
  int rounds = 1;
  for (; rounds < 3 || !queue.empty(); now += 0.11) {
    schedule.pump(queue, now, out);
    if (queue.waiting_notes() == 0 && rounds < 3) {
      for (const SoundEntry& e : tune)
        queue.push(e);
      ++rounds;
      schedule.pump(queue, now, out);  // as when the notes are queued
    }
    ASSERT_LT(now, 60.0);
  }
  uint32_t round_units = 0;
  for (const SoundEntry& e : tune)
    round_units += e.units;
  // Fifteen tones a round: the last A but one is carried on by the next note.
  constexpr size_t kChangesPerRound = 2 * 15;
  const std::vector<ToneChange> changes = final_changes(out);
  ASSERT_EQ(changes.size(), 3 * kChangesPerRound);
  for (int round = 1; round < 3; ++round) {
    const ToneChange& first = changes[static_cast<size_t>(round) * kChangesPerRound];
    EXPECT_EQ(first.kind, Start);
    EXPECT_EQ(first.frequency, 440);
    EXPECT_NEAR(first.at, round * round_units * kUnitSeconds, 1e-9) << round;
  }
}

TEST(ToneSchedule, AQueueEmptiedAtOnceSilencesWhatWasHandedOver) {
  for (const double hand_ahead : {kAhead, kWhole}) {
    SCOPED_TRACE(hand_ahead);
    SoundQueue queue;
    queue.push(note(440, 1000));  // about 2.6 s
    queue.push(note(880, 1000));
    ToneSchedule schedule(kAhead, hand_ahead, kHighest);
    std::vector<ToneChange> out;
    schedule.pump(queue, 1.0, out);
    schedule.pump(queue, 1.5, out);
    queue.clear();
    out.clear();
    schedule.pump(queue, 1.6, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, ToneChange::Kind::Silence);
    EXPECT_NEAR(out[0].at, 1.6, 1e-12);
    EXPECT_FALSE(schedule.running());
    // What comes next is heard from now, not after what was dropped.
    queue.push(note(660, 10));
    schedule.pump(queue, 1.7, out);
    expect_changes(std::vector<ToneChange>(out.begin() + 1, out.end()),
                   {{Start, 660, 0}, {Stop, 0, 10}}, 1.7);
  }
}

}  // namespace
}  // namespace verdanis::platform
