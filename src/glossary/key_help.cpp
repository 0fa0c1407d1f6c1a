// The key-help box of the germination lessons, shown by F1 in the definition box's place.
#include "glossary/glossary.hpp"
#include "glossary/glossary_data.hpp"

namespace verdanis {

using namespace glossary;

void show_key_help(Program& p) {
  Console& c = p.console;
  ImageBuffer& under = p.buffers->box_backing_buffer;
  grab(c, kDefinitionBox, under);
  clear(c, kDefinitionBox);
  // F1 stays off when the box closes; the lesson arms it again when it next sets its traps.
  c.disarm_key_trap(TrapKey::F1);
  frame(c, kDefinitionBox);
  for (const KeyHelpLine& line : kKeyHelpLines)
    c.write_at(line.row, kKeyHelpColumn, line.text, line.line_end);
  c.wait_key_or_timeout(0);
  // On the cleared rectangle the exclusive-or put gives back exactly what was there.
  clear(c, kDefinitionBox);
  put(c, kDefinitionBox, under, PutAction::Xor);
}

}  // namespace verdanis
