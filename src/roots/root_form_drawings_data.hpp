// The four root-form cards: where each lies in the fan, its number, and its line art.
#pragma once

#include <array>
#include <span>

#include "roots/strokes.hpp"

namespace verdanis::root_forms {

// Supplies the constant tables from which draw_card paints, frames and places a card. A form
// number from 1 to kFormCount picks entry form - 1 of kCards, which refers to one stroke table.
// Order within a table matters, because a figure string starts where the stroke before it ended.
// Each table opens with a lines stroke that has its own start point, so no card depends on what
// was drawn earlier.
inline constexpr int kFormCount = 4;

// The fan of cards, saved whole as the overview.
inline constexpr PixelRect kOverview{0, 0, 370, 100};

// Card 1 fibrous, 2 tap, 3 tuberous, 4 aerial.
inline constexpr std::array<Stroke, 13> kFibrous = {
    lines({{40, 12}, {40, 28}}),
    figure("S4C1M-6,+3M-1,+2M-1,+4F2M+4,+2M+3,+1M+5,+1R22E4M+1,-2", {73, 37}),
    figure("M+1,-2M-1,-2M-2,-3M-4,-2M-1,-17L26", {40, 11}),
    lines({{44, 44}, {42, 45}, {40, 48}, {41, 74}}),
    lines({{49, 51}, {49, 75}}),
    lines({{57, 51}, {57, 83}}),
    lines({{65, 51}, {65, 75}}),
    lines({{65, 44}, {68, 46}, {70, 48}, {69, 73}}),
    lines({{51, 45}, {48, 47}, {45, 49}, {45, 74}}),
    lines({{59, 45}, {61, 49}, {61, 74}}),
    lines({{62, 45}, {64, 47}, {66, 50}}),
    lines({{57, 50}, {56, 46}, {54, 48}, {54, 78}}),
    lines({{54, 45}, {50, 49}, {49, 51}}),
};

// The point given with a figure is where it ends, not where it starts. Stroke 1 leaves off at
// (125,18); from there M+5,-1 goes to (130,17), M+2,-3 to (132,14), M+1,-2 to (133,12) and M+1,-3
// to (134,9), the point listed. Changing the last point of a lines stroke therefore shifts the
// figure after it.
inline constexpr std::array<Stroke, 20> kTap = {
    lines({{125, 9}, {125, 18}}),
    figure("M+5,-1M+2,-3M+1,-2M+1,-3", {134, 9}),
    lines({{126, 18}, {122, 16}, {119, 12}, {119, 10}}),
    lines({{120, 15}, {118, 15}, {115, 13}, {115, 11}}),
    lines({{126, 20}, {126, 19}}),
    figure("M+5,-3M+7,-8U4", {138, 4}),
    lines({{127, 11}, {129, 10}, {130, 4}}),
    lines({{120, 11}, {122, 7}, {120, 4}}),
    lines({{122, 20}, {122, 17}}),
    figure("M-3,-6M-2,-3U2", {117, 6}),
    arc(123.5, 39.51968, 34.50391, 1.231, 1.910597),
    lines({{135, 23}, {137, 25}}),
    figure("M+2,+3M+2,+4M-1,+6M-2,+7M-1,+4M+1,+3M-1,+7M-3,+6M-5,+6M-3,+4", {126, 75}),
    figure("D4M-1,-4M-3,-6M-1,-5M-3,-4M-3,-6M-4,-5U6U6M-2,-5", {109, 32}),
    figure("M-1,-4M+2,-3M+4,-2", {114, 23}),
    lines({{130, 39}, {131, 41}, {136, 42}}),
    lines({{138, 48}, {142, 49}, {144, 50}, {144, 52}}),
    lines({{112, 42}, {107, 44}, {105, 46}, {104, 47}}),
    lines({{121, 52}, {121, 53}, {120, 55}, {117, 57}}),
    lines({{128, 59}, {128, 61}}),
};

// Strokes 2 to 6 form one unbroken line, each figure picking up at the end listed for the one
// before. Stroke 7 starts afresh at (223,45), and strokes 8 and 9 run from its end back to
// (198,8), where stroke 1 began. Reordering these would displace the figures.
inline constexpr std::array<Stroke, 17> kTuberous = {
    lines({{198, 8}, {199, 13}}),
    figure("D5M-1,+4M-3,+1M-6,+1M-6,+3M-4,+3M-1,+5M+2,+12M-1,+2M-2,+3", {177, 52}),
    figure("M+6,-3M+6,-4M+2,-4U4M-2,-3M-3,-2H1U2M+4,-2M+3,-1", {192, 26}),
    figure("M+8,+1M+1,+3D2M-2,+1G1M-1,+2D6M+2,+1M+5,+2M+7,+5", {211, 50}),
    figure("M+6,+1M+6,+1U4U5H2M-5,-4H3M-5,-1M-2,-1M-1,-2", {205, 30}),
    figure("U4R5M+4,+1M+3,+1M+1,+3M-1,+2D4", {217, 37}),
    lines({{223, 45}, {228, 46}}),
    figure("M+7,+1M+6,-1M+2,-4M-3,-6M-5,-3M-8,-4M-7,-2M-3,-1M-9,-2M-3,-1", {205, 23}),
    figure("M+1,-3M+2,-6M-1,-6U2L10M+1,+2", {198, 8}),
    lines({{198, 42}, {194, 46}}),
    figure("M-1,+2M+1,+2M+4,+2R2M+4,-3M+1,-2", {205, 47}),
    lines({{193, 27}, {193, 29}, {196, 30}, {198, 33}}),
    lines({{177, 51}, {175, 53}, {174, 56}}),
    lines({{199, 52}, {199, 54}}),
    lines({{222, 52}, {222, 53}, {224, 55}, {222, 57}}),
    lines({{236, 47}, {238, 48}}),
    figure("M+1,+4M+2,-3M+1,-4", {242, 45}),
};

// Counted from the origin of kAerialViewport.
inline constexpr std::array<Stroke, 24> kAerial = {
    lines({{221, 8}, {224, 16}}),
    figure("F5M+4,+10M-3,+11M-6,+10M+4,+9D4M-1,+4M-2,+3M-2,+4R7", {230, 76}),
    figure("M+5,-10M-2,-6M+2,-1M+4,-3M+2,-3M+5,-3M+6,-1M+10,-3M+2,+1D2", {264, 49}),
    figure("M-3,+2M+1,+2M+5,+2R6M+12,-3M-5,-1M-2,-1M+8,-1M+6,+1R4", {296, 50}),
    figure("M-1,-4M-8,-1M+4,-1M+11,-3R5R3D1M+2,+1M+1,-3M-7,-1", {306, 39}),
    figure("M-12,-2M+1,-2M+2,-1L7M-7,+2M-3,+1H3G4M-4,+1M+1,+2", {270, 41}),
    figure("M+5,+3M-4,+1M-7,+1M-11,+1M-7,+1M-6,+3M-7,+3G1", {232, 55}),
    lines({{234, 53}, {233, 49}}),
    figure("M+3,-4M+5,-11M-2,-5M-3,-4M-4,-9M-3,-2M-3,-6M-5,-1", {221, 7}),
    lines({{230, 35}, {228, 34}, {222, 35}, {215, 37}}),
    lines({{228, 39}, {225, 40}, {217, 42}, {213, 41}}),
    lines({{232, 31}, {228, 31}}),
    figure("M-3,-2M-7,+1L8", {210, 30}),
    lines({{230, 33}, {223, 33}}),
    figure("M-6,+1H2L3", {212, 32}),
    lines({{229, 38}, {224, 38}}),
    figure("M-3,+1L9M-1,-2", {211, 37}),
    lines({{267, 46}, {276, 46}}),
    figure("M+8,-3M+4,-1M+6,-1M+9,-1", {303, 40}),
    lines({{280, 44}, {280, 41}, {277, 40}, {282, 37}}),
    lines({{288, 42}, {288, 38}, {292, 35}}),
    lines({{271, 47}, {269, 50}}),
    figure("M+2,+1M+6,+1R3", {280, 52}),
    lines({{280, 45}, {282, 46}, {289, 47}, {293, 49}}),
};

// The relative viewport that the aerial root is drawn in: its table counts from (45,5).
inline constexpr PixelRect kAerialViewport{45, 5, 600, 190};

// The one rect is clipping area, frame, saved area and the place where the image is put back. The
// span does not own its strokes, so it must refer to a table that outlives it, as the constexpr
// ones here do.
struct Card {
  PixelRect rect;
  std::string_view number;
  int number_row, number_column;
  std::span<const Stroke> strokes;
  bool relative;  // drawn in kAerialViewport
};

// In form order, which is also the order of stacking: card 2 covers card 1 from x = 70 to 112,
// card 3 covers card 2 from 150 to 180, and card 4 covers card 3 from 250 to 260. Every rect must
// stay inside kOverview, or the saved fan would lose an edge.
inline constexpr std::array<Card, kFormCount> kCards = {{
    {{3, 5, 112, 85}, "1", 10, 2, kFibrous, false},
    {{70, 1, 180, 81}, "2", 10, 11, kTap, false},
    {{150, 3, 260, 83}, "3", 10, 21, kTuberous, false},
    {{250, 8, 360, 91}, "4", 11, 33, kAerial, true},
}};

}  // namespace verdanis::root_forms
