// Texts and geometry of the lesson frame and the lesson menu along the bottom of the screen.
#pragma once

#include <array>
#include <string_view>

#include "console/pixel_rect.hpp"
#include "glossary/glossary_data.hpp"
#include "lessons/lesson_data.hpp"
#include "lessons/panel.hpp"

namespace verdanis::lesson_menu {

// The help hint at the left of the frame: the glossary's lines for it, which the glossary puts
// back there when it closes.
inline constexpr std::array<PlacedText, 3> kHelpHint{{
    {glossary::kHelpRow, glossary::kHelpColumn, glossary::kLessonHelpLines[0]},
    {glossary::kHelpRow + 1, glossary::kHelpColumn, glossary::kLessonHelpLines[1]},
    {glossary::kHelpRow + 2, glossary::kHelpColumn, glossary::kLessonHelpLines[2]},
}};

// The icon bar (left) and the label box (right), in box-drawing characters.
inline constexpr std::array<PlacedText, 4> kBars{{
    {20, 45, "\xda\xc4\xc2\xc4\xc2\xc4\xc2\xc4\xc2\xc4\xc2\xc4\xbf "},
    {21, 45,
     "\xb3<\xb3?\xb3>\xb3M\xb3"
     "D\xb3R\xb3 \xda\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xbf"},
    {22, 45, "\xb3           \xb3 \xb3                  \xb3"},
    {23, 45,
     "\xc0\xc4\xc1\xc4\xc1\xc4\xc1\xc4\xc1\xc4\xc1\xc4\xd9 "
     "\xc0\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xc4\xd9"},
}};

inline constexpr PixelRect kFrameBox{350, 150, 635, 182};
// Grabbed and put back inverted: black icons on white.
inline constexpr PixelRect kIconBar{355, 156, 451, 180};
// The frame round the two boxes is filled with thin vertical stripes from here.
inline constexpr int kStripeSeedX = 634, kStripeSeedY = 178;
inline constexpr char kStripeTile = 85;  // 01010101

// Short black and white strokes along the edges of the boxes, each from its start point.
inline constexpr std::array<Leader, 5> kEdgeStrokes{{
    Leader::strokes(369, 157, "C0L13D22R1U22"),
    Leader::strokes(448, 157, "C0L13BL2L14BL2L14BL2L14BL2L14"),
    Leader::strokes(453, 156, "C0D24R1U24R1D25L99"),
    Leader::strokes(471, 180, "C1U15R150"),
    Leader::strokes(352, 180, "C0U29R1D29R1BU29R280C1D29L1U29"),
}};

// The cursor: a black outline with a smaller one inside, drawn from its top left pixel. It runs
// after "C=" and a reference to cursor_colour, whose colour its own "C0" replaces at once.
inline constexpr std::string_view kCursorFigure = "C0R8D7L8U7BF2R4D3L4U3 BF1P0,1";
inline constexpr int kCursorSize = 16;  // the square saved under it is 17 x 17
inline constexpr int kCursorY = 168;
inline constexpr double kCursorColour = 3;
inline constexpr int kFirstCursorX = 360, kLastCursorX = 440, kCursorStep = 16;

// The item under the cursor is named in the label box.
inline constexpr int kLabelRow = 22, kLabelColumn = 60;

enum class Item { next_picture, diagram, previous_picture, microscope, glossary, main_menu };

struct MenuItem {
  Item item;
  int cursor_x;  // under its icon in the bar
  std::string_view label;
  std::string_view unavailable_label;  // shown on the pictures below instead
  std::array<int, 3> unavailable_at;   // picture numbers; 0 fills the rest
};

// In cursor order, left to right; every label is 17 characters.
inline constexpr std::array<MenuItem, 6> kItems{{
    {Item::next_picture,
     360,
     " Image   suivante",
     " ................",
     {lesson_pictures::kBean.last_picture(), lesson_pictures::kPea.last_picture(), 0}},
    {Item::diagram, 376, " Sch\x82ma renseign\x82", "", {0, 0, 0}},
    {Item::previous_picture,
     392,
     " Image pr\x82"
     "c\x82"
     "dente",
     " ................",
     {lesson_pictures::kBean.first_picture, lesson_pictures::kPea.first_picture, 0}},
    {Item::microscope, 408, " D\x82tails   Micros", "     .......     ", {2, 4, 6}},
    {Item::glossary,
     424,
     " D\x82"
     "finitions Dico",
     "",
     {0, 0, 0}},
    {Item::main_menu, 440, " Retour  au  Menu", "", {0, 0, 0}},
}};

}  // namespace verdanis::lesson_menu
