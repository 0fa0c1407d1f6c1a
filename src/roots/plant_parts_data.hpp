// The plant of the roots lesson's first page: its strokes in drawing order, the dashed ground
// line, the labels and the page's texts.
#pragma once

#include <array>
#include <string_view>

#include "console/pixel_rect.hpp"
#include "console/placed_text.hpp"
#include "roots/strokes.hpp"

namespace verdanis::plant_parts {

// Left leaf outline 1-4, right leaf outline 5-7, the bud 8-12, the stem 13-14 down to the
// collar, the main root 15-17 down to its tip, the rootlets 18-29, the left leaf's veins
// 30-34, the right leaf's veins 35-41, and the hatching inside the stem 42.
inline constexpr std::array<Stroke, 42> kStrokes = {{
    arc(346.9968, 55.46219, 87.66996, 0.6647368, 1.789218),
    arc(349.9455, 12.86596, 22.01163, 3.064047, 4.623897),
    lines({{348, 24}, {364, 27}, {380, 29}, {396, 30}, {413, 31}}),
    lines({{413, 31}, {420, 30}}),
    arc(493, 83.27798, 127.8143, 1.285274, 2.178695),
    arc(497.6774, 21.52582, 31.33969, 4.151259, 0.03304604),
    arc(444.8285, 61.0607, 62.7859, 0.9568369, 1.994762),
    arc(426.3818, 18.79036, 10.49781, 2.350657, 3.787706),
    lines({{418, 22}, {425, 22}}),
    arc(412.8387, 19.99382, 12.78695, 5.969099, 0.8780825),
    lines({{417, 23}, {418, 29}}),
    lines({{425, 22}, {426, 27}, {426, 31}}),
    lines({{426, 31}, {427, 44}, {427, 57}, {425, 69}, {421, 82}}),
    lines({{419, 31}, {420, 44}, {419, 56}, {417, 69}, {414, 81}}),
    lines({{414, 81}, {414, 96}, {414, 112}, {415, 127}, {416, 142}}),
    lines({{416, 142}, {416, 130}, {416, 119}, {418, 107}, {420, 96}}),
    lines({{420, 96}, {422, 88}, {421, 83}}),
    arc(409.5822, 90.48011, 15.37831, 1.279413, 2.818414),
    lines({{395, 88}, {391, 89}, {387, 90}, {382, 91}, {378, 91}}),
    arc(445, 84.26379, 24.14813, 3.451202, 5.006499),
    arc(452.1237, 106.6567, 20.98582, 0.4522227, 1.576694),
    arc(408.3825, 105.0033, 7.503299, 0.907908, 3.693739),
    lines({{402, 107}, {399, 107}, {396, 108}, {394, 108}, {391, 109}}),
    lines({{401, 107}, {402, 110}}),
    lines({{438, 96}, {442, 101}, {445, 107}, {445, 112}}),
    lines({{378, 91}, {367, 92}, {358, 95}, {357, 99}}),
    lines({{360, 95}, {367, 98}, {367, 103}}),
    lines({{386, 91}, {385, 97}, {386, 102}}),
    lines({{420, 105}, {427, 107}, {430, 111}}),
    lines({{418, 30}, {404, 27}}),
    figure("S4C1M-13,-3M-13,-5M-7,-1L12M-8,-2M-19,-3"),
    lines({{380, 21}, {367, 23}, {353, 22}, {346, 23}}),
    lines({{395, 25}, {394, 21}, {387, 16}}),
    lines({{374, 18}, {374, 16}, {366, 13}}),
    lines({{430, 29}, {453, 25}}),
    figure("M+17,+1M+19,+2M+7,+1R10E3M+7,-2M+8,-2"),
    lines({{507, 29}, {513, 29}, {523, 28}}),
    lines({{477, 27}, {487, 25}, {499, 19}}),
    lines({{495, 29}, {497, 32}, {506, 36}}),
    lines({{471, 27}, {478, 31}, {488, 36}}),
    lines({{463, 25}, {476, 22}, {476, 19}}),
    fill(422, 34),
}};

// The ground line: twenty dashes on row y, each a point at x followed by the figure string.
struct GroundLine {
  int first_x, last_x, step, y;
  std::string_view dash;
};
inline constexpr GroundLine kGround{323, 513, 10, 82, "R5"};

inline constexpr int kLabelColumn = 15;
inline constexpr std::array<PlacedText, 5> kLabels = {{
    {4, kLabelColumn, "Feuilles _ _ _ _ _ _ _ _ _ _"},
    {7, kLabelColumn, "Tige _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"},
    {10, kLabelColumn, "Collet  _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"},
    {13, kLabelColumn, "Radicelle _ _ _ _ _ _ _ _ _ _ _ _"},
    {16, kLabelColumn, "Racine  _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"},
}};

// The page round the drawing. The title's cells cut the frame's bottom edge where it stands.
inline constexpr PixelRect kFrame{100, 1, 539, 164};
inline constexpr PlacedText kKeyLine{
    kRows, 1, "[F1] Affiche le dictionnaire  [ESC] Quitte le dictionnaire  [S] page suivante"};
inline constexpr PlacedText kTitle{21, 21, " PARTIES CONSTITUTIVES  D 'UNE PLANTE "};

}  // namespace verdanis::plant_parts
