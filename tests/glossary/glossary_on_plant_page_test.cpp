// The glossary as the roots lesson opens it: F1 on the plant-parts page, the whole program
// running from the main menu.
#include <algorithm>
#include <vector>

#include "glossary/glossary_screen.hpp"
#include "roots/roots_fixture.hpp"

namespace verdanis::testing {
namespace {

class GlossaryOnPlantPageTest : public RootsLessonTest {
 protected:
  int bar_entry() const { return glossary_bar_entry(frame()); }
};

TEST_F(GlossaryOnPlantPageTest, F1OpensItOverThePageAndEscLeavesThePageAsItWas) {
  open_lesson_at(1.0);
  std::vector<uint8_t> page;
  at(1.9, [&] { page.assign(frame().pixels.begin(), frame().pixels.end()); });
  // Twice: each opening starts again on the first term.
  for (const double t : {2.0, 4.0}) {
    key_at(t, Key::F1);
    at(t + 0.3, [&] {
      EXPECT_EQ(bar_entry(), 1);
      EXPECT_EQ(glossary_definition(frame()), kTerms[0].lines);
      EXPECT_EQ(trap(TrapKey::F1).state, KeyTrap::State::Off);
      EXPECT_EQ(trap(TrapKey::F10).state, KeyTrap::State::Armed);
    });
    key_at(t + 0.5, Key::Down);
    at(t + 0.8, [&] { EXPECT_EQ(bar_entry(), 2); });
    key_at(t + 1.0, Key::Escape);  // only closes the glossary: the page stays
    at(t + 1.3, [&] {
      EXPECT_TRUE(std::equal(page.begin(), page.end(), frame().pixels.begin()));
      EXPECT_EQ(trap(TrapKey::F1).state, KeyTrap::State::Armed);
    });
  }
  EXPECT_EQ(run_until(6.0), -1);
  EXPECT_FALSE(page.empty());
}

}  // namespace
}  // namespace verdanis::testing
