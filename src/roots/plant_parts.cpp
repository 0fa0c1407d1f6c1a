#include "roots/roots.hpp"

#include "shell/main_menu.hpp"

namespace verdanis {

// Placeholder until the roots lesson exists: straight back to the menu.
void show_plant_parts_page(Program&) {
  return_to_main_menu();
}

}  // namespace verdanis
