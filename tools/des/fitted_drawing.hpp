// A teacher's drawing, of any size, brought to the place of a picture on the screen: seen at
// the screen's proportions (a screen pixel is 2.4 times as tall as it is wide), on white paper.
#pragma once

#include "one_bit_picture.hpp"
#include "program_catalogue.hpp"

namespace des {

enum class Fitting {
  Whole,  // the drawing has the place's proportions and fills it
  Fit,    // the whole drawing, as large as fits, white around it
  Crop,   // the place filled, what overflows it cut off
};

// The size of a place of `screen` pixels as it looks: `screen.height` times 2.4 (rounded).
Size seen_size(Size screen);

// Whether a drawing of `drawing` pixels has the proportions of the place, within 2 %, so that
// filling the place changes its shapes by no more than that.
bool has_proportions_of(Size drawing, Size screen);

// The brightness of each screen pixel of the place: the average of the part of the drawing it
// covers, transparent parts and the margins of Fit white.
GreyPicture place_drawing(const verdanis::platform::RgbaImage& drawing, Size screen,
                          Fitting fitting);

}  // namespace des
