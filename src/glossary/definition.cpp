/*
 * Draws one glossary entry: its four lines first, then the inversion, which must come last to
 * include them.
 */
#include "glossary/definition.hpp"

#include <cassert>

#include "glossary/glossary_data.hpp"
#include "glossary/glossary_entries.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace glossary;

void show_definition(Program& p, int entry) {
  assert(entry >= 1 && entry <= static_cast<int>(glossary_entries.size()));
  Console& c = p.console;
  // Entries count from 1, the array from 0: entry 15 is index 14.
  const GlossaryEntry& e = glossary_entries[entry - 1];
  for (int k = 0; k < 4; ++k)
    c.write_at(kDefinitionRow + k, kDefinitionColumn, e.lines[k]);
  invert_area(c, kDefinitionBox, p.buffers->definition_buffer);
}

}  // namespace verdanis
