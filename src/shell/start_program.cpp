/*
 * Reserves the image buffers and clears an 80 by 25 graphics screen, then hands control to the
 * main menu.
 */
#include "shell/start_program.hpp"

#include "shell/main_menu.hpp"

namespace verdanis {

void start_program(Program& p) {
  p.buffers = std::make_unique<ImageBuffers>();
  Console& c = p.console;
  c.set_mode(GraphicsMode);
  c.set_text_size(80, 25);
  c.clear_screen();
  p.clock_face_ready = 0;
  open_main_menu(p);
}

}  // namespace verdanis
