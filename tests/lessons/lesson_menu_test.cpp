// The lesson menu: the cursor, the labels, the items that are not available, the F1 key and
// the walk between pictures.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "lessons/lesson_fixture.hpp"

namespace verdanis::testing {
namespace {

// These tests play keys against the lesson menu and check the cursor, the label, the picture and
// the sounds after them. Each test builds a script: open_bean or open_pea enters a lesson, press
// adds keys, then adds a check at that point, and run plays it all in order. Checks therefore run
// after the lines that wrote them, so loop variables are captured by copy, while locals captured
// by reference carry values from one check to a later one and must live until run returns. Labels
// are compared whole, padding spaces included.
const std::string kNext = " Image   suivante";
const std::string kDiagram = " Sch\x82ma renseign\x82";
// The literal is cut after each \x82 because a hex escape takes in every hex digit that follows:
// "\x82c" would be read as one escape, since c, d, e and f are digits too.
const std::string kPrevious =
    " Image pr\x82"
    "c\x82"
    "dente";
const std::string kMicro = " D\x82tails   Micros";
const std::string kGlossary =
    " D\x82"
    "finitions Dico";
const std::string kMainMenu = " Retour  au  Menu";
const std::string kNoPicture = " ................";
const std::string kNoMicro = "     .......     ";

// Counts over the whole trace so far, so callers compare running totals. Only the end of a line is
// matched because a time stamp comes first.
int clicks(const std::vector<std::string>& trace) {
  return static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const std::string& l) {
    return l.ends_with("sound note 400 2");
  }));
}

// The capitals stand for arrows because their character codes equal the PC scan codes of those
// keys: H 72 up, K 75 left, M 77 right, P 80 down. The small letters, ESC and x must neither move
// the cursor nor click. Left from item 1 wraps to 6 and right from 6 wraps to 1.
TEST_F(LessonTest, ArrowsAndCapitalsMoveTheCursorRoundTheSixItems) {
  struct Step {
    KeyEvent key;
    int item;
    bool click;
  };
  const std::vector<Step> steps = {
      {kLeft, 6, true},       {kRight, 1, true},      {kUp, 6, true},         {kDown, 1, true},
      {typed('K'), 6, true},  {typed('M'), 1, true},  {typed('H'), 6, true},  {typed('P'), 1, true},
      {typed('k'), 1, false}, {typed('m'), 1, false}, {typed('p'), 1, false}, {kEsc, 1, false},
      {typed('x'), 1, false}, {kRight, 2, true},      {kRight, 3, true},      {kDown, 4, true},
      {kRight, 5, true},      {kRight, 6, true},      {kUp, 5, true},
  };
  open_bean();
  then([&] {
    EXPECT_EQ(cursor_item(), 1);
    EXPECT_EQ(label(), kNext);
  });
  int expected_clicks = 0;
  for (const Step& s : steps) {
    press({s.key});
    // The bool adds 0 or 1, so the 19 steps end at 14 clicks. A key that should be silent is
    // caught because the total must stay the same.
    expected_clicks += s.click;
    then([&, s, expected_clicks] {
      EXPECT_EQ(cursor_item(), s.item);
      EXPECT_EQ(clicks(platform.trace_lines), expected_clicks);
      // No key in the table chooses an item, so the lesson must stay on its first picture.
      EXPECT_EQ(picture(), 1);
    });
  }
  run();
}

TEST_F(LessonTest, TheCursorIsTwoBlackOutlinesOnTheBarAndLeavesNoTraceWhenItMoves) {
  // (358,166)-(373,177): the bar between the icons "<" and "?", '#' white.
  const std::vector<std::string> with_cursor = {
      "######..#####..#", "#############..#", "##.........#####", "##.#######.#####",
      "##.#.....#.#####", "##.#.###.#.#####", "##.#.###.#.#####", "##.#.....#.#####",
      "##.#######.#####", "##.........#####", "#############..#", "#############..#",
  };
  // Only rows 2 to 9 hold the cursor, and without it they are all white. The other rows keep their
  // black dots, so an erase that reaches too far fails as well.
  std::vector<std::string> without = with_cursor;
  for (int row = 2; row <= 9; ++row)
    without[row] = std::string(16, '#');
  open_bean();
  then([&] { EXPECT_EQ(pixel_rows(frame(), 358, 166, 16, 12), with_cursor); });
  press({kRight});
  then([&] { EXPECT_EQ(pixel_rows(frame(), 358, 166, 16, 12), without); });
  press({kLeft});
  then([&] { EXPECT_EQ(pixel_rows(frame(), 358, 166, 16, 12), with_cursor); });
  run();
}

TEST_F(LessonTest, EachPictureLabelsItsItemsAndTheOnesItHasNot) {
  using Labels = std::array<std::string, 6>;
  // Indexed by picture, then by item, both less one. The first picture of each lesson (1 and 5)
  // has nothing before it, the last (4 and 8) nothing after it.
  const std::array<Labels, 8> labels = {{
      {kNext, kDiagram, kNoPicture, kMicro, kGlossary, kMainMenu},
      {kNext, kDiagram, kPrevious, kNoMicro, kGlossary, kMainMenu},
      {kNext, kDiagram, kPrevious, kMicro, kGlossary, kMainMenu},
      {kNoPicture, kDiagram, kPrevious, kNoMicro, kGlossary, kMainMenu},
      {kNext, kDiagram, kNoPicture, kMicro, kGlossary, kMainMenu},
      {kNext, kDiagram, kPrevious, kNoMicro, kGlossary, kMainMenu},
      {kNext, kDiagram, kPrevious, kMicro, kGlossary, kMainMenu},
      {kNoPicture, kDiagram, kPrevious, kMicro, kGlossary, kMainMenu},
  }};
  for (int n = 1; n <= 8; ++n) {
    if (n == 1) open_bean();
    if (n == 5) {
      // Picture 4 has no next one, so the second lesson is reached through the main menu. The
      // helper needs the cursor on item 1, where the six moves of the previous round left it.
      back_to_main_menu_from_first_item();
      open_pea();
    }
    // Once round the items, from "<" back to "<", reading each label.
    for (int item = 1; item <= 6; ++item) {
      then([&, n, item] {
        // A failed ASSERT leaves only this lambda; the rest of the script still plays.
        ASSERT_EQ(picture(), n);
        EXPECT_EQ(cursor_item(), item);
        EXPECT_EQ(label(), labels[n - 1][item - 1]) << "picture " << n << " item " << item;
      });
      press({kRight});
    }
    // ENTER falls on item 1, the next picture, because six moves to the right have gone full
    // circle. It is left out on 4 and 8, the last of each lesson.
    if (n % 4 != 0) press({kEnter});
  }
  run();
}

TEST_F(LessonTest, TheCursorKeepsItsItemFromPictureToPicture) {
  open_bean();
  press({kEnter});
  then([&] {
    EXPECT_EQ(picture(), 2);
    EXPECT_EQ(cursor_item(), 1);
  });
  // From item 1 two moves reach item 3, the previous picture. The cursor stays there even though
  // picture 1 shows that item as dots.
  press({kRight, kRight, kEnter});
  then([&] {
    EXPECT_EQ(picture(), 1);
    EXPECT_EQ(cursor_item(), 3);
    EXPECT_EQ(label(), kNoPicture);
  });
  press({kEnter});  // nothing before picture 1: the cursor is put back on the same item
  then([&] {
    EXPECT_EQ(picture(), 1);
    EXPECT_EQ(cursor_item(), 3);
  });
  // Three moves from item 3 reach item 6, which ends the lesson.
  press({kRight, kRight, kRight, kEnter});  // " Retour  au  Menu"
  open_pea();                               // a new lesson starts on "<"
  then([&] {
    EXPECT_EQ(picture(), 5);
    EXPECT_EQ(cursor_item(), 1);
  });
  run();
}

// Next and previous from each picture: where they lead and whether they chirp.
struct Move {
  bool pea;
  int steps;  // pictures advanced from the first before choosing
  bool previous;
  int picture_after;
  // Set for a move past either end, where the picture stays as it is.
  bool chirp;
};

class LessonMoveTest : public LessonTest, public ::testing::WithParamInterface<Move> {};

// For Move{true, 2, true, 6, false}, two ENTERs lead from picture 5 to 7, two moves reach item 3,
// and the last ENTER goes back to 6 without a chirp.
TEST_P(LessonMoveTest, LeadsToItsPictureOrChirps) {
  const Move& m = GetParam();
  m.pea ? open_pea() : open_bean();
  for (int i = 0; i < m.steps; ++i)
    press({kEnter});
  if (m.previous) press({kRight, kRight});
  int before = 0;
  // The count is read when the script gets here, just before the choice, so only a chirp caused by
  // the choice itself adds to it.
  then([&] { before = chirps(); });
  press({kEnter});
  then([&] {
    EXPECT_EQ(picture(), m.picture_after);
    EXPECT_EQ(chirps(), before + (m.chirp ? 1 : 0));
    EXPECT_EQ(cursor_item(), m.previous ? 3 : 1);
  });
  run();
}

INSTANTIATE_TEST_SUITE_P(
    EveryPicture, LessonMoveTest,
    ::testing::Values(Move{false, 0, false, 2, false}, Move{false, 1, false, 3, false},
                      Move{false, 2, false, 4, false}, Move{false, 3, false, 4, true},
                      Move{false, 0, true, 1, true}, Move{false, 1, true, 1, false},
                      Move{false, 2, true, 2, false}, Move{false, 3, true, 3, false},
                      Move{true, 0, false, 6, false}, Move{true, 1, false, 7, false},
                      Move{true, 2, false, 8, false}, Move{true, 3, false, 8, true},
                      Move{true, 0, true, 5, true}, Move{true, 1, true, 5, false},
                      Move{true, 2, true, 6, false}, Move{true, 3, true, 7, false}),
    [](const auto& param_info) {
      const Move& m = param_info.param;
      // The first picture plus the steps gives the number: a pea move with 2 steps is named
      // "Picture7Next" or "Picture7Previous". Names must differ within the suite.
      return "Picture" + std::to_string((m.pea ? 5 : 1) + m.steps) +
             (m.previous ? "Previous" : "Next");
    });

TEST_F(LessonTest, TheKeyThatClosesTheHelpBoxReachesTheMenu) {
  open_bean();
  press({kF1, kRight});
  then([&] {
    EXPECT_EQ(cursor_item(), 2);
    // The trap must be armed again once the box has closed, or the next F1 would not open it.
    EXPECT_EQ(console.keyboard().trap(TrapKey::F1).state, KeyTrap::State::Armed);
  });
  // The cursor is on item 2: LEFT closes the first box and moves it to 1, then ENTER closes the
  // second and chooses the next picture.
  press({kF1, kLeft, kF1, kEnter});
  then([&] { EXPECT_EQ(picture(), 2); });
  press({kF1, kF1});  // the second one, right after the box, changes nothing
  then([&] {
    EXPECT_EQ(picture(), 2);
    EXPECT_EQ(cursor_item(), 1);
    EXPECT_EQ(console.keyboard().trap(TrapKey::F1).state, KeyTrap::State::Armed);
  });
  run();
}

TEST_F(LessonTest, AThousandWalksBackAndForthKeepTheStackFlat) {
  std::vector<uintptr_t> depths;
  open_bean();
  for (int walk = 0; walk < 1000; ++walk) {
    // Goes to picture 2, moves to item 3, returns to picture 1 and moves back to item 1, so every
    // walk starts from the same state.
    press({kEnter, kRight, kRight, kEnter, kLeft, kLeft});
    then([&] {
      EXPECT_EQ(picture(), 1);
      // The address of a local shows how deep the stack is at this check; volatile keeps the
      // variable in memory.
      volatile char probe = 0;
      depths.push_back(reinterpret_cast<uintptr_t>(&probe));
    });
  }
  run();
  // Proves that every check ran, and guards the dereferences below, which need a list that is not
  // empty.
  ASSERT_EQ(depths.size(), 1000u);
  const auto [low, high] = std::minmax_element(depths.begin(), depths.end());
  // Even 16 bytes left behind by each walk would add up to 999 * 16 = 15984 and fail, while small
  // differences between calls pass.
  EXPECT_LT(*high - *low, 4096u);
}

}  // namespace
}  // namespace verdanis::testing
