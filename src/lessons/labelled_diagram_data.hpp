// The label sets of the eight lesson pictures: the names of the parts of the seedling, written
// on the card, and the leader lines from the card to each part.
#pragma once

#include <array>
#include <span>

#include "lessons/panel.hpp"

namespace verdanis::labelled_diagram {

struct LabelSet {
  std::span<const PlacedText> labels;  // written in this order while the card is white on black
  std::span<const Leader> leaders;     // drawn in this order once the viewport is reset
  // The picture's microscope view, if shown, is removed before the leader lines (the root tip
  // of the bean) or after them (the others).
  bool removes_microscope_first = false;
};

// The names of the parts, as several pictures label them.
inline constexpr std::string_view kLeaves = " Feuilles";
inline constexpr std::string_view kTheTwo = " Les   deux";  // above kCotyledons
inline constexpr std::string_view kStem = " La tigelle";
inline constexpr std::string_view kRootlets = " Radicelles";
inline constexpr std::string_view kMainRoot = " La  racine";  // above kMainRootEnd
inline constexpr std::string_view kMainRootEnd = " principale";
inline constexpr std::string_view kCotyledons =
    " cotyl\x82"
    "dons";
inline constexpr std::string_view kCotyledonsCapital =
    " Cotyl\x82"
    "dons";

// Bean, first picture: the seed.
inline constexpr std::array<PlacedText, 1> kLabels1{{{10, 24, "  Graine   "}}};
inline constexpr std::array<Leader, 1> kLeaders1{{Leader::line(200, 80, 150, 120)}};

// Bean, the radicle comes out.
inline constexpr std::array<PlacedText, 4> kLabels2{{
    {13, 23, kTheTwo},
    {14, 23, kCotyledons},
    {17, 23, kMainRoot},
    {18, 23, kMainRootEnd},
}};
inline constexpr std::array<Leader, 3> kLeaders2{{
    Leader::strokes(176, 101, "C1L30G8"),
    Leader::strokes(176, 101, "L8G15"),
    Leader::strokes(176, 133, "C1L17C0L2"),
}};

// Bean, the stem lifts the cotyledons.
inline constexpr std::array<PlacedText, 6> kLabels3{{
    {6, 23, kTheTwo},
    {7, 23, kCotyledons},
    {9, 23, kStem},
    {14, 23, kRootlets},
    {17, 23, kMainRoot},
    {18, 23, kMainRootEnd},
}};
inline constexpr std::array<Leader, 6> kLeaders3{{
    Leader::line(176, 46, 110, 56),
    Leader::strokes(176, 46, "C1L68C0L5"),
    Leader::line(176, 134, 120, 134),
    Leader::line(176, 70, 130, 70),
    Leader::line(176, 110, 140, 110),
    Leader::line(176, 110, 154, 100),
}};

// Bean, the young plant with its leaves.
inline constexpr std::array<PlacedText, 9> kLabels4{{
    {4, 23, kLeaves},
    {6, 23, kTheTwo},
    {7, 23, kCotyledons},
    {9, 23, kStem},
    {14, 23, kRootlets},
    {17, 23, kMainRoot},
    {18, 23, kMainRootEnd},
    {11, 23, " Une peau de"},
    {12, 23, " la graine"},
}};
inline constexpr std::array<Leader, 8> kLeaders4{{
    Leader::strokes(176, 30, "C1L2H5C0H10"),
    Leader::strokes(176, 46, "C1G2C0G3L4G8"),
    Leader::strokes(176, 46, "C1L2C0L58G10"),
    Leader::line(176, 134, 120, 134),
    Leader::strokes(176, 69, "C1L2C0L46"),
    Leader::line(176, 110, 140, 110),
    Leader::strokes(166, 110, "C1H6C0H4"),
    Leader::strokes(176, 85, "C1L4L3"),
}};

// Pea, first picture: the seed, with a longer line.
inline constexpr std::array<Leader, 2> kLeaders5{{
    Leader::line(200, 80, 150, 120),
    Leader::strokes(150, 120, "C1L40"),
}};

// Pea, the stem and the main root.
inline constexpr std::array<PlacedText, 3> kLabels6{{
    {13, 23, kStem},
    {17, 23, kMainRoot},
    {18, 23, kMainRootEnd},
}};
inline constexpr std::array<Leader, 2> kLeaders6{{
    Leader::strokes(176, 101, "C1L45"),
    Leader::strokes(176, 133, "C1L60"),
}};

// Pea, the cotyledons stay in the soil.
inline constexpr std::array<PlacedText, 5> kLabels7{{
    {12, 23, kCotyledonsCapital},
    {9, 23, kStem},
    {14, 23, kRootlets},
    {17, 23, kMainRoot},
    {18, 23, kMainRootEnd},
}};
inline constexpr std::array<Leader, 5> kLeaders7{{
    Leader::strokes(176, 71, "C1L65"),
    Leader::strokes(176, 111, "C1L45"),
    Leader::strokes(176, 135, "C1L65"),
    Leader::line(176, 95, 141, 95),
    Leader::line(141, 95, 110, 110),
}};

// Pea, the young plant.
inline constexpr std::array<PlacedText, 6> kLabels8{{
    {6, 23, kLeaves},
    {9, 23, kStem},
    {19, 23, kRootlets},
    {16, 23, kMainRoot},
    {17, 23, kMainRootEnd},
    {14, 23, kCotyledonsCapital},
}};
inline constexpr std::array<Leader, 6> kLeaders8{{
    Leader::line(176, 46, 146, 46),
    Leader::line(176, 70, 116, 70),
    Leader::line(176, 126, 110, 126),
    Leader::line(176, 110, 140, 110),
    Leader::line(140, 110, 110, 115),
    Leader::line(176, 150, 110, 150),
}};

// Pictures 1 to 8.
inline constexpr std::array<LabelSet, 8> kLabelSets{{
    {kLabels1, kLeaders1},
    {kLabels2, kLeaders2},
    {kLabels3, kLeaders3, true},
    {kLabels4, kLeaders4},
    {kLabels1, kLeaders5},
    {kLabels6, kLeaders6},
    {kLabels7, kLeaders7},
    {kLabels8, kLeaders8},
}};

}  // namespace verdanis::labelled_diagram
