// The roots lesson's first page: the parts of a plant, with the glossary on F1.
#include "glossary/glossary.hpp"
#include "roots/plant_parts_data.hpp"
#include "roots/roots.hpp"

namespace verdanis {

using namespace plant_parts;

namespace {

static_assert(kKeyLine.text.size() == 77);

bool is_s_key(const KeyText& key) {
  return key == "S" || key == "s";
}

// The page up to the pupil's S; the traps are off again when it returns.
void run_plant_parts_page(Program& p) {
  Console& c = p.console;
  // Before F1 can open the glossary: it must not write the germination lessons' help lines here.
  p.glossary_origin = 1;
  c.bind_key_trap(TrapKey::F1, [&p] { glossary_trap_handler(p); });
  c.arm_key_trap(TrapKey::F1);
  c.set_mode(GraphicsMode);
  c.clear_screen();
  c.set_text_size(kColumns, kRows);
  c.write_at(kKeyLine);
  c.draw_box(kFrame);
  c.write_at(kTitle);
  draw_plant_parts(c);
  // Every other key, extended keys too, is read and dropped; F1 and F10 act through their traps.
  {
    const Console::WaitingLoop waiting = c.expect_key();
    while (!is_s_key(c.poll_key())) {
    }
  }
  c.disarm_key_trap(TrapKey::F1);
  c.disarm_key_trap(TrapKey::F10);
}

}  // namespace

void draw_plant_parts(Console& c) {
  draw_strokes(c, kStrokes);
  for (int x = kGround.first_x; x <= kGround.last_x; x += kGround.step) {
    c.plot(x, kGround.y, 1);
    c.run_figure(kGround.dash);
  }
  for (const PlacedText& label : kLabels)
    c.write_at(label);
}

void glossary_trap_handler(Program& p) {
  run_glossary(p);
}

void restart_roots_lesson(Program& p) {
  p.console.disarm_key_trap(TrapKey::F1);
  // F1 may come while a card of the root-forms menu is drawn in its own viewport; the plant
  // page, which clears and draws the whole screen, must not start inside it.
  p.console.reset_viewport();
  throw RestartRootsLesson{};
}

void show_plant_parts_page(Program& p) {
  for (;;) {
    try {
      run_plant_parts_page(p);
      show_root_functions_page(p);
    } catch (const RestartRootsLesson&) {
      // Whatever the lesson had open is abandoned; it starts again at this page.
    }
  }
}

}  // namespace verdanis
