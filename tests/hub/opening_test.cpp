#include <optional>
#include <string>
#include <vector>

#include "hub/opening_data.hpp"
#include "support/graphics_text.hpp"
#include "support/picture_files.hpp"
#include "support/program_fixture.hpp"

namespace verdanis::testing {
namespace {

constexpr int64_t kHourMs = 3600 * 1000;

// Seconds of the first trace line that ends with `event`, or -1.
double first_time(const std::vector<std::string>& lines, const std::string& event) {
  for (const std::string& line : lines) {
    if (line.ends_with(event)) return std::stod(line);
  }
  return -1;
}

// The whole program on a platform of its own, started at a time of day on 31 December 1990.
struct ProgramAt {
  explicit ProgramAt(int64_t start_ms) : platform({1990, 12, 31, start_ms}) {
    add_picture_files(platform);
  }
  platform::HeadlessPlatform platform;
  Console console{platform};
  Program program{console};
};

class OpeningTest : public ProgramTest {
 protected:
  OpeningTest() { add_picture_files(platform); }
};

TEST_F(OpeningTest, LastsAboutTenSecondsOrEndsAtTheTurnAfterAKeyThatTheTitleNeverSees) {
  struct Case {
    const char* what;
    int64_t start_ms;  // time of day at start
    std::optional<Key> key;
    double key_at;
  };
  const std::vector<Case> cases = {
      {"no key", 9 * kHourMs, std::nullopt, 0},
      {"no key, a second before midnight", 24 * kHourMs - 1000, std::nullopt, 0},
      {"no key, deadline past midnight", 24 * kHourMs - 5500, std::nullopt, 0},
      {"space", 9 * kHourMs, Key::Character, 2.05},
      {"F1", 9 * kHourMs, Key::F1, 5.0},
      {"F10, a second before midnight", 24 * kHourMs - 1000, Key::F10, 7.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramAt run(c.start_ms);
    platform::HeadlessPlatform& local = run.platform;
    Program& p = run.program;
    if (c.key) local.press_at(ms(c.key_at), {*c.key, ' '});
    // A turn is 1.3 s of pauses, each a whole number of clock steps: at most 1.45 s.
    const double limit = (c.key ? c.key_at : 10.0) + 1.45;
    std::string series_during, series_after, banner_after;
    local.call_at(ms(1.0), [&] { series_during = graphics_text(*local.frame(), 23, 1, 53); });
    local.call_at(ms(limit + 1.5), [&] {
      series_after = graphics_text(*local.frame(), 23, 1, 53);
      banner_after = graphics_text(*local.frame(), 20, 4, 73);
    });
    local.end_at(ms(limit + 1.6), -1);
    EXPECT_EQ(run_to_exit([&] { start_program(p); }), -1);
    const double ended = first_time(local.trace_lines, "file VERDANIS.DES found");
    // The deadline is read at the start of a clock step, up to a step behind the time of day.
    EXPECT_GE(ended, c.key ? c.key_at : 10.0 - 0.055);
    EXPECT_LE(ended, limit);
    EXPECT_EQ(series_during, opening::kSeriesLine);
    // The screen was cleared for the title, which runs on: the key did not end it.
    EXPECT_EQ(series_after, std::string(53, ' '));
    EXPECT_NE(banner_after.find("VERDANIS"), std::string::npos) << banner_after;
    EXPECT_EQ(first_time(local.trace_lines, "mode text"), -1);
  }
}

// A turn is 26 clock steps (four pauses of 6, one of 2); frame 1 is put at once after the
// deadline is read, so the turns are those whose first step's reading is still below it, and
// the title's picture is read at the step that ends the last one.
TEST_F(OpeningTest, RunsTheTurnsItsStepsGiveFromAnyStartWithFrameOneShownAtOnce) {
  const struct {
    const char* what;
    int64_t start_ms;
    int turns;
    double title_read;  // seconds
  } cases[] = {
      {"09:00:00", 9 * kHourMs, 8, 11.425},
      {"09:00:01", 9 * kHourMs + 1000, 7, 9.986},
      {"a second before midnight", 24 * kHourMs - 1000, 7, 9.953},
      {"5.5 s before midnight", 24 * kHourMs - 5500, 8, 11.378},
  };
  const platform::Frame first_frame = picture_alone(opening::kFrames[0]);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramAt run(c.start_ms);
    platform::HeadlessPlatform& local = run.platform;
    Program& p = run.program;
    const auto first_frame_shown = [&] {
      return same_pixels(*local.frame(), first_frame, 440, 0, 639, 199);
    };
    bool shown_at_start = false;
    local.call_at(0, [&] { shown_at_start = first_frame_shown(); });
    // Frame 1 stays 0.3 s: every 50 ms sees each of its appearances.
    int appearances = 0;
    bool was_shown = false;
    for (int i = 1; i * 0.05 < 11.7; ++i) {
      local.call_at(ms(i * 0.05), [&] {
        const bool shown = first_frame_shown();
        appearances += shown && !was_shown;
        was_shown = shown;
      });
    }
    local.end_at(ms(11.7), -1);
    EXPECT_EQ(run_to_exit([&] { start_program(p); }), -1);
    EXPECT_TRUE(shown_at_start);
    EXPECT_EQ(appearances, c.turns);
    EXPECT_DOUBLE_EQ(first_time(local.trace_lines, "file VERDANIS.DES found"), c.title_read);
  }
}

TEST_F(OpeningTest, BackdropAndFramesOneTwoThreeFourThreeThenTwoFlashing) {
  const platform::Frame backdrop = picture_alone(opening::kBackdrop);
  std::vector<platform::Frame> frames;
  for (const Picture id : opening::kFrames)
    frames.push_back(picture_alone(id));
  // Which frame the corner shows (1 to 4), sampled every 10 ms over three turns.
  struct Shown {
    int frame;
    double from;
  };
  std::vector<Shown> shown;
  bool backdrop_seen = false;
  for (int i = 1; i < 400; ++i) {
    at(i * 0.01, [&, t = i * 0.01] {
      backdrop_seen |= same_pixels(frame(), backdrop, 0, 10, 439, 175);
      int now = 0;
      for (int k = 0; k < 4; ++k) {
        if (same_pixels(frame(), frames[k], 440, 0, 639, 199)) now = k + 1;
      }
      if (shown.empty() || shown.back().frame != now) shown.push_back({now, t});
    });
  }
  run_until(4.0, From::Start);
  EXPECT_TRUE(backdrop_seen);
  // Frame 2 ends a turn without a pause: it shows for at most one clock step, if at all.
  std::vector<int> order;
  for (size_t i = 0; i + 1 < shown.size(); ++i) {
    const double lasted = shown[i + 1].from - shown[i].from;
    const int previous = order.empty() ? 0 : order.back();
    if (shown[i].frame == 0) continue;  // before the first frame
    if (shown[i].frame == 2 && previous == 3) {
      EXPECT_LT(lasted, 0.07) << i;
      continue;
    }
    order.push_back(shown[i].frame);
    EXPECT_NEAR(lasted, shown[i].frame == 3 && previous == 4 ? 0.1 : 0.3, 0.06) << i;
  }
  const std::vector<int> two_turns = {1, 2, 3, 4, 3, 1, 2, 3, 4, 3};
  ASSERT_GE(order.size(), two_turns.size());
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 10), two_turns);
}

TEST_F(OpeningTest, AMissingFrameFailsAtBothOfItsPutsInATurn) {
  // Without keys each box waits 30 s, so the ten seconds are over after the first turn: the
  // frame's load, then its two puts of that turn.
  platform::HeadlessPlatform local;
  add_picture_files(local, {"pois22.des"});
  Console console_here(local);
  Program p(console_here);
  local.end_at(ms(95), -1);
  EXPECT_EQ(run_to_exit([&] { start_program(p); }), -1);
  std::vector<std::string> errors;
  for (const std::string& line : local.trace_lines) {
    if (line.find(" error ") != std::string::npos)
      errors.push_back(line.substr(line.find("error")));
  }
  EXPECT_EQ(errors, (std::vector<std::string>{"error 53", "error 5", "error 5"}));
  EXPECT_GT(first_time(local.trace_lines, "file VERDANIS.DES found"), 90);
}

}  // namespace
}  // namespace verdanis::testing
