// The items that act on the picture, as the pupil reaches them through the menu: the labelled
// diagram and the microscope view, and how they replace each other.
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

}  // namespace
}  // namespace verdanis::testing
