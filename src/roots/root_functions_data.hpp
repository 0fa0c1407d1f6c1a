// The root functions page: a blue panel with a black drop shadow on cyan, five functions in
// five colours.
#pragma once

#include <array>
#include <string_view>

#include "console/placed_text.hpp"
#include "screen_base/text_colours.hpp"
#include "screen_base/text_panel.hpp"

namespace verdanis::root_functions {

inline constexpr TextColours kScreen{0, 3};
inline constexpr int kBorder = 3;
inline constexpr TextColours kPanel{15, 1};
inline constexpr TextColours kShadow{0, 3};
inline constexpr TextColours kWipe{3, 3};

inline constexpr int kBlankLines = kRows;  // written before the screen is cleared

inline constexpr int kMessageRow = kRows;
inline constexpr std::string_view kMessage =
    "                    Pressez une touche pour page suivante...                    ";

// The panel, rows and columns inclusive; the shadow falls one cell right and one row down.
inline constexpr CellRect kPanelCells{3, 10, 20, 69};

struct Line {
  TextColours colours;
  PlacedText text;
};
inline constexpr std::array<Line, 7> kLines = {{
    {{15, 1}, {4, 29, "FONCTIONS DES  RACINES"}},
    {{10, 1}, {7, 15, "*  Elles fixent la plante au sol."}},
    {{11, 1}, {9, 15, "*  Elles absorbent, dans le sol,les aliments"}},
    {{11, 1},
     {10, 15,
      "   n\x82"
      "cessaires \x85 la plante."}},
    {{12, 1}, {12, 15, "*  Elles respirent."}},
    {{13, 1}, {14, 15, "*  Elles conduisent la s\x8ave."}},
    {{14, 1}, {16, 15, "*  Les tubercules servent d'organes de r\x82serves."}},
}};

}  // namespace verdanis::root_functions
