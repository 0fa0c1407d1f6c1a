// The square-wave synthesiser of the window's audio: unit timing on the timer's clock, joined
// tones, and a queue that empties on time whether or not anything is heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/sound_queue.hpp"
#include "platform/sdl/tone_synth.hpp"
#include "support/audio_analysis.hpp"
#include "support/program_fixture.hpp"

namespace verdanis::platform {
namespace {

using testing::bursts;
using testing::frequency;

constexpr int16_t kAmplitude = 6000;

SoundEntry note(int frequency, uint32_t units) {
  return {SoundEntry::Kind::Note, frequency, units};
}

// Exact sample length of `units` at `rate`, as a real number.
double samples_for(double units, int rate) {
  return units * static_cast<double>(kTimerClocksPerUnit) * rate / kTimerClockHz;
}

// Renders `total` samples in buffers of `buffer` samples, as the audio device would ask.
std::vector<int16_t> render(ToneSynth& synth, ToneFeed& feed, size_t total, size_t buffer,
                            bool muted = false) {
  std::vector<int16_t> out(total);
  for (size_t at = 0; at < total; at += buffer) {
    synth.render(&feed, std::span(out).subspan(at, std::min(buffer, total - at)), muted);
  }
  return out;
}

TEST(ToneSynth, ToneLastsItsUnitsOnTheTimerClockAtAnySampleRate) {
  for (const int rate : {48000, 44100, 22050}) {
    SoundQueue queue;
    queue.push(note(1000, 11));  // the main menu's ENTER tone
    ToneSynth synth(rate, kAmplitude);
    const auto out = render(synth, queue, static_cast<size_t>(rate) / 10, 512);
    const auto found = bursts(out);
    ASSERT_EQ(found.size(), 1u) << rate;
    EXPECT_NEAR(static_cast<double>(found[0].length()), samples_for(11, rate), 1.5) << rate;
    EXPECT_NEAR(frequency(out, found[0].start, found[0].end, rate), 1000.0, 5.0) << rate;
    EXPECT_TRUE(queue.empty());
  }
}

TEST(ToneSynth, ManyShortTonesDoNotDriftFromTheirTotalLength) {
  // 38 tones of 1 unit (123.58 samples each at 48 kHz): rounding each one to whole samples
  // would be off by tens of samples at the end.
  SoundQueue queue;
  for (int i = 0; i < SoundQueue::kCapacity; ++i)
    queue.push(note(i % 2 ? 2000 : 3000, 1));
  ToneSynth synth(48000, kAmplitude);
  const auto out = render(synth, queue, 9000, 512);
  const auto found = bursts(out);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(static_cast<double>(found[0].length()), samples_for(SoundQueue::kCapacity, 48000),
              1.5);
}

TEST(ToneSynth, ChirpTonesFollowEachOtherWithoutGapsAtTheirOwnPitch) {
  SoundQueue queue;
  const int pitches[] = {999, 899, 799, 699, 599};
  for (const int f : pitches)
    queue.push(note(f, 7));
  ToneSynth synth(48000, kAmplitude);
  const auto out = render(synth, queue, 8000, 512);
  // One unbroken burst: no silence between the tones.
  const auto found = bursts(out);
  ASSERT_EQ(found.size(), 1u);
  const size_t start = found[0].start;
  EXPECT_NEAR(static_cast<double>(found[0].length()), samples_for(35, 48000), 1.5);
  for (int k = 0; k < 5; ++k) {
    const auto from = start + static_cast<size_t>(std::ceil(samples_for(7 * k, 48000)));
    const auto to = start + static_cast<size_t>(samples_for(7 * (k + 1), 48000));
    EXPECT_NEAR(frequency(out, from + 30, to - 30, 48000), pitches[k], pitches[k] * 0.01) << k;
  }
}

TEST(ToneSynth, OutputDoesNotDependOnTheDeviceBufferSize) {
  // Tones cut at every buffer boundary must join exactly as if rendered in one piece: phase
  // and unit positions carry over.
  const auto play = [](size_t buffer) {
    SoundQueue queue;
    queue.push(note(440, 150));
    queue.push(note(0, 19));
    queue.push(note(523, 106));
    queue.push(note(523, 7));
    ToneSynth synth(48000, kAmplitude);
    return render(synth, queue, 48000, buffer);
  };
  const auto whole = play(48000);
  EXPECT_EQ(play(512), whole);
  EXPECT_EQ(play(7), whole);
}

TEST(ToneSynth, SilentCasesStillEmptyTheQueueOnTime) {
  struct Case {
    const char* what;
    int frequency;
    bool muted;
  } cases[] = {
      {"muted", 1000, true},
      {"a rest", 0, false},
      {"a pitch above what the sample rate can carry", 32767, false},
  };
  for (const Case& c : cases) {
    SoundQueue heard;
    SoundQueue silent;
    heard.push(note(1000, 11));
    silent.push(note(c.frequency, 11));
    ToneSynth a(48000, kAmplitude);
    ToneSynth b(48000, kAmplitude);
    for (int buffer = 0; buffer < 4; ++buffer) {
      render(a, heard, 512, 512);
      const auto out = render(b, silent, 512, 512, c.muted);
      EXPECT_EQ(silent.size(), heard.size()) << c.what << ", buffer " << buffer;
      for (const int16_t s : out)
        ASSERT_EQ(s, 0) << c.what;
    }
    EXPECT_TRUE(silent.empty()) << c.what;
  }
}

TEST(ToneSynth, ATonePushedAfterSilenceStartsWithTheNextBuffer) {
  SoundQueue queue;
  ToneSynth synth(48000, kAmplitude);
  const auto idle = render(synth, queue, 2048, 512);
  for (const int16_t s : idle)
    ASSERT_EQ(s, 0);
  queue.push(note(400, 2));  // the key click: about 5 ms
  const auto out = render(synth, queue, 1024, 512);
  const auto found = bursts(out);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_LE(found[0].start, 1u);
  EXPECT_NEAR(static_cast<double>(found[0].length()), samples_for(2, 48000), 1.5);
}

// The sound card closes its device after buffers that played nothing of the queue, so every
// buffer that holds any of it says so: the tail of a tone, a rest, a muted tone.
TEST(ToneSynth, SaysWhetherABufferPlayedAnythingOfTheQueue) {
  struct Case {
    const char* what;
    SoundEntry entry;
    bool muted;
    std::vector<bool> played;  // buffer by buffer, 512 samples each
  } cases[] = {
      {"nothing queued", note(0, 0), false, {false, false}},
      // 9 units are 1107 samples: the tail ends early in the third buffer.
      {"a tone over three buffers", note(1000, 9), false, {true, true, true, false}},
      {"a rest", note(0, 9), false, {true, true, true, false}},
      {"a muted tone", note(1000, 9), true, {true, true, true, false}},
  };
  for (const Case& c : cases) {
    SoundQueue queue;
    queue.push(c.entry);
    ToneSynth synth(48000, kAmplitude);
    std::vector<int16_t> out(512);
    std::vector<bool> played;
    for (size_t i = 0; i < c.played.size(); ++i)
      played.push_back(synth.render(&queue, out, c.muted));
    EXPECT_EQ(played, c.played) << c.what;
  }
}

// The program's own tones as it queues them, each with the moment it was queued: the title
// tune from the opening on, the chirp of the main menu and the highlight's move tones.
class ProgramTonesTest : public verdanis::testing::ProgramTest {
 protected:
  struct Queued {
    int64_t ms;
    SoundEntry entry;
  };

  std::vector<Queued> queued() const {
    std::vector<Queued> found;
    for (const std::string& line : platform.trace_lines) {
      double seconds = 0;
      int frequency = 0;
      unsigned units = 0;
      if (std::sscanf(line.c_str(), "%lf sound note %d %u", &seconds, &frequency, &units) == 3) {
        found.push_back({verdanis::testing::ms(seconds), note(frequency, units)});
      } else if (std::sscanf(line.c_str(), "%lf sound gap %u", &seconds, &units) == 2) {
        found.push_back({verdanis::testing::ms(seconds), {SoundEntry::Kind::Gap, 0, units}});
      }
    }
    return found;
  }
};

TEST_F(ProgramTonesTest, NoSampleGoesBeyondTheWaveLevel) {
  platform.set_data_dir(VERDANIS_SOURCE_DIR "/data");
  key_at(13.0, verdanis::testing::Key::Character,
         ' ');  // leaves the title for the main menu and its chirp
  for (const double t : {14.0, 14.5, 15.0, 15.5})
    key_at(t, verdanis::testing::Key::Down);
  key_at(16.0, verdanis::testing::Key::Up);
  run_until(17.0, From::Start);
  const std::vector<Queued> tones = queued();
  const auto has = [&](int frequency) {
    return std::any_of(tones.begin(), tones.end(),
                       [&](const Queued& q) { return q.entry.frequency == frequency; });
  };
  ASSERT_TRUE(has(999) && has(599)) << "the chirp";
  ASSERT_TRUE(has(800)) << "the move tones";
  ASSERT_GT(tones.size(), 40u) << "the title tune";

  for (const int rate : {48000, 44100, 22050}) {
    // Queued at the moments the program queued them, rendered in device-sized buffers.
    SoundQueue queue;
    ToneSynth synth(rate, kAmplitude);
    std::vector<int16_t> out;
    const auto render_until = [&](size_t end) {
      while (out.size() < end) {
        const size_t from = out.size();
        out.resize(std::min(end, from + 512));
        synth.render(&queue, std::span(out).subspan(from), false);
      }
    };
    for (const Queued& q : tones) {
      render_until(static_cast<size_t>(q.ms * rate / 1000));
      while (!queue.push(q.entry))
        render_until(out.size() + 64);
    }
    // The title's tune plays on past the last key.
    for (int second = 0; second < 30 && !queue.empty(); ++second)
      render_until(out.size() + static_cast<size_t>(rate));
    ASSERT_TRUE(queue.empty()) << rate;
    const auto peak = std::max_element(
        out.begin(), out.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_EQ(std::abs(*peak), kAmplitude)
        << rate << " Hz: sample " << peak - out.begin() << " is " << *peak;
  }
}

}  // namespace
}  // namespace verdanis::platform
