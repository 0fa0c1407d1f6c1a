// Texts and geometry of the root-forms menu: its panel, the text box under the cards, the text
// block of each form, and the definition pages.
#pragma once

#include <array>
#include <string_view>

#include "console/placed_text.hpp"
#include "roots/root_form_drawings_data.hpp"

namespace verdanis::root_forms {

// ---- the menu panel, inverted once drawn; the bar is its current label in normal video
inline constexpr PixelRect kPanel{529, 2, 639, 70};
inline constexpr PixelRect kPanelFrame{531, 3, 636, 67};
inline constexpr PlacedText kPanelTitle{2, 68, "  RACINES "};
inline constexpr PlacedText kVersionLine{23, 54, "Verdanis ...... Vers 1.01"};

inline constexpr int kItemCount = 5;
inline constexpr int kQuitItem = 5;
inline constexpr int kFirstItemRow = 4;  // item n on row n + 3
inline constexpr int kItemColumn = 68;
inline constexpr std::array<std::string_view, kItemCount> kItemLabels = {
    "FASCICULEE  ", "PIVOTANTE   ", "TUBERCULEUSE", "AERIENNE    ", "  Quitter   "};

// The shadow lies outside the panel rectangle, so it stays white when the panel is inverted.
inline constexpr int kShadowColumn = 66, kShadowTop = 2, kShadowBottom = 9;
inline constexpr int kShadowRow = 10, kShadowFirstColumn = 66, kShadowLastColumn = 79;
inline constexpr std::string_view kShadowSide = "\xdd";
inline constexpr std::string_view kShadowBottomEdge = "\xdf";

inline constexpr std::array<PlacedText, 6> kKeyHelp = {{
    {12, 68, "Utilisez les"},
    {13, 69, "\x18 \x19 ou \x1b \x1a"},
    {15, 68, "[F1 ] Retour"},
    {16, 74, "racine"},
    {18, 68, "[ESC] Retour"},
    {19, 74, "Menu"},
}};

// ---- the text box under the cards
inline constexpr PixelRect kTextBox{1, 110, 370, 190};
inline constexpr PlacedText kTextBoxTitle{14, 14, " FORMES DES RACINES "};

inline constexpr int kBlockWidth = 31;
inline constexpr std::string_view kBlankLine = "                               ";
inline constexpr int kBlockLines = 5;
// Where a form's text block goes: a heading, four lines, and the card number.
inline constexpr std::array<PlacedText, kBlockLines> kBlockPlaces = {
    {{16, 3, {}}, {18, 5, {}}, {19, 5, {}}, {20, 5, {}}, {21, 5, {}}}};
inline constexpr PlacedText kNumberPlace{23, 42, {}};

struct TextBlock {
  std::array<std::string_view, kBlockLines> lines;
  std::string_view number;
};
inline constexpr std::array<TextBlock, kFormCount> kTextBlocks = {{
    {{"RACINE FASCICULEE:             ", kBlankLine, "Le pivot,dans ce cas, est court",
      "et il en  part un faisceau tr\x8as",
      "allong\x82"
      " de radicelles.         "},
     "[1]"},
    {{"RACINE PIVOTANTE:              ", kBlankLine, "La racine principale (ou pivot)",
      "est  longue,  robuste, et  plus",
      "d\x82velopp\x82"
      "e que les radicelles. "},
     "[2]"},
    {{"RACINE TUBERCULEUSE:           ", kBlankLine, "Les racines  sont  charnues  et",
      "gonfl\x82"
      "es de r\x82serves nutritives",
      kBlankLine},
     "[3]"},
    {{"RACINE AERIENNE :              ", "Ces racines  se  d\x82veloppent le",
      "long  de  la  tige et fixent la", "plante aux arbres ou aux murs. ", kBlankLine},
     "[4]"},
}};

// What the box says while "  Quitter   " is chosen; the card number is erased.
inline constexpr std::array<PlacedText, 7> kQuitBlock = {{
    {16, 3, kBlankLine},
    {18, 5, "    Pressez  [ENTREE]  pour    "},
    {19, 5, "        retour au MENU         "},
    {20, 5, kBlankLine},
    {21, 5, kBlankLine},
    {22, 5, kBlankLine},
    {23, 42, "   "},
}};

// ---- the definition page, white with a black frame, over the text box and the panel's foot
inline constexpr PixelRect kPageBacking{144, 88, 602, 192};
inline constexpr PixelRect kPageViewport{146, 90, 600,
                                         190};  // its border makes the page one larger
inline constexpr PixelRect kPageFrame{148, 92, 598, 188};

struct DefinitionLine {
  int form;
  PlacedText text;
};
inline constexpr std::array<DefinitionLine, 22> kDefinitions = {{
    {1,
     {14, 23,
      " D\x82"
      "finition:  "}},
    {1, {16, 21, "          Se dit d'une racine o\x97 il est impossible"}},
    {1, {17, 21, "          de distinguer l'axe principal(ou pivot)."}},
    {1, {19, 23, " Exemples  : "}},
    {1, {21, 21, "          La racine du poireau."}},
    {1, {22, 21, "          La racine du bl\x82."}},
    {2,
     {14, 23,
      " D\x82"
      "finition:  "}},
    {2, {16, 21, "          Se dit lorsqu'une seule racine principale"}},
    {2, {17, 21, "          s'enfonce perpendiculairement dans le sol."}},
    {2, {19, 23, " Exemples  : "}},
    {2, {21, 21, "          La racine de la carotte."}},
    {2, {22, 21, "          La racine du haricot."}},
    {3,
     {14, 23,
      " D\x82"
      "finition:  "}},
    {3, {16, 21, "          Se dit d'une racine comportant des"}},
    {3, {17, 21, "          excroissances charnues ."}},
    {3, {19, 23, " Exemple   : "}},
    {3, {21, 21, "          La racine du dahlia."}},
    {4,
     {14, 23,
      " D\x82"
      "finition:  "}},
    {4, {16, 21, "          Se dit d'une racine apparaissant sur la"}},
    {4, {17, 21, "          tige a\x82rienne d'une plante."}},
    {4, {19, 23, " Exemple   : "}},
    {4, {21, 21, "          Les racines du lierre."}},
}};

}  // namespace verdanis::root_forms
