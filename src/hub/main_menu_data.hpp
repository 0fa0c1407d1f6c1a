// Texts and geometry of the main menu screen.
#pragma once

#include <array>
#include <string_view>

#include "console/placed_text.hpp"
#include "screen_base/text_colours.hpp"
#include "screen_base/text_panel.hpp"

namespace verdanis::main_menu {

// Constants that lay out one text screen: colour pairs, rectangles in character cells, placed
// strings and two key tones. The menu box takes columns 9 to 29 and the intro panel columns 35 to
// 77; the help ticker runs on a row inside the box. The two keyword overlays must land on the same
// words of the panel text, so moving or rewording that text means moving them too.
inline constexpr TextColours kScreen{15, 3};
inline constexpr int kBorder = 3;
inline constexpr TextColours kPanel{15, 2};
inline constexpr TextColours kShadow{0, 3};
inline constexpr TextColours kBox{0, 5};
inline constexpr TextColours kTitle{15, 5};
inline constexpr TextColours kHighlight{15, 4};
inline constexpr TextColours kTickerWhite{15, 5};
inline constexpr TextColours kTickerGreen{10, 5};
inline constexpr TextColours kKeywordOn{1, 3};

struct Tone {
  int frequency;
  // Fractional because both tones below last less than one tick: an integer would cut 0.2 and 0.5
  // to 0.
  double ticks;
};
inline constexpr Tone kMoveTone{800, 0.2};    // the highlight moves
inline constexpr Tone kEnterTone{1000, 0.5};  // ENTER starts the item

// Each label is padded to 21 characters, the width of the menu box, so a highlight drawn over one
// label covers as many cells as over another.
inline constexpr std::array<std::string_view, 4> kItems = {
    " GERMINATION  EPIGEE ", " GERMINATION HYPOGEE ", " LES RACINES ....... ",
    " QUITTER -Retour DOS "};

inline constexpr CellRect kIntroPanel{4, 35, 21, 77};
inline constexpr CellRect kMenuBox{10, 9, 20, 29};
inline constexpr int kMenuRowBase = 11;  // item i is on row kMenuRowBase + 2 + i

inline constexpr PlacedText kMenuTitle{11, 18, "Menu"};
inline constexpr PlacedText kPanelTitle{5, 43, "LA GERMINATION DES PLANTES"};
inline constexpr int kPanelTextColumn = 37;
// Accented letters are single bytes of the DOS character set. A literal is cut after such a byte
// when a hex digit follows, because \x82 followed directly by c or e would be read as one longer
// escape.
inline constexpr std::array<PlacedText, 13> kPanelText = {{
    {8, kPanelTextColumn,
     "Quelques temps apr\x8as avoir \x82t\x82 plant\x82"
     "e,"},
    {9, kPanelTextColumn, "si les  conditions  sont favorables, la"},
    {10, kPanelTextColumn,
     "graine \x82"
     "clate et la radicule  apparait."},
    {11, kPanelTextColumn, "Celle-ci  s'enfoncera  dans  le  sol et"},
    {12, kPanelTextColumn, "deviendra la racine principale."},
    {13, kPanelTextColumn,
     "La  tigelle  se  d\x82velopp"
     "era et bient\x93t"},
    {14, kPanelTextColumn, "les premi\x8ares feuilles apparaitront."},
    {15, kPanelTextColumn,
     "  Si les cotyl\x82"
     "dons sont soulev\x82s  hors"},
    {16, kPanelTextColumn, "du  sol  lors  de  la naissance  de  la"},
    {17, kPanelTextColumn, "plante, on parlera alors de germination"},
    {18, kPanelTextColumn, "EPIGEE ."},
    {19, kPanelTextColumn, "  Si ceux-ci  restent  en place dans le"},
    {20, kPanelTextColumn, "sol, on parlera de germination HYPOGEE. "},
}};

// The words that light up with the highlighted item.
inline constexpr PlacedText kEpigeeWord{18, 36, " EPIGEE "};
// Panel row 20 starts at column 37 and has 31 characters before HYPOGEE, so its H is at 68; the
// overlay's leading space makes it start at 67.
inline constexpr PlacedText kHypogeeWord{20, 67, " HYPOGEE."};

// The help ticker: the instruction sentence (ends at 107), 23 spaces, the 47-character notice
// (131-177) and the series line (178-230).
inline constexpr int kTickerRow = 19;
// The window's last column, 9 + 21 - 1 = 29: the text comes in at the right edge.
inline constexpr int kTickerEntryColumn = 29;
inline constexpr int kTickerWindowColumn = 9;
inline constexpr int kTickerWidth = 21;
inline constexpr int kTickerGreenFromStep = 106;
inline constexpr int kTickerGap = 23;  // spaces between the instruction and the notice
inline constexpr std::string_view kTickerNotice = "VERDANIS  Version 1.00  (c) Les auteurs  2026  ";
inline constexpr std::string_view kTickerInstruction =
    "Utilisez les touches fl\x8a"
    "ch\x82"
    "es \x12 pour s\x82lectionner votre choix. "
    "Pressez la touche [ENTREE] pour l'ex\x82"
    "cution.";
inline constexpr std::string_view kTickerSeries =
    "** Ce programme est la 1 \x8are partie de PHYTOVERS **  ";

}  // namespace verdanis::main_menu
