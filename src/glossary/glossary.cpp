#include "glossary/glossary.hpp"

namespace verdanis {

// Placeholders until the browser and the key-help box are drawn: they return at once.
void run_glossary(Program&) {}
void show_key_help(Program&) {}

}  // namespace verdanis
