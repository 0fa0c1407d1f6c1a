/*
 * Sets up the buffers and the console, runs the opening, the title and the menu in that order, and
 * turns the exceptions that end the program into an exit status.
 */
#include "hub/start_program.hpp"

#include "hub/main_menu.hpp"
#include "hub/opening.hpp"
#include "hub/title.hpp"
#include "screen_base/error_trap.hpp"

namespace verdanis {

void prepare_program(Program& p) {
  p.buffers = std::make_unique<ImageBuffers>();
  Console& c = p.console;
  // The handler holds a reference to p, so p must outlive the console's use of it.
  c.set_error_handler([&p](int number) { handle_run_time_error(p, number); });
  c.set_mode(GraphicsMode);
  c.set_text_size(kColumns, kRows);
  c.clear_screen();
  p.clock_face_ready = 0;
}

int run_to_exit(const std::function<void()>& steps) {
  try {
    steps();
  } catch (const ProgramExit& e) {
    return e.status;
  } catch (const platform::Shutdown& s) {
    return s.status;
  }
  return kStepsReturned;
}

void start_program(Program& p) {
  prepare_program(p);
  run_opening(p);
  run_title(p);
  open_main_menu(p);
}

}  // namespace verdanis
