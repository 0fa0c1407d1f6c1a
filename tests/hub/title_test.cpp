#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hub/title.hpp"
#include "support/graphics_text.hpp"
#include "support/picture_files.hpp"
#include "support/program_fixture.hpp"

namespace verdanis::testing {
namespace {

// Virtual times at which the title tune was queued from its start (its first note, A of 150
// units, is queued with the fifteen others at the same moment).
std::vector<double> tune_starts(const std::vector<std::string>& lines) {
  std::set<double> starts;
  for (const std::string& line : lines) {
    if (line.ends_with("sound note 440 150")) starts.insert(std::stod(line));
  }
  return {starts.begin(), starts.end()};
}

class TitleTest : public ProgramTest {
 protected:
  TitleTest() { add_picture_files(platform); }

  // Runs the title alone from virtual time 0; the time at which it returned, or -1.
  double run_title_until(double seconds) {
    double returned = -1;
    run_screen(seconds, [&] {
      run_title(program);
      returned = static_cast<double>(platform.now_ms()) / 1000.0;
    });
    return returned;
  }
};

TEST_F(TitleTest, PictureWindowAndABannerThatRunsInThroughAndAgain) {
  std::vector<std::string> frames;  // the banner row, columns 4 to 76, at each change
  for (int i = 1; i < 3500; ++i) {
    at(i * 0.02, [&] {
      const std::string row = graphics_text(frame(), 20, 4, 73);
      if (frames.empty() || frames.back() != row) frames.push_back(row);
    });
  }
  at(1.0, [&] {
    EXPECT_TRUE(same_pixels(frame(), picture_alone(Picture::title), 0, 0, 639, 149));
    // The window: a black strip with a white frame one pixel outside it.
    const struct {
      int x, y, white;
    } points[] = {{22, 150, 1}, {609, 161, 1}, {22, 161, 1}, {609, 150, 1},
                  {23, 151, 0}, {608, 160, 0}, {21, 155, 0}};
    for (const auto& [x, y, white] : points)
      EXPECT_EQ(frame().pixel(x, y), white) << x << "," << y;
  });
  EXPECT_EQ(run_title_until(70), -1);

  const std::string& banner = program.banner_text;
  ASSERT_EQ(banner.size(), 243u);
  EXPECT_EQ(banner.substr(106 + 93, 22), "- Pressez une touche -");
  ASSERT_GE(frames.size(), 2u * 293u);
  EXPECT_EQ(frames[0], std::string(71, ' ') + "VE");  // columns 75-76
  EXPECT_EQ(frames[1], std::string(70, ' ') + "VER");
  EXPECT_EQ(frames[71], banner.substr(0, 73));  // the 72nd fills columns 4-76
  EXPECT_EQ(frames[72], banner.substr(1, 73));
  EXPECT_EQ(frames[200], banner.substr(129, 73));
  EXPECT_EQ(frames[292], std::string(73, ' '));  // run empty at the end of the cycle
  for (int i = 0; i < 293; ++i)
    EXPECT_EQ(frames[293 + i], frames[i]) << i;  // the next cycle is the same
}

TEST_F(TitleTest, TheTuneRestartsWhenItsLastNoteStartsAndF1MutesOrUnmutesIt) {
  // The tune lasts 2156 units (5.55 s) and its last note starts when 1996 units have passed
  // since it began to sound; the frame check after that (within one frame) queues it again, to
  // sound right after the last note.
  const double tune_seconds = 2156 * platform::kUnitSeconds;
  const double last_note_seconds = 1997 * platform::kUnitSeconds;  // taken up after one unit
  constexpr double kAgain = -1;  // queued when the last note of the previous one starts
  struct Case {
    const char* what;
    std::vector<double> f1_presses;
    std::vector<double> starts;  // each at a time (or within one frame after it), or kAgain
  };
  const std::vector<Case> cases = {
      {"unmuted", {}, {0, kAgain, kAgain}},
      {"muted during the first tune", {1.0}, {0}},
      {"muted, then unmuted", {1.0, 12.0}, {0, 12.0, kAgain}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::HeadlessPlatform local;
    add_picture_files(local);
    Console console_here(local);
    Program p(console_here);
    for (const double t : c.f1_presses)
      local.press_at(ms(t), {Key::F1, 0});
    local.end_at(ms(16.0 + (c.f1_presses.size() == 2 ? 2 : 0)), -1);
    bool returned = false;
    run_to_exit([&] {
      prepare_program(p);
      run_title(p);
      returned = true;
    });
    EXPECT_FALSE(returned);  // F1 does not end the title
    const std::vector<double> starts = tune_starts(local.trace_lines);
    ASSERT_EQ(starts.size(), c.starts.size());
    double sounding = 0;  // when the previous tune began to sound
    for (size_t i = 0; i < starts.size(); ++i) {
      const double from = c.starts[i] == kAgain ? sounding + last_note_seconds : c.starts[i];
      EXPECT_GE(starts[i], from) << i;
      EXPECT_LE(starts[i], from + 0.13) << i;
      sounding = i == 0 ? starts[i] : std::max(starts[i], sounding + tune_seconds);
    }
    EXPECT_EQ(p.tune_muted, c.f1_presses.size() % 2 == 1 ? -1 : 0);
  }
}

TEST_F(TitleTest, AnyKeyButF1EndsItAndKeysTypedBeforeItDoNot) {
  struct Case {
    Key key;
    uint8_t code;
  };
  for (const Case& c : {Case{Key::Character, ' '}, Case{Key::Enter, 0}, Case{Key::Escape, 0},
                        Case{Key::F10, 0}, Case{Key::Character, 'a'}, Case{Key::Down, 0}}) {
    platform::HeadlessPlatform local;
    add_picture_files(local);
    Console console_here(local);
    Program p(console_here);
    // Keys typed before the title begins (during the opening) are dropped.
    local.press_at(0, {Key::Character, 'q'});
    local.press_at(0, {Key::Enter, 0});
    local.press_at(ms(3.0), {c.key, c.code});
    local.end_at(ms(10), -1);
    double returned = -1;
    run_to_exit([&] {
      prepare_program(p);
      run_title(p);
      returned = static_cast<double>(local.now_ms()) / 1000.0;
    });
    EXPECT_GT(returned, 3.0) << static_cast<int>(c.key);
    EXPECT_LT(returned, 3.2) << static_cast<int>(c.key);
  }
}

// The program's start: the opening (a key ends it), the title (not ended by that key), and
// the main menu once a key is pressed on the title.
TEST_F(TitleTest, TheStartRunsTheOpeningThenTheTitleThenTheMainMenu) {
  const auto first = [&](const std::string& event) {
    for (const std::string& line : platform.trace_lines)
      if (line.ends_with(event)) return std::stod(line);
    return -1.0;
  };
  key_at(2.0, Key::Character, ' ');
  bool title_shown = false;
  at(6.0,
     [&] { title_shown = same_pixels(frame(), picture_alone(Picture::title), 0, 0, 639, 149); });
  key_at(8.0, Key::Enter);
  EXPECT_EQ(run_until(9.0, From::Start), -1);
  EXPECT_TRUE(title_shown);
  const double opening = first("file phytover.DES found");
  const double title = first("file VERDANIS.DES found");
  const double menu = first("mode text");
  EXPECT_EQ(opening, 0);
  EXPECT_GT(title, 2.0);
  EXPECT_LT(title, 3.5);
  EXPECT_GT(menu, 8.0);
  EXPECT_EQ(text(11, 18, 4), "Menu");
}

}  // namespace
}  // namespace verdanis::testing
