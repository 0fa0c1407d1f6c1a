// What the menu puts back when the pupil leaves a picture or removes its labelled diagram, and
// what the main menu forgets of a lesson.
#include <memory>
#include <string>
#include <vector>

#include "console/graphics_fixture.hpp"
#include "hub/activities.hpp"
#include "lessons/lesson_menu.hpp"
#include "screen_base/program.hpp"

namespace verdanis::testing {
namespace {

// These tests paint plain black and white rectangles in place of real pictures, call one menu
// function, then sample single pixels and lesson flags. Black stands for the screen saved in the
// two backing buffers and white for an overlay lying on it, so a sampled pixel tells which block
// was put back. The two blocks share the column x = 280, where the one put last wins. A test has
// to save the backings while the screen is still black and cover it only afterwards.
class LessonOverlaysTest : public GraphicsTest {
 protected:
  Program program{console};
  // An alias into program, so what a test sets here is what the menu functions read. It must stay
  // declared after program, because members are initialised in declaration order.
  LessonState& lesson = program.lesson;

  void SetUp() override {
    GraphicsTest::SetUp();
    program.buffers = std::make_unique<ImageBuffers>();
  }
  void white(int x1, int y1, int x2, int y2) {
    console.draw_line(x1, y1, x2, y2, 1, LineKind::FilledBox);
  }
  void black(int x1, int y1, int x2, int y2) {
    console.draw_line(x1, y1, x2, y2, 0, LineKind::FilledBox);
  }
  // The picture and its text box as the menu found them: black, both backings saved from it.
  void save_backings() {
    console.grab_block(110, 20, 280, 160, program.buffers->overlay_backing_buffer);
    console.grab_block(280, 54, 477, 144, program.buffers->micro_backing_buffer);
  }
  // A panel and a microscope picture over it all.
  void cover_with_overlays() { white(110, 20, 477, 160); }
};

// "Picture3View1": the picture, and the index of the view whose flag is set (-1: none).
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  // Test names may hold only letters, digits and underscores, so the minus sign of -1 cannot
  // appear and "None" takes its place.
  const int view = info.param.view_shown;
  return "Picture" + std::to_string(info.param.picture) + "View" +
         (view < 0 ? std::string("None") : std::to_string(view));
}

// view_shown is an index into micro_shown, while last_view uses another numbering: the root tip is
// index 1 but 3 as last view, on picture 7 as well as on picture 3. A view ends when it belongs to
// the picture; the saved screen comes back only if last_view names that same view too.
struct LeaveCase {
  int picture;
  int view_shown;
  int last_view;  // last_micro_view: the view shown most recently, 0 after the main menu
  bool ends_view;
  bool puts_saved_screen;
};

class LeavePictureTest : public LessonOverlaysTest,
                         public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavePictureTest, PutsBackThePanelAreaAndThePicturesOwnMicroscopeView) {
  const LeaveCase& c = GetParam();
  save_backings();
  cover_with_overlays();
  lesson.current_picture = c.picture;
  // Set so that the zero expected below can only come from leaving the picture.
  lesson.diagram_shown = 1;
  // Used as an index without a check, so a LeaveCase must name a real view; -1 is for DiagramCase
  // only.
  lesson.micro_shown[c.view_shown] = 1;
  lesson.last_micro_view = c.last_view;

  leave_picture(program);

  EXPECT_EQ(pixel(200, 100), 0) << "the panel is gone";
  // x = 280 is the last column of the overlay backing, so it turns black even when the microscope
  // block is not put back.
  EXPECT_EQ(pixel(280, 100), 0);
  // This point lies in the microscope block alone: it stays white from the cover unless the saved
  // screen is put.
  EXPECT_EQ(pixel(400, 100), c.puts_saved_screen ? 0 : 1);
  EXPECT_EQ(lesson.micro_shown[c.view_shown], c.ends_view ? 0 : 1);
  EXPECT_EQ(lesson.diagram_shown, 0);
  EXPECT_EQ(lesson.last_micro_view, c.last_view);
  EXPECT_EQ(console.error_count(), 0);
}

// A flag left at 1 by an earlier visit (last_micro_view cleared, or another view's since) ends
// the view, but the screen saved back then, perhaps on the other lesson's screen, stays unused.
INSTANTIATE_TEST_SUITE_P(PicturesAndViews, LeavePictureTest,
                         ::testing::Values(LeaveCase{1, LessonState::kBeanSection, 1, true, true},
                                           LeaveCase{1, LessonState::kBeanSection, 0, true, false},
                                           LeaveCase{1, LessonState::kPeaSection, 5, false, false},
                                           LeaveCase{1, LessonState::kRootTip, 3, false, false},
                                           LeaveCase{2, LessonState::kBeanSection, 1, false, false},
                                           LeaveCase{3, LessonState::kRootTip, 3, true, true},
                                           LeaveCase{4, LessonState::kRootTip, 3, false, false},
                                           LeaveCase{5, LessonState::kPeaSection, 5, true, true},
                                           LeaveCase{5, LessonState::kPeaSection, 3, true, false},
                                           LeaveCase{5, LessonState::kBeanSection, 1, false, false},
                                           LeaveCase{6, LessonState::kPeaSection, 5, false, false},
                                           LeaveCase{7, LessonState::kRootTip, 3, true, true},
                                           LeaveCase{8, LessonState::kNodule, 8, true, true},
                                           LeaveCase{8, LessonState::kNodule, 0, true, false},
                                           LeaveCase{8, LessonState::kRootTip, 3, false, false}),
                         [](const auto& param_info) {
                           // The last view is part of the name because picture and view repeat:
                           // picture 1 with the bean section occurs with last views 1 and 0, and
                           // test names must be unique within a suite.
                           const LeaveCase& c = param_info.param;
                           return "Picture" + std::to_string(c.picture) + "View" +
                                  std::to_string(c.view_shown) + "Last" +
                                  std::to_string(c.last_view);
                         });

// The bean and pea sections share the seed buffer, so both expect mark 300. mark_x is 0 when no
// view is shown or the flag belongs to a view the picture does not have.
struct DiagramCase {
  int picture;
  int view_shown;  // -1: none
  int mark_x;      // the mark of the view's picture that comes back, 0: none
};

class ToggleDiagramTest : public LessonOverlaysTest,
                          public ::testing::WithParamInterface<DiagramCase> {};

// Each microscope buffer holds a picture with a white left column and a mark of its own.
TEST_P(ToggleDiagramTest, RemovingItPutsBackTheMicroscopePictureOfAViewThatCountsAsShown) {
  const DiagramCase& c = GetParam();
  ImageBuffers& b = *program.buffers;
  const std::vector<std::pair<ImageBuffer*, int>> pictures = {
      {&b.seed_micro_buffer, 300}, {&b.root_micro_buffer, 330}, {&b.nodule_micro_buffer, 360}};
  for (const auto& [buffer, mark] : pictures) {
    white(280, 54, 280, 144);
    white(mark, 60, mark + 5, 65);
    console.grab_block(280, 54, 477, 144, *buffer);
    // Wipes this mark before the next picture is grabbed, and after the last one leaves the black
    // screen that save_backings needs.
    black(280, 54, 477, 144);
  }
  save_backings();
  cover_with_overlays();
  lesson.current_picture = c.picture;
  lesson.diagram_shown = 1;
  if (c.view_shown >= 0) lesson.micro_shown[c.view_shown] = 1;

  toggle_diagram(program);

  EXPECT_EQ(lesson.diagram_shown, 0);
  EXPECT_EQ(pixel(200, 100), 0) << "the panel is gone";
  // The backing turns this column black, and the picture's white left column turns it white again
  // only if the picture is put after the backing.
  EXPECT_EQ(pixel(280, 100), c.mark_x != 0 ? 1 : 0) << "the column both rectangles share";
  for (const auto& [buffer, mark] : pictures) {
    // With no picture put back, the white cover stays and all three marks read 1. With one put
    // back, its black ground replaces the cover: for mark 330, (332, 62) is 1 while (302, 62) and
    // (362, 62) are 0.
    EXPECT_EQ(pixel(mark + 2, 62), c.mark_x == 0 || c.mark_x == mark ? 1 : 0) << mark;
  }
  if (c.view_shown >= 0) {
    EXPECT_EQ(lesson.micro_shown[c.view_shown], 1);
  }
}

INSTANTIATE_TEST_SUITE_P(PicturesAndViews, ToggleDiagramTest,
                         ::testing::Values(DiagramCase{1, LessonState::kBeanSection, 300},
                                           DiagramCase{5, LessonState::kPeaSection, 300},
                                           DiagramCase{3, LessonState::kRootTip, 330},
                                           DiagramCase{7, LessonState::kRootTip, 330},
                                           DiagramCase{8, LessonState::kNodule, 360},
                                           DiagramCase{1, -1, 0},
                                           DiagramCase{8, LessonState::kRootTip, 0},
                                           DiagramCase{2, LessonState::kBeanSection, 0},
                                           DiagramCase{1, LessonState::kPeaSection, 0}),
                         case_name<DiagramCase>);

// Picture 2 has no microscope view, so only the diagram is in play. The third toggle raises the
// flag again to give leave_picture something to clear.
TEST_F(LessonOverlaysTest, TheDiagramItemFlipsItsFlagAndLeavingAPictureClearsIt) {
  lesson.current_picture = 2;
  save_backings();
  toggle_diagram(program);
  EXPECT_EQ(lesson.diagram_shown, 1);
  toggle_diagram(program);
  EXPECT_EQ(lesson.diagram_shown, 0);
  toggle_diagram(program);
  leave_picture(program);
  EXPECT_EQ(lesson.diagram_shown, 0);
}

// Everything starts non-zero, so a zero afterwards was written by the call and a kept value was
// left alone.
TEST_F(LessonOverlaysTest, TheMainMenuForgetsThePlaceInTheLessonButNotEveryFlag) {
  lesson.current_picture = 7;
  lesson.picture_loaded.fill(1);
  lesson.diagram_shown = 1;
  lesson.micro_shown.fill(1);
  lesson.micro_loaded.fill(1);
  lesson.last_micro_view = 8;
  lesson.cursor_x = 392;
  lesson.cursor_y = 168;
  lesson.cursor_colour = 3;

  clear_lesson_state_for_main_menu(program);

  EXPECT_EQ(lesson.current_picture, 0);
  // Entries 1 to 4, the bean pictures, are cleared and will be read again; 5 to 8, the pea
  // pictures, stay loaded.
  EXPECT_EQ(lesson.picture_loaded, (std::array<int, 9>{1, 0, 0, 0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(lesson.micro_loaded, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(lesson.last_micro_view, 0);
  // The flags that stay at 1 while last_micro_view drops to 0 give the state of the LeaveCase rows
  // with last view 0: the view ends but no saved screen is put.
  EXPECT_EQ(lesson.micro_shown, (std::array<int, 4>{1, 0, 1, 1}));  // only the root tip's
  EXPECT_EQ(lesson.cursor_x, 0);
  EXPECT_EQ(lesson.diagram_shown, 1);
  EXPECT_EQ(lesson.cursor_y, 168);
  EXPECT_EQ(lesson.cursor_colour, 3);
}

}  // namespace
}  // namespace verdanis::testing
