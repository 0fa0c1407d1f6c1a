/*
 * Draws each root-form card once, saves its image, and afterwards brings the card to the front by
 * putting that image back inverted. The overview and the menu share the card_cached flags and the
 * card buffers, so the flags must be cleared before build_forms_overview runs. A first drawing
 * appears in normal video; only a saved one is inverted.
 */
#include "roots/root_form_drawings.hpp"

#include "roots/root_forms_data.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace root_forms;

namespace {

static_assert(kBlankLine.size() == kBlockWidth);

constexpr bool block_lines_fill_the_box() {
  for (const TextBlock& block : kTextBlocks) {
    for (std::string_view line : block.lines) {
      if (line.size() != kBlockWidth) return false;
    }
  }
  return true;
}
static_assert(block_lines_fill_the_box(), "a shorter line would leave the last one's tail");

void draw_card(Program& p, int form) {
  Console& c = p.console;
  const Card& card = kCards[form - 1];
  const PixelRect& r = card.rect;
  clear_into_viewport(c, r);  // also blanks whatever earlier card lies under this one
  c.draw_box(r);
  c.write_at(card.number_row, card.number_column, card.number);
  if (card.relative) {
    const PixelRect& v = kAerialViewport;
    c.set_viewport(v, std::nullopt, std::nullopt, true);
  }
  draw_strokes(c, card.strokes);
  // The grab below takes the card's rectangle in screen coordinates, so the viewport must be gone
  // first.
  c.reset_viewport();
  c.grab_block(r, p.buffers->card_buffer[form - 1]);
  p.card_cached[form - 1] = 1;
}

// Nothing is cleared beforehand: the lines are padded to 31 characters and so cover the previous
// form's text.
void write_text_block(Console& c, int form) {
  const TextBlock& block = kTextBlocks[form - 1];
  for (int i = 0; i < kBlockLines; ++i)
    c.write_at(kBlockPlaces[i].row, kBlockPlaces[i].column, block.lines[i]);
  c.write_at({kNumberPlace.row, kNumberPlace.column, block.number});
}

}  // namespace

void build_forms_overview(Program& p) {
  Console& c = p.console;
  p.overview_pass = 1;
  for (int form = 1; form <= kFormCount; ++form)
    show_root_form(p, form);
  p.overview_pass = 0;
  c.reset_viewport();
  c.grab_block(kOverview, p.buffers->overview_buffer);
}

void show_root_form(Program& p, int form) {
  // Forms count from 1 but the arrays from 0, so form 0 would index element -1.
  if (form < 1 || form > kFormCount) return;
  Console& c = p.console;
  const Card& card = kCards[form - 1];
  if (p.card_cached[form - 1] == 1) {
    put_at(c, card.rect, p.buffers->card_buffer[form - 1], PutAction::InvertedCopy);
  } else {
    draw_card(p, form);
  }
  if (p.overview_pass == 0) write_text_block(c, form);
}

}  // namespace verdanis
