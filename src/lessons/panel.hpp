// The narrow card drawn over the right edge of a lesson picture, shared by the labelled diagram
// and the microscope views: its labels, the leader lines that run from it into the pictures,
// and the steps that open and turn it.
#pragma once

#include <span>
#include <string_view>

#include "console/pixel_rect.hpp"
#include "console/placed_text.hpp"
#include "screen_base/program.hpp"

namespace verdanis {

// Where the card lies on the screen. The labels are written while it is white on black; it is
// inverted at the end, so it shows as black writing on a white card.
inline constexpr PixelRect kCard{170, 20, 280, 160};

// A leader line: a straight white line, or a figure string run from a plotted start point
// (white "C1" strokes show on dark parts, black "C0" strokes on light ones).
struct Leader {
  enum class Kind { Line, Figure } kind;
  int x1, y1;
  int x2 = 0, y2 = 0;            // the end of a line
  std::string_view figure = {};  // the strokes of a figure

  static constexpr Leader line(int x1, int y1, int x2, int y2) {
    return {Kind::Line, x1, y1, x2, y2};
  }
  static constexpr Leader strokes(int x, int y, std::string_view figure) {
    return {Kind::Figure, x, y, 0, 0, figure};
  }
};

// Clears the card, frames it and draws its drop shadow; the viewport stays on the card.
void open_panel(Console& c);
// Each with a line end, in the 8 x 8 grid of the graphics screen.
void write_labels(Console& c, std::span<const PlacedText> labels);
void draw_leaders(Console& c, std::span<const Leader> leaders);
// Turns the card to black on white in one grab and one inverting put.
void invert_panel(Program& p);

// The rectangle saved right after the picture and its text box were drawn: it reaches from the
// picture's right part to the card's last column, so putting it back removes a card and its
// leader lines (all but the few stroke ends that run beyond it).
inline constexpr PixelRect kOverlayArea{110, 20, kCard.x2, kCard.y2};
void put_overlay_backing(Program& p);

}  // namespace verdanis
