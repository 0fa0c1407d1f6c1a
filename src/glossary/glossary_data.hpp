// Geometry and texts of the glossary browser and of the key-help box.
#pragma once

#include <array>
#include <string_view>

#include "console/pixel_rect.hpp"
#include "console/placed_text.hpp"

namespace verdanis::glossary {

// The list panel at the top right, with its frame, title and one label a row.
inline constexpr PixelRect kListPanel{529, 2, 639, 140};
inline constexpr PixelRect kListFrame{531, 3, 636, 138};
inline constexpr std::string_view kTitle = "DICTIONNAIRE";
inline constexpr int kTitleRow = 2;
inline constexpr int kListColumn = 68;
inline constexpr int kFirstListRow = 3;  // entry n stands on row n + 2

// The definition box at the bottom right, shared with the key-help box; its frame is its edge.
inline constexpr PixelRect kDefinitionBox{312, 140, 631, 180};
inline constexpr int kDefinitionRow = 19;  // the first of the four lines
inline constexpr int kDefinitionColumn = 41;

// The three help lines of a germination lesson, left of the box, which the lesson frame writes
// too: while the browser is open they tell how to leave it.
inline constexpr int kHelpRow = 21;
inline constexpr int kHelpColumn = 27;
inline constexpr std::array<std::string_view, 3> kBrowserHelpLines = {
    "touche [ESC]", "pour quitter", "dictionnaire"};
inline constexpr std::array<std::string_view, 3> kLessonHelpLines = {"Aide:       ", " Pressez la ",
                                                                     " touche [F1]"};

// The key-help box: the arrows (codes 27 and 26) and the ENTER sign (169 and 16) as glyphs.
struct KeyHelpLine {
  PlacedText text;
  bool line_end;
};
inline constexpr int kKeyHelpColumn = 42;
inline constexpr std::array<KeyHelpLine, 4> kKeyHelpLines = {{
    {{19, kKeyHelpColumn, "\x1b \x1a pour d\x82placer le curseur."}, true},
    {{20, kKeyHelpColumn, "\xa9\x10  pour l'affichage."}, true},
    {{21, kKeyHelpColumn, "[esc] pour quitter le dictionnaire."}, false},
    {{22, kKeyHelpColumn, "-------- Pressez une touche -------"}, false},
}};

}  // namespace verdanis::glossary
