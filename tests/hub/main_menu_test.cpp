#include <cstdint>
#include <string>
#include <vector>

#include "hub/main_menu_data.hpp"
#include "support/program_fixture.hpp"

namespace verdanis::testing {
namespace {

constexpr uint8_t kHighlighted = 0x4F;  // 15 on 4
constexpr uint8_t kItem = 0x50;         // 0 on 5
constexpr uint8_t kKeywordLit = 0x31;   // 1 on 3
constexpr uint8_t kPanel = 0x2F;        // 15 on 2

class MainMenuTest : public ProgramTest {
 protected:
  int highlighted_item() const {
    int found = 0;
    for (int item = 1; item <= 4; ++item) {
      if (attribute(13 + item, 9) == kHighlighted) {
        EXPECT_EQ(found, 0) << "two items highlighted";
        found = item;
      } else {
        EXPECT_EQ(attribute(13 + item, 9), kItem) << item;
      }
    }
    return found;
  }
};

TEST_F(MainMenuTest, ScreenLayout) {
  at(1.0, [&] {
    EXPECT_EQ(frame().mode, platform::DisplayMode::Text);
    EXPECT_EQ(frame().border, 3);
    EXPECT_EQ(attribute(1, 1), 0x3F);
    EXPECT_EQ(attribute(25, 80), 0x3F);
    EXPECT_EQ(text(5, 43, 26), "LA GERMINATION DES PLANTES");
    EXPECT_EQ(attribute(4, 35), kPanel);
    EXPECT_EQ(attribute(21, 77), kPanel);
    EXPECT_EQ(text(21, 78, 1), "\xdb");
    EXPECT_EQ(text(4, 78, 1), " ");  // the shadow starts one row down
    EXPECT_EQ(text(22, 36, 43), std::string(43, '\xdf'));
    EXPECT_EQ(text(11, 18, 4), "Menu");
    EXPECT_EQ(attribute(11, 18), 0x5F);
    EXPECT_EQ(text(14, 9, 21), " GERMINATION  EPIGEE ");
    EXPECT_EQ(text(17, 9, 21), " QUITTER -Retour DOS ");
    EXPECT_EQ(text(21, 10, 21), std::string(21, '\xdf'));
    EXPECT_EQ(text(11, 30, 1), "\xdb");
    EXPECT_EQ(text(10, 30, 1), " ");
    EXPECT_EQ(text(20, 37, 40), "sol, on parlera de germination HYPOGEE. ");
    EXPECT_EQ(highlighted_item(), 1);
  });
  EXPECT_EQ(run_until(1.5), -1);
}

TEST_F(MainMenuTest, ArrowsAndCapitalsMoveTheHighlightWithWrapAndKeywordColours) {
  struct Step {
    Key key;
    uint8_t code;
    int item;
  };
  const std::vector<Step> steps = {
      {Key::Up, 0, 4},          {Key::Down, 0, 1},        {Key::Character, 'P', 2},
      {Key::Character, 'p', 2}, {Key::Character, 'h', 2}, {Key::F1, 0, 2},
      {Key::F10, 0, 2},         {Key::Right, 0, 2},       {Key::Down, 0, 3},
      {Key::Down, 0, 4},        {Key::Down, 0, 1},        {Key::Character, 'H', 4},
  };
  double t = 1.0;
  for (const Step& step : steps) {
    key_at(t, step.key, step.code);
    at(t + 0.25, [&, item = step.item] {
      EXPECT_EQ(highlighted_item(), item) << t;
      EXPECT_EQ(attribute(18, 37), item == 1 ? kKeywordLit : kPanel);
      EXPECT_EQ(attribute(20, 68), item == 2 ? kKeywordLit : kPanel);
      EXPECT_EQ(text(18, 36, 8), " EPIGEE ");
      EXPECT_EQ(text(20, 67, 9), " HYPOGEE.");
    });
    t += 0.3;
  }
  EXPECT_EQ(run_until(t), -1);
  int clicks = 0;
  for (const std::string& line : platform.trace_lines)
    clicks += line.ends_with("sound note 800 4");
  EXPECT_EQ(clicks, 7);
}

TEST_F(MainMenuTest, TickerFrames) {
  // Sample the ticker row often enough to see every frame once.
  std::vector<std::string> frames;
  std::vector<uint8_t> colours;
  std::vector<int> shown_at;  // in hundredths of a second
  for (int i = 0; i < 4000; ++i) {
    at(0.01 + i * 0.01, [&, i] {
      const std::string row = text(19, 9, 21);
      const bool blank = row == std::string(21, ' ');
      if ((frames.empty() && !blank) || (!frames.empty() && frames.back() != row)) {
        frames.push_back(row);
        colours.push_back(attribute(19, 29));
        shown_at.push_back(i);
      }
    });
  }
  run_until(41);
  ASSERT_GT(frames.size(), 240u);
  // Running in: 1 to 20 characters ending at column 29, then the window from position 2.
  const auto left_in_window = [](std::string text) {
    text.resize(21, ' ');
    return text;
  };
  struct Frame {
    size_t index;
    std::string text;
    int colour;
  };
  const Frame expected[] = {
      {0, std::string(20, ' ') + "U", 15},
      {1, std::string(19, ' ') + "Ut", 15},
      {19, " Utilisez les touches", 15},
      {20, "tilisez les touches f", 15},
      {21, "ilisez les touches fl", 15},
      // The text's own spelling: "fl\x8ach\x82es", the grave accent first.
      {25,
       "ez les touches fl\x8a"
       "ch\x82",
       15},
      {49, "\x12 pour s\x82lectionner v", 15},
      // The step that shows position 106 first is the last white one.
      {124, left_in_window("n."), 15},
      {125, left_in_window("."), 10},
  };
  for (const Frame& f : expected) {
    EXPECT_EQ(frames[f.index], f.text) << f.index;
    EXPECT_EQ(colours[f.index] & 0x0F, f.colour) << f.index;
  }
  // 23 spaces between the sentence and the notice: its first letter comes into the window
  // four steps after the sentence's last character was alone in it.
  const auto notice = std::find(frames.begin(), frames.end(), std::string(20, ' ') + "V");
  ASSERT_NE(notice, frames.end());
  const int step = shown_at[21] - shown_at[20];
  EXPECT_NEAR(shown_at[static_cast<size_t>(notice - frames.begin())] - shown_at[125], 4 * step, 2);
  // The series line comes after the notice, in light green.
  const auto series = std::find(frames.begin(), frames.end(), "** Ce programme est l");
  ASSERT_NE(series, frames.end());
  EXPECT_EQ(colours[static_cast<size_t>(series - frames.begin())] & 0x0F, 10);
  // The ticker starts again at column 29 after running empty.
  const auto again = std::find(frames.begin() + 30, frames.end(), frames[0]);
  ASSERT_NE(again, frames.end());
  EXPECT_GT(again - frames.begin(), 200);
  ASSERT_LT(again + 22, frames.end());
  EXPECT_TRUE(std::equal(frames.begin(), frames.begin() + 22, again));
}

TEST_F(MainMenuTest, EnterSoundsTheHighToneAndComesBackWithItemOne) {
  key_at(1.0, Key::Down);
  key_at(1.3, Key::Enter);  // the pea lesson
  key_at(1.8, Key::Left);   // its last menu item: back to the main menu
  key_at(2.1, Key::Enter);
  at(2.6, [&] {
    EXPECT_EQ(frame().mode, platform::DisplayMode::Text);
    EXPECT_EQ(highlighted_item(), 1);
    EXPECT_EQ(console.keyboard().trap(TrapKey::F10).state, KeyTrap::State::Off);
    EXPECT_EQ(console.keyboard().trap(TrapKey::F1).state, KeyTrap::State::Off);
  });
  key_at(2.7, Key::F1);  // an ordinary key on the menu: does nothing visible
  at(3.1, [&] { EXPECT_EQ(highlighted_item(), 1); });
  EXPECT_EQ(run_until(3.5), -1);
  int enter_tones = 0;
  for (const std::string& line : platform.trace_lines)
    enter_tones += line.ends_with("sound note 1000 11");
  EXPECT_EQ(enter_tones, 1);
}

TEST_F(MainMenuTest, ThousandsOfRoundTripsKeepTheStackFlat) {
  std::vector<uintptr_t> depths;
  double t = 1.0;
  for (int trip = 0; trip < 3000; ++trip) {
    key_at(t, Key::Escape);
    key_at(t + 0.15, Key::Character, 'N');
    at(t + 0.1, [&] {
      volatile char probe = 0;
      depths.push_back(reinterpret_cast<uintptr_t>(&probe));
    });
    t += 0.3;
  }
  EXPECT_EQ(run_until(t), -1);
  ASSERT_EQ(depths.size(), 3000u);
  const auto [low, high] = std::minmax_element(depths.begin(), depths.end());
  EXPECT_LT(*high - *low, 4096u);
}

}  // namespace
}  // namespace verdanis::testing
