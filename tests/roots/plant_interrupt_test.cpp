#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "hub/start_program.hpp"
#include "platform/headless/headless_platform.hpp"
#include "roots/roots.hpp"
#include "screen_base/clock_window.hpp"
#include "support/press_at_pump.hpp"

namespace verdanis::testing {
namespace {

using platform::Key;
using platform::KeyEvent;

struct PageRun {
  std::vector<uint8_t> pixels;  // the page once it waits for S
  int64_t pumps_before_wait = 0;
};

// The plant page entered as the main menu enters it (F10 bound to the clock and armed), with
// `key` pressed at the `pump`-th dispatch point (never, for 0).
PageRun run_plant_page(int64_t pump, Key key) {
  PressAtPump platform(pump, key);
  Console console(platform);
  Program program(console);
  PageRun run;
  platform.call_at(1, [&] { run.pumps_before_wait = platform.pumps; });
  platform.call_at(2900, [&] {
    run.pixels.assign(console.screen().frame.pixels.begin(), console.screen().frame.pixels.end());
  });
  platform.end_at(3000, -1);
  try {
    prepare_program(program);
    console.bind_key_trap(TrapKey::F10, [&program] { open_clock_window(program); });
    console.arm_key_trap(TrapKey::F10);
    show_plant_parts_page(program);
  } catch (const platform::Shutdown&) {
  }
  return run;
}

class PlantInterruptTest : public ::testing::TestWithParam<Key> {};

// F1 (the glossary) or F10 (the clock) pressed between any two steps of the page, the
// drawing included, leaves the finished page exactly as an uninterrupted one.
TEST_P(PlantInterruptTest, AnOverlayAtAnyStepLeavesThePageAsDrawnWithoutIt) {
  const PageRun plain = run_plant_page(0, GetParam());
  ASSERT_GT(plain.pumps_before_wait, 100);
  ASSERT_EQ(plain.pixels.size(), size_t{platform::kPixelWidth * platform::kPixelHeight});
  for (int64_t pump = 1; pump <= plain.pumps_before_wait; ++pump) {
    const PageRun interrupted = run_plant_page(pump, GetParam());
    ASSERT_TRUE(interrupted.pixels == plain.pixels) << "pressed at dispatch point " << pump;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, PlantInterruptTest, ::testing::Values(Key::F1, Key::F10));

}  // namespace
}  // namespace verdanis::testing
