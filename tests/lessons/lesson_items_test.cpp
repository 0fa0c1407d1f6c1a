// The items that act on the picture, as the pupil reaches them through the menu: the labelled
// diagram and the microscope view, and how they replace each other.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "lessons/lesson_fixture.hpp"

namespace verdanis::testing {
namespace {

// Each picture, from the first of its lesson: the microscope item shows a view or chirps.
class MicroscopeItemTest : public LessonTest, public ::testing::WithParamInterface<int> {};

TEST_P(MicroscopeItemTest, ShowsTheViewOfThePictureOrChirps) {
  const int n = GetParam();
  const bool has_view = n != 2 && n != 4 && n != 6;
  n <= 4 ? open_bean() : open_pea();
  for (int step = 1; step < (n - 1) % 4 + 1; ++step)
    press({kEnter});
  press({kRight, kRight, kRight});
  int before = 0;
  then([&] {
    ASSERT_EQ(picture(), n);
    before = chirps();
  });
  press({kEnter});
  then([&] {
    EXPECT_EQ(chirps(), before + (has_view ? 0 : 1));
    EXPECT_EQ(graphics_text(frame(), 4, 24, 10, true) == "MICROSCOPE", has_view);
    EXPECT_EQ(picture(), n);
  });
  run();
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, MicroscopeItemTest, ::testing::Range(1, 9),
                         [](const auto& param_info) {
                           return "Picture" + std::to_string(param_info.param);
                         });

TEST_F(LessonTest, TheRootTipPictureIsReadOnceAVisit) {
  auto root_tip_reads = [&] {
    int reads = 0;
    for (const std::string& name : files_read())
      reads += name == "MICRO2.DES";
    return reads;
  };
  open_bean();
  press({kEnter, kEnter, kRight, kRight, kRight});  // picture 3, "M"
  press({kEnter, kEnter, kEnter});                  // shown, hidden, shown
  then([&] { EXPECT_EQ(root_tip_reads(), 1); });
  press({kLeft, kEnter, kLeft, kLeft, kEnter});  // picture 2, and back to 3
  press({kRight, kRight, kRight, kEnter});
  then([&] {
    EXPECT_EQ(picture(), 3);
    EXPECT_EQ(root_tip_reads(), 1);
  });
  press({kRight, kRight, kEnter});  // " Retour  au  Menu"
  open_pea();
  press({kEnter, kEnter, kRight, kRight, kRight, kEnter});  // picture 7, the same view
  then([&] {
    EXPECT_EQ(picture(), 7);
    EXPECT_EQ(root_tip_reads(), 2);
  });
  run();
}

// On picture 1: the diagram, then the view over it, then the diagram item twice.
TEST_F(LessonTest, TheDiagramAndTheMicroscopeViewReplaceEachOther) {
  using Rows = std::vector<std::string>;
  auto microscope_area = [&] { return pixel_rows(frame(), 281, 54, 197, 91); };
  auto card_reads = [&](int row, int column, const std::string& text) {
    return graphics_text(frame(), row, column, static_cast<int>(text.size()), true) == text;
  };
  const LessonState& s = program.lesson;
  Rows before_view, with_view;
  open_bean();
  press({kRight, kEnter});
  then([&] {
    EXPECT_TRUE(card_reads(10, 24, "  Graine   "));
    EXPECT_EQ(s.diagram_shown, 1);
    before_view = microscope_area();
  });
  press({kRight, kRight, kEnter});
  then([&] {
    EXPECT_TRUE(card_reads(4, 24, "MICROSCOPE"));
    EXPECT_EQ(s.diagram_shown, 1) << "the view took the diagram's card, not its flag";
    EXPECT_EQ(s.micro_shown[LessonState::kBeanSection], 1);
    with_view = microscope_area();
    EXPECT_NE(with_view, before_view);
  });
  press({kLeft, kLeft, kEnter});
  then([&] {
    EXPECT_FALSE(card_reads(4, 24, "MICROSCOPE"));
    EXPECT_FALSE(card_reads(10, 24, "  Graine   "));
    EXPECT_EQ(s.diagram_shown, 0);
    // The microscope picture stays (without the card's leader lines, which start at y = 86).
    const Rows area = microscope_area();
    EXPECT_EQ(Rows(area.begin(), area.begin() + 30),
              Rows(with_view.begin(), with_view.begin() + 30));
    EXPECT_NE(area, before_view);
  });
  press({kEnter});
  then([&] {
    EXPECT_TRUE(card_reads(10, 24, "  Graine   "));
    EXPECT_EQ(s.diagram_shown, 1);
    EXPECT_EQ(s.micro_shown[LessonState::kBeanSection], 0);
    EXPECT_EQ(microscope_area(), before_view) << "the diagram ends the view";
  });
  press({kLeft, kEnter});  // next picture: the card goes with the picture
  then([&] {
    EXPECT_EQ(picture(), 2);
    EXPECT_EQ(s.diagram_shown, 0);
  });
  run();
}

TEST_F(LessonTest, LeavingAPictureEndsItsViewAndComingBackOneChoiceShowsItAgain) {
  const LessonState& s = program.lesson;
  open_pea();
  press({kEnter, kEnter, kEnter, kRight, kRight, kRight, kEnter});  // picture 8, its view
  then([&] { EXPECT_EQ(s.micro_shown[LessonState::kNodule], 1); });
  press({kLeft, kEnter});  // picture 7
  then([&] {
    EXPECT_EQ(picture(), 7);
    EXPECT_EQ(s.micro_shown[LessonState::kNodule], 0);
    EXPECT_NE(graphics_text(frame(), 4, 24, 10, true), "MICROSCOPE");
  });
  press({kLeft, kLeft, kEnter, kRight, kRight, kRight, kEnter});  // picture 8, "M"
  then([&] {
    EXPECT_EQ(picture(), 8);
    EXPECT_EQ(graphics_text(frame(), 4, 24, 10, true), "MICROSCOPE");
  });
  run();
}

TEST_F(LessonTest, NextOnTheLastPictureTakesAwayWhatTheItemsShowed) {
  open_bean();
  press({kEnter, kEnter, kEnter});
  std::vector<std::string> plain;
  then([&] { plain = pixel_rows(frame(), 110, 20, 171, 141); });
  press({kRight, kEnter, kLeft});  // the diagram, and back on "<"
  then([&] { EXPECT_NE(pixel_rows(frame(), 110, 20, 171, 141), plain); });
  int before = 0;
  then([&] { before = chirps(); });
  press({kEnter});
  then([&] {
    EXPECT_EQ(picture(), 4);
    EXPECT_EQ(chirps(), before + 1);
    // All but the stroke ends that reach beyond the saved rectangle.
    EXPECT_EQ(pixel_rows(frame(), 110, 20, 171, 141), plain);
  });
  run();
}

// A view left shown when the pupil went back to the main menu: the main menu forgets only the
// root tip's flag, so on the next visit the first choice of the other views only hides them
// (there is nothing to see) and the second shows them, read from their file again.
struct LeftShown {
  int picture;
  const char* file;
  bool flag_survives;
};
void PrintTo(const LeftShown& c, std::ostream* os) {
  *os << "picture " << c.picture;
}

class ViewVisitsTest : public LessonTest {
 protected:
  // From the cursor on "<" at the lesson's start: to picture n, the cursor on "M".
  void to_microscope_item_of(int n) {
    n <= 4 ? open_bean() : open_pea();
    for (int step = 1; step < (n - 1) % 4 + 1; ++step)
      press({kEnter});
    press({kRight, kRight, kRight});
  }
  int reads_of(const std::string& file) const {
    const std::vector<std::string> all = files_read();
    return static_cast<int>(std::count(all.begin(), all.end(), file));
  }
  bool microscope_card() const { return graphics_text(frame(), 4, 24, 10, true) == "MICROSCOPE"; }
};

class LeftShownTest : public ViewVisitsTest, public ::testing::WithParamInterface<LeftShown> {};

TEST_P(LeftShownTest, TheNextVisitsFirstChoiceOnlyHidesAViewWhoseFlagSurvived) {
  const LeftShown& c = GetParam();
  to_microscope_item_of(c.picture);
  press({kEnter, kRight, kRight, kEnter});  // the view, then " Retour  au  Menu"
  to_microscope_item_of(c.picture);
  std::vector<uint8_t> before;
  then([&] {
    ASSERT_EQ(picture(), c.picture);
    before.assign(frame().pixels.begin(), frame().pixels.end());
  });
  press({kEnter});
  then([&] {
    EXPECT_EQ(microscope_card(), !c.flag_survives);
    EXPECT_EQ(reads_of(c.file), c.flag_survives ? 1 : 2);
    if (c.flag_survives) {
      EXPECT_TRUE(std::equal(before.begin(), before.end(), frame().pixels.begin()));
    }
  });
  press({kEnter});
  then([&] {
    EXPECT_EQ(microscope_card(), c.flag_survives);
    EXPECT_EQ(reads_of(c.file), 2);
  });
  run();
  EXPECT_EQ(console.error_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    FiveViewPictures, LeftShownTest,
    ::testing::Values(LeftShown{1, "MICRO1.DES", true}, LeftShown{3, "MICRO2.DES", false},
                      LeftShown{5, "MICRO3.DES", true}, LeftShown{7, "MICRO2.DES", false},
                      LeftShown{8, "MICRO4.DES", true}),
    [](const auto& param_info) { return "Picture" + std::to_string(param_info.param.picture); });

// The screen saved under a microscope picture belongs to the view shown last. A flag that
// survived the main menu must not bring back what was saved under the pea section on an
// earlier visit, nor under the bean's root tip shown since: leaving the picture or drawing its
// diagram ends the view and leaves the screen right of the card as it is.
class LeftShownLeaveTest : public ViewVisitsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeftShownLeaveTest, EndingIt) {
  const bool by_diagram = GetParam();
  to_microscope_item_of(5);
  press({kEnter, kRight, kRight, kEnter});  // the pea section shown, then the main menu
  to_microscope_item_of(3);
  press({kEnter, kRight, kRight, kEnter});  // the root tip over the bean's box C, the main menu
  open_pea();
  std::vector<std::string> right_of_card;
  then([&] {
    EXPECT_EQ(program.lesson.micro_shown[LessonState::kPeaSection], 1);
    right_of_card = pixel_rows(frame(), 281, 54, 197, 91);
  });
  if (by_diagram) {
    press({kRight, kEnter});
    then([&] {
      EXPECT_EQ(graphics_text(frame(), 10, 24, 11, true), "  Graine   ");
      EXPECT_EQ(pixel_rows(frame(), 281, 54, 197, 91), right_of_card);
    });
  } else {
    press({kEnter});
    then([&] {
      EXPECT_EQ(picture(), 6);
      // Below box B nothing was ever drawn on this visit.
      EXPECT_EQ(pixel_rows(frame(), 280, 96, 198, 49),
                std::vector<std::string>(49, std::string(198, '.')));
    });
  }
  then([&] { EXPECT_EQ(program.lesson.micro_shown[LessonState::kPeaSection], 0); });
  run();
}

INSTANTIATE_TEST_SUITE_P(NextOrDiagram, LeftShownLeaveTest, ::testing::Bool(),
                         [](const auto& param_info) {
                           return std::string(param_info.param ? "ByDiagram" : "ByNext");
                         });

}  // namespace
}  // namespace verdanis::testing
