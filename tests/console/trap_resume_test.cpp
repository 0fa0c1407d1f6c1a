// A trap handler that draws an overlay between two steps of a screen: the screen's next step
// draws from the pen, colour, figure settings, viewport, cursor and colours that the previous
// step left, not from what the overlay left.
#include <functional>
#include <string>
#include <vector>

#include "support/console_fixture.hpp"

namespace verdanis::testing {
namespace {

using Step = std::function<void(Console&)>;

// An overlay in the manner of the clock: on the whole screen, whatever viewport the step before
// had set, it saves a rectangle, draws with every kind of operation (each moves the pen, the
// figure state, the colour or the cursor) and puts the rectangle back exactly. On a text screen
// it writes a line and blanks it again.
void draw_overlay(Console& c, ImageBuffer& under) {
  if (c.screen().mode() == TextMode) {
    c.set_colour(0, 7);
    c.write_at(25, 1, "OVERLAY", false);
    c.set_colour(7, 0);
    c.write_at(25, 1, "       ", false);
    return;
  }
  c.grab_block(0, 150, 200, 199, under);
  c.set_viewport(0, 150, 200, 199);
  c.clear_screen();
  c.reset_viewport();
  c.draw_line(10, 160, 190, 190, 1, LineKind::Box);
  c.plot(50, 170, 0);
  c.run_figure("S12TA45C1BM+3,+3R7");
  c.write_at(21, 2, "OVERLAY", true);
  c.set_viewport(0, 150, 200, 199);
  c.clear_screen();
  c.reset_viewport();
  c.put_block(0, 150, under, PutAction::Xor);
  c.run_figure("C0");
}

struct Scenario {
  std::string name;
  DisplayMode mode;
  std::vector<Step> steps;
};

const std::vector<Scenario>& scenarios() {
  static const std::vector<Scenario> kScenarios = {
      {"a ground dash: a point, then a figure from it",
       GraphicsMode,
       {[](Console& c) { c.plot(323, 82, 1); }, [](Console& c) { c.run_figure("R5"); }}},
      {"a leaf vein: a line, then a scaled figure from its end",
       GraphicsMode,
       {[](Console& c) { c.draw_line(418, 30, 404, 27); },
        [](Console& c) { c.run_figure("S4C1M-13,-3M-13,-5M-7,-1L12M-8,-2M-19,-3"); }}},
      {"a turned, scaled figure carried on by later ones",
       GraphicsMode,
       {[](Console& c) { c.plot(300, 60); }, [](Console& c) { c.run_figure("S5TA37U9R11"); },
        [](Console& c) { c.run_figure("U7E5H3U1U1U1"); },
        [](Console& c) { c.run_figure("L1L1L1D4R1R1"); }}},
      {"a black figure after a point that chose black",
       GraphicsMode,
       {[](Console& c) { c.draw_line(380, 100, 500, 130, 1, LineKind::FilledBox); },
        [](Console& c) { c.plot(390, 110, 0); }, [](Console& c) { c.run_figure("R50D5"); }}},
      {"lines continued from the pen",
       GraphicsMode,
       {[](Console& c) { c.plot(250, 20); }, [](Console& c) { c.draw_line_to(290, 40); },
        [](Console& c) { c.draw_line_to(260, 90); }}},
      {"drawing inside a relative viewport",
       GraphicsMode,
       {[](Console& c) { c.set_viewport(220, 100, 370, 140, {}, {}, true); },
        [](Console& c) { c.draw_line(0, 0, 200, 30); },
        [](Console& c) { c.run_figure("U10R90"); }}},
      {"graphics text continued at the cursor",
       GraphicsMode,
       {[](Console& c) { c.write_at(5, 10, "Feuilles", false); },
        [](Console& c) { c.write_text(" _ _ _", true); },
        [](Console& c) { c.write_text("suite", false); }}},
      {"coloured text continued at the cursor",
       TextMode,
       {[](Console& c) { c.set_colour(14, 1); }, [](Console& c) { c.write_at(3, 5, "AB", false); },
        [](Console& c) { c.write_text("CD", true); },
        [](Console& c) { c.write_text("EF", false); }}},
  };
  return kScenarios;
}

struct Outcome {
  platform::Frame frame;
  Point pen;
  int cursor_row, cursor_column;
  int overlays;
};

// Runs the scenario on a fresh console over a busy background; F1 is pressed just before step
// `interrupted` so that its handler runs at the dispatch point that ends that step.
Outcome run(const Scenario& s, int interrupted) {
  platform::HeadlessPlatform platform;
  Console console(platform);
  console.set_mode(s.mode);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      console.screen().frame.pixel(x, y) = ((x * 7 + y * 13) % 11) < 4 ? 1 : 0;
  }
  ImageBuffer under(4000);
  int overlays = 0;
  console.bind_key_trap(TrapKey::F1, [&] {
    ++overlays;
    draw_overlay(console, under);
  });
  console.arm_key_trap(TrapKey::F1);
  for (int k = 0; k < static_cast<int>(s.steps.size()); ++k) {
    if (k == interrupted) platform.press(platform::KeyEvent{platform::Key::F1});
    s.steps[k](console);
  }
  EXPECT_EQ(console.error_count(), 0) << s.name;
  const Screen& screen = console.screen();
  return {screen.frame, screen.graphics.last_point, screen.cursor_row, screen.cursor_column,
          overlays};
}

TEST(TrapResume, AnOverlayBetweenTwoStepsLeavesTheDrawingAsIfUninterrupted) {
  for (const Scenario& s : scenarios()) {
    const Outcome plain = run(s, -1);
    for (int k = 0; k + 1 < static_cast<int>(s.steps.size()); ++k) {
      const Outcome o = run(s, k);
      EXPECT_EQ(o.overlays, 1) << s.name;
      EXPECT_TRUE(o.frame.pixels == plain.frame.pixels && o.frame.cells == plain.frame.cells)
          << s.name << ", overlay after step " << k + 1;
      EXPECT_EQ(o.pen, plain.pen) << s.name << ", overlay after step " << k + 1;
      EXPECT_EQ(o.cursor_row, plain.cursor_row) << s.name;
      EXPECT_EQ(o.cursor_column, plain.cursor_column) << s.name;
    }
  }
}

TEST(TrapResume, AHandlerThatLeavesWithoutReturningPutsNothingBack) {
  struct Abandoned {};
  platform::HeadlessPlatform platform;
  Console console(platform);
  console.set_mode(GraphicsMode);
  console.bind_key_trap(TrapKey::F1, [&] {
    console.plot(7, 9, 0);
    console.write_at(12, 30, "X", false);
    throw Abandoned{};
  });
  console.arm_key_trap(TrapKey::F1);
  platform.press(platform::KeyEvent{platform::Key::F1});
  EXPECT_THROW(console.plot(100, 50, 1), Abandoned);
  const Screen& s = console.screen();
  EXPECT_EQ(s.graphics.last_point, (Point{7, 9}));
  EXPECT_EQ(s.graphics.drawing_colour, 0);
  EXPECT_EQ(s.cursor_row, 12);
  EXPECT_EQ(s.cursor_column, 31);
}

}  // namespace
}  // namespace verdanis::testing
