#include "roots/root_forms.hpp"

namespace verdanis {

// Placeholder until the root forms are drawn.
void run_root_forms_menu(Program&) {}

}  // namespace verdanis
