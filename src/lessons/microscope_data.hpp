// The four microscope views: the picture file of each, its flags in LessonState, and the texts
// and leader lines of its MICROSCOPE card.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "lessons/panel.hpp"
#include "screen_base/picture_catalogue.hpp"
#include "screen_base/program.hpp"

namespace verdanis::microscope {

struct View {
  std::array<int, 2> pictures;  // the lesson pictures that show it (0: none)
  Picture file;                 // its picture, with its buffer and place in the catalogue
  LessonState::MicroPicture loaded_flag;
  LessonState::MicroView shown_flag;
  int last_view_value;  // what last_micro_view holds once it is shown
  // The root tip saves the screen under its picture once more after removing a card, on the
  // first show of a visit only.
  bool grabs_backing_again;
  std::span<const PlacedText> caption;
  std::span<const PlacedText> parts;
  std::span<const Leader> leaders;
};

inline constexpr PlacedText kHeading{4, 24, "MICROSCOPE"};

inline constexpr std::array<PlacedText, 2> kBeanCaption{
    {{6, 23, "Coupe  d'un"}, {7, 23, "  haricot "}}};
inline constexpr std::array<PlacedText, 2> kPeaCaption{
    {{6, 23, "Coupe  d'un"}, {7, 23, "   pois"}}};
inline constexpr std::array<PlacedText, 6> kSeedParts{{
    {9, 23, " Petites"},
    {10, 23, " feuilles de"},
    {11, 23, " la gemmule"},
    {13, 23, " Tigelle   "},
    {15, 23, " Radicule  "},
    {17, 23,
     " Cotyl\x82"
     "don"},
}};
inline constexpr std::array<Leader, 4> kBeanLeaders{{
    Leader::strokes(264, 86, "C1R26C0R90"),
    Leader::strokes(260, 102, "C1R20C0R40"),
    Leader::strokes(260, 118, "C1R36C0R24"),
    Leader::strokes(260, 134, "C1E6R41C0R34"),
}};
inline constexpr std::array<Leader, 4> kPeaLeaders{{
    Leader::strokes(264, 86, "C1R40C0R90"),
    Leader::strokes(260, 102, "C1R20C1R20R20"),
    Leader::strokes(260, 118, "C1R36C1R18C0R4"),
    Leader::strokes(260, 134, "C1E6R61C0R34"),
}};

inline constexpr std::array<PlacedText, 1> kRootCaption{{{6, 23, "  Racine"}}};
inline constexpr std::array<PlacedText, 5> kRootParts{{
    {9, 23, " Zone   "},
    {10, 23, " pilif\x82re. "},
    {11, 23, " (Poils     "},
    {12, 23, " absorbants)"},
    {15, 23, " Coiffe    "},
}};
inline constexpr std::array<Leader, 2> kRootLeaders{{
    Leader::strokes(264, 94, "C1R26C0R70"),
    Leader::strokes(260, 118, "C1R36C0R24"),
}};

inline constexpr std::array<PlacedText, 1> kNoduleCaption{{{7, 23,
                                                            " Nodosit\x82"
                                                            "  "}}};
inline constexpr std::array<PlacedText, 10> kNoduleParts{{
    {9, 23, "Ces  petites"},
    {10, 23, "boules con-"},
    {11, 23, "tiennent des"},
    {12, 23, "microbes qui"},
    {13, 23, "utilisent"},
    {14, 23, "l'azote de "},
    {15, 23, "l'air pour "},
    {16, 23, "fabriquer   "},
    {17, 23, "des mati\x8ares"},
    {18, 23,
     "azot\x82"
     "es.   "},
}};
inline constexpr std::array<Leader, 1> kNoduleLeaders{{Leader::line(264, 56, 370, 90)}};

inline constexpr std::array<View, 4> kViews{{
    {{1, 0},
     Picture::micro_1,
     LessonState::kSeedPicture,
     LessonState::kBeanSection,
     1,
     false,
     kBeanCaption,
     kSeedParts,
     kBeanLeaders},
    {{3, 7},
     Picture::micro_2,
     LessonState::kRootPicture,
     LessonState::kRootTip,
     3,
     true,
     kRootCaption,
     kRootParts,
     kRootLeaders},
    {{5, 0},
     Picture::micro_3,
     LessonState::kSeedPicture,
     LessonState::kPeaSection,
     5,
     false,
     kPeaCaption,
     kSeedParts,
     kPeaLeaders},
    {{8, 0},
     Picture::micro_4,
     LessonState::kNodulePicture,
     LessonState::kNodule,
     8,
     false,
     kNoduleCaption,
     kNoduleParts,
     kNoduleLeaders},
}};

}  // namespace verdanis::microscope
