// The glossary browser and the key-help box, on a graphics screen in memory over a busy
// background, driven by keys at virtual times.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "glossary/glossary.hpp"
#include "glossary/glossary_entries.hpp"
#include "glossary/glossary_screen.hpp"
#include "platform/cp437.hpp"
#include "support/console_fixture.hpp"

namespace verdanis::testing {
namespace {

const std::array<std::string, 3> kLessonHelp = {"Aide:       ", " Pressez la ", " touche [F1]"};
const std::array<std::string, 3> kBrowserHelp = {"touche [ESC]", "pour quitter", "dictionnaire"};

class GlossaryTest : public ConsoleTest {
 protected:
  Program program{console};

  void SetUp() override {
    platform.end_at(600000);  // a browser that never closes ends the test
    program.buffers = std::make_unique<ImageBuffers>();
    console.set_mode(GraphicsMode);
    // A busy background: every pixel of the two rectangles and the help lines matters.
    uint32_t seed = 12345;
    for (uint8_t& p : console.screen().frame.pixels) {
      seed = seed * 1103515245u + 12345u;
      p = (seed >> 16) & 1;
    }
    for (int k = 0; k < 3; ++k)
      console.write_at(21 + k, 27, kLessonHelp[k]);
  }

  const platform::Frame& frame() const { return console.screen().frame; }
  int bar_entry() const { return glossary_bar_entry(frame()); }
  std::array<std::string, 4> definition() const { return glossary_definition(frame()); }
  std::string text_at(int row, int column, int length, Video video = Video::Normal) const {
    return shown_text(frame(), row, column, length, video);
  }
  // Pixels of the definition box around its text that are not as they should be: white inside,
  // a black frame. The box's top line is also the list panel's bottom line: as the browser
  // opens, the panel's inversion takes it along before the box's own turns it back, so there
  // it stays white under the panel until the first key redraws the box.
  enum class TopUnderPanel { White, Black };
  int box_margin_faults(TopUnderPanel top) const {
    int faults = 0;
    for (int y = 140; y <= 180; ++y) {
      for (int x = 312; x <= 631; ++x) {
        if (x >= 320 && x <= 623 && y >= 144 && y <= 175) continue;  // the text cells
        const bool top_black = x < 529 || top == TopUnderPanel::Black;
        const bool edge = y == 140 ? top_black : x == 312 || x == 631 || y == 180;
        faults += frame().pixel(x, y) != (edge ? 0 : 1);
      }
    }
    return faults;
  }
  int clicks() const {
    int n = 0;
    for (const std::string& line : platform.trace_lines)
      n += line.find("sound note 400 ") != std::string::npos;
    return n;
  }
  // Presses the keys from 1 s after now, 0.5 s apart, runs `check(i)` 0.25 s after key i, and opens
  // the browser. True when it closed before the end of the test's time.
  bool browse(const std::vector<KeyEvent>& keys, const std::function<void(size_t)>& check = {}) {
    const int64_t start = platform.now_ms() + 1000;
    for (size_t i = 0; i < keys.size(); ++i) {
      const int64_t at = start + 500 * static_cast<int64_t>(i);
      platform.press_at(at, keys[i]);
      if (check) platform.call_at(at + 250, [check, i] { check(i); });
    }
    try {
      run_glossary(program);
    } catch (const platform::Shutdown&) {
      return false;
    }
    return true;
  }
};

const KeyEvent kDown{Key::Down}, kUp{Key::Up}, kLeft{Key::Left}, kRight{Key::Right},
    kEnter{Key::Enter}, kEsc{Key::Escape}, kF1{Key::F1};
KeyEvent typed(char c) {
  return {Key::Character, static_cast<uint8_t>(c)};
}

TEST_F(GlossaryTest, EveryTermShowsItsLabelInTheListAndItsDefinitionInTheBox) {
  ASSERT_EQ(glossary_entries.size(), kTerms.size());
  for (size_t n = 0; n < kTerms.size(); ++n) {
    EXPECT_EQ(platform::cp437_to_utf8(glossary_entries[n].label), kTerms[n].label);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(platform::cp437_to_utf8(glossary_entries[n].lines[k]), kTerms[n].lines[k]);
  }
  std::vector<KeyEvent> keys(14, kDown);
  keys.push_back(kEsc);
  std::vector<int> shown;
  platform.call_at(500, [&] {
    EXPECT_EQ(text_at(2, 68, 12, Video::Inverted), "DICTIONNAIRE");
    shown.push_back(bar_entry());
    EXPECT_EQ(definition(), kTerms[0].lines);
    EXPECT_EQ(box_margin_faults(TopUnderPanel::White), 0);
  });
  EXPECT_TRUE(browse(keys, [&](size_t i) {
    if (i == 14) return;
    shown.push_back(bar_entry());
    EXPECT_EQ(definition(), kTerms[i + 1].lines) << kTerms[i + 1].label;
    EXPECT_EQ(box_margin_faults(TopUnderPanel::Black), 0) << kTerms[i + 1].label;
  }));
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(GlossaryTest, KeysMoveTheBarWithWrapRedrawOrAreDropped) {
  struct Case {
    KeyEvent key;
    bool with_previous;  // pressed at the same instant as the key before it
    int entry;           // on the bar afterwards
  };
  const std::vector<Case> cases = {
      {kUp, false, 15},       {kDown, false, 1},      {kLeft, false, 15},
      {kRight, false, 1},     {typed('P'), false, 2}, {typed('M'), false, 3},
      {typed('H'), false, 2}, {typed('K'), false, 1}, {typed('K'), false, 15},
      {typed('P'), false, 1}, {typed('p'), false, 1}, {typed('h'), false, 1},
      {typed('m'), false, 1}, {typed('k'), false, 1}, {kDown, false, 2},
      {kEnter, false, 2},     {kF1, false, 2},        {typed('x'), false, 2},
      {kDown, false, 3},      {kDown, true, 3},       {kUp, true, 3},
      {kDown, false, 4},
  };
  int f1_runs = 0;
  console.bind_key_trap(TrapKey::F1, [&] { ++f1_runs; });
  console.arm_key_trap(TrapKey::F1);
  int64_t at = 1000;
  std::vector<int> expected, shown;
  for (const Case& c : cases) {
    if (!c.with_previous) {
      at += 500;
      expected.push_back(c.entry);
      platform.call_at(at + 250, [&] {
        const int entry = bar_entry();
        shown.push_back(entry);
        if (entry > 0) {
          EXPECT_EQ(definition(), kTerms[entry - 1].lines);
        }
      });
    }
    platform.press_at(at, c.key);
  }
  platform.press_at(at + 500, kEsc);
  run_glossary(program);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(clicks(), static_cast<int>(expected.size()) + 1);  // the dropped keys do not click
  EXPECT_EQ(f1_runs, 0);  // F1 was an ordinary key while the browser was open
  EXPECT_EQ(console.keyboard().trap(TrapKey::F1).state, KeyTrap::State::Armed);
  platform.press(kF1);
  console.service_key_traps();
  EXPECT_EQ(f1_runs, 1);  // and the trap runs its own handler again after closing
}

TEST_F(GlossaryTest, EscClosesFromAnyTermAndEnterOnlyOnTigelle) {
  struct Case {
    std::vector<KeyEvent> keys;  // the last one closes the browser
  };
  const std::vector<Case> cases = {
      {{kEsc}},
      {{kUp, kEnter}},
      {{kDown, kDown, kDown, kDown, kDown, kEsc}},
      {{kUp, kEsc}},
      {{kDown, kEnter, kUp, kUp, kEnter}},
  };
  for (const Case& c : cases) {
    const int before = clicks();
    const int64_t start = platform.now_ms();
    std::vector<KeyEvent> keys = c.keys;
    keys.push_back(typed('z'));  // must still be queued when the browser has closed
    for (size_t i = 0; i < keys.size(); ++i)
      platform.press_at(start + 500 * static_cast<int64_t>(i + 1), keys[i]);
    run_glossary(program);
    EXPECT_EQ(clicks() - before, static_cast<int>(c.keys.size()));  // the last key clicked
    EXPECT_EQ(platform.now_ms(), start + 500 * static_cast<int64_t>(c.keys.size()));
    console.wait_key_or_timeout(0);
    EXPECT_EQ(console.poll_key(), "z");
  }
}

TEST_F(GlossaryTest, EveryOpeningStartsOnCoiffe) {
  EXPECT_TRUE(browse({kDown, kDown, kDown, kEsc}));
  std::vector<int> shown;
  platform.call_at(platform.now_ms() + 300, [&] {
    shown.push_back(bar_entry());
    EXPECT_EQ(definition(), kTerms[0].lines);
  });
  platform.press_at(platform.now_ms() + 600, kEsc);
  run_glossary(program);
  EXPECT_EQ(shown, std::vector<int>{1});
}

TEST_F(GlossaryTest, ClosingPutsBackEveryPixelAndTheLessonHelpLines) {
  for (const int origin : {0, 1}) {
    program.glossary_origin = origin;
    const platform::Frame before = frame();
    std::vector<std::string> help_while_open;
    EXPECT_TRUE(browse({kDown, kEnter, kUp, kUp, typed('x'), kDown, kEsc}, [&](size_t i) {
      if (i == 0) {
        for (int k = 0; k < 3; ++k)
          help_while_open.push_back(text_at(21 + k, 27, 12));
      }
    }));
    const std::vector<std::string> expected_help =
        origin == 0 ? std::vector<std::string>(kBrowserHelp.begin(), kBrowserHelp.end())
                    : std::vector<std::string>(kLessonHelp.begin(), kLessonHelp.end());
    EXPECT_EQ(help_while_open, expected_help) << "origin " << origin;
    // The background written by the fixture holds the lesson's help lines, so after a lesson
    // opening the screen is the same again, and after a plant-page opening it was never touched.
    EXPECT_TRUE(frame().pixels == before.pixels) << "origin " << origin;
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(text_at(21 + k, 27, 12), kLessonHelp[k]);
  }
}

TEST_F(GlossaryTest, ClosingRewritesTheLessonHelpLinesOverWhateverStoodThere) {
  console.write_at(21, 27, "############");
  program.glossary_origin = 0;
  EXPECT_TRUE(browse({kEsc}));
  EXPECT_EQ(text_at(21, 27, 12), kLessonHelp[0]);
  console.write_at(21, 27, "############");
  program.glossary_origin = 1;
  EXPECT_TRUE(browse({kEsc}));
  EXPECT_EQ(text_at(21, 27, 12), "############");
}

TEST_F(GlossaryTest, KeyHelpBoxShowsTheKeysAndRestoresItsRectangleWithF1LeftOff) {
  console.bind_key_trap(TrapKey::F1, [&] { show_key_help(program); });
  console.arm_key_trap(TrapKey::F1);
  const platform::Frame before = frame();
  platform.press_at(1000, kF1);
  platform.call_at(1500, [&] {
    EXPECT_EQ(text_at(19, 42, 29), "← → pour déplacer le curseur.");
    EXPECT_EQ(text_at(20, 42, 21), "⌐►  pour l'affichage.");
    EXPECT_EQ(text_at(21, 42, 35), "[esc] pour quitter le dictionnaire.");
    EXPECT_EQ(text_at(22, 42, 35), "-------- Pressez une touche -------");
    EXPECT_EQ(frame().pixel(312, 140) + frame().pixel(631, 180) + frame().pixel(313, 141), 2);
  });
  platform.press_at(2000, typed('x'));
  platform.call_at(2500, [&] {
    EXPECT_TRUE(frame().pixels == before.pixels);
    EXPECT_EQ(console.keyboard().trap(TrapKey::F1).state, KeyTrap::State::Off);
  });
  platform.press_at(3000, kF1);
  platform.press_at(3500, typed('q'));
  // A lesson's key loop, standing in for the menu: what it reads after the box.
  std::vector<KeyText> read;
  while (read.empty() || read.back() != "q") {
    const KeyText key = console.poll_key();
    if (!key.empty()) read.push_back(key);
  }
  EXPECT_EQ(read, (std::vector<KeyText>{"x", KeyText("\0;", 2), "q"}));
}

// A drawing whose steps go on from where the previous one left the pen, interrupted by the
// browser or the key-help box at each dispatch point between its steps.
TEST_F(GlossaryTest, AnOverlayBetweenTwoRelativeStepsLeavesTheDrawingUnchanged) {
  const std::vector<std::function<void(Console&)>> steps = {
      [](Console& c) { c.plot(323, 82, 1); },
      [](Console& c) { c.run_figure("R5"); },
      [](Console& c) { c.draw_line(418, 30, 404, 27); },
      [](Console& c) { c.run_figure("S4C1M-13,-3M-13,-5M-7,-1L12M-8,-2M-19,-3"); },
      [](Console& c) { c.write_at(10, 15, "Collet  _ _", false); },
      [](Console& c) { c.write_text(" _ _", true); },
  };
  struct Overlay {
    std::string name;
    std::function<void()> handler;
    KeyEvent closing_key;
  };
  const std::vector<Overlay> overlays = {
      {"browser", [&] { run_glossary(program); }, kEsc},
      {"key help", [&] { show_key_help(program); }, typed('x')},
  };
  const platform::Frame background = frame();
  auto draw = [&](const Overlay& overlay, int interrupted) {
    console.screen().frame.pixels = background.pixels;
    console.plot(0, 0);  // the same pen at the start of every run
    console.bind_key_trap(TrapKey::F1, overlay.handler);
    console.arm_key_trap(TrapKey::F1);
    for (int k = 0; k < static_cast<int>(steps.size()); ++k) {
      if (k == interrupted) {
        platform.press(kF1);
        platform.press_at(platform.now_ms() + 500, overlay.closing_key);
      }
      steps[k](console);
    }
    while (!console.poll_key().empty()) {
    }
    return frame().pixels;
  };
  for (const Overlay& overlay : overlays) {
    const auto plain = draw(overlay, -1);
    for (int k = 0; k + 1 < static_cast<int>(steps.size()); ++k) {
      const int64_t start = platform.now_ms();
      const auto interrupted = draw(overlay, k);
      EXPECT_GT(platform.now_ms(), start) << overlay.name << ": it did not open";
      EXPECT_TRUE(interrupted == plain) << overlay.name << " after step " << k + 1;
    }
  }
}

}  // namespace
}  // namespace verdanis::testing
