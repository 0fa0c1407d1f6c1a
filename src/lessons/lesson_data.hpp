// The pictures of the two germination lessons, their text boxes and their texts.
#pragma once

#include <array>
#include <string_view>

#include "console/pixel_rect.hpp"
#include "screen_base/picture_catalogue.hpp"

namespace verdanis::lesson_pictures {

// Each lesson shows four pictures, numbered 1-4 for the bean and 5-8 for the pea; step k of
// either lesson uses picture_buffer k and text box k.
inline constexpr int kStepsPerLesson = 4;
struct LessonPictures {
  int first_picture;
  std::array<Picture, kStepsPerLesson> files;

  constexpr int last_picture() const { return first_picture + kStepsPerLesson - 1; }
};
inline constexpr LessonPictures kBean{
    1, {Picture::bean_1, Picture::bean_2, Picture::bean_3, Picture::bean_4}};
inline constexpr LessonPictures kPea{
    kBean.last_picture() + 1, {Picture::pea_1, Picture::pea_2, Picture::pea_3, Picture::pea_4}};

constexpr bool is_picture(int n) {
  return n >= kBean.first_picture && n <= kPea.last_picture();
}
// Where the previous picture is not there.
constexpr bool is_first_picture(int n) {
  return n == kBean.first_picture || n == kPea.first_picture;
}

// A text box: a rectangle cleared to black, a white frame inside it and a drop shadow along its
// bottom and right edges. Each box of the cascade has its own shadow lines.
struct Line {
  int x1, y1, x2, y2;
};
struct TextBox {
  PixelRect cleared;
  PixelRect frame;
  Line bottom_shadow;
  Line right_shadow;
};
inline constexpr std::array<TextBox, kStepsPerLesson> kTextBoxes{{
    {{258, 1, 603, 53}, {258, 1, 599, 51}, {260, 53, 603, 53}, {603, 53, 603, 4}},
    {{277, 48, 614, 95}, {277, 48, 610, 93}, {279, 95, 614, 95}, {614, 95, 614, 50}},
    {{283, 88, 624, 135}, {283, 88, 620, 133}, {285, 135, 624, 135}, {624, 135, 624, 90}},
    {{274, 48, 639, 140}, {274, 48, 635, 138}, {276, 140, 639, 140}, {639, 140, 639, 52}},
}};

// The text of one picture: an optional title, then one line a row from first_row on, each
// starting in `column`. Spaces inside and at the end of the lines are part of them.
struct PictureText {
  PlacedText title;  // no text: no title
  int first_row, column;
  std::array<std::string_view, 5> lines;  // empty entries end the text
};

inline constexpr std::array<PictureText, 2 * kStepsPerLesson> kTexts{{
    // 1: the bean, seed
    {{1, 44, " GERMINATION EPIGEE "},
     3,
     35,
     {"  Pendant la croissance de la tigelle,",
      "  les cotyl\x82"
      "dons sont port\x82s au dessus",
      "  du sol, comme ici la germination  du", "  haricot. "}},
    // 2
    {{},
     8,
     40,
     {"La peau de la graine \x82"
      "clate et la",
      "radicule apparait. La radicule va", "devenir  racine  principale et se",
      "couvrir de poils absorbants."}},
    // 3
    {{},
     13,
     41,
     {"La tigelle  grandit  en  poussant",
      "les deux  cotyl\x82"
      "dons au dessus du",
      "sol. Sur la racine,les radicelles", "apparaissent."}},
    // 4
    {{},
     10,
     37,
     {"Les cotyl\x82"
      "dons fournissent l'alimentation",
      "n\x82"
      "cessaire \x85  la  croissance  de la jeune",
      "plante. Ils vont, petit \x85 petit, se vider", "et finiront par tomber.",
      "La germination est termin\x82"
      "e."}},
    // 5: the pea, seed
    {{1, 44, " GERMINATION HYPOGEE"},
     3,
     35,
     {"  Les cotyl\x82"
      "dons restent enterr\x82s dans",
      "  le sol comme ici dans la germination", "  du petit pois.                      "}},
    // 6
    {{},
     8,
     40,
     {"La plantule  va se d\x82velopper. La", "gemmule fournira  la tige  et les",
      "feuilles. La radicule fournira la", "racine.                  "}},
    // 7
    {{},
     13,
     41,
     {"La tigelle grandit.Les cotyl\x82"
      "dons",
      "restent dans le sol.Sur la racine", "des radicelles apparaissent."}},
    // 8
    {{},
     11,
     37,
     {"Les  cotyl\x82"
      "dons  vont, petit \x85  petit  se",
      "vider. Sur les  radicelles  apparaitront,", "un  peu  plus  tard, de petites  boursou-",
      "flures: ce sont des nodosit\x82s.    "}},
}};

}  // namespace verdanis::lesson_pictures
