// The key-help box of the germination lessons, shown by F1 in the definition box's place.
#include "glossary/glossary.hpp"
#include "glossary/glossary_data.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace glossary;

void show_key_help(Program& p) {
  Console& c = p.console;
  ImageBuffer& under = p.buffers->box_backing_buffer;
  c.grab_block(kDefinitionBox, under);
  clear_area(c, kDefinitionBox);
  // F1 stays off when the box closes; the lesson arms it again when it next sets its traps.
  c.disarm_key_trap(TrapKey::F1);
  c.draw_box(kDefinitionBox);
  for (const KeyHelpLine& line : kKeyHelpLines)
    c.write_at(line.text, line.line_end);
  c.wait_key_or_timeout(0);
  // On the cleared rectangle the exclusive-or put gives back exactly what was there.
  clear_area(c, kDefinitionBox);
  put_at(c, kDefinitionBox, under, PutAction::Xor);
}

}  // namespace verdanis
