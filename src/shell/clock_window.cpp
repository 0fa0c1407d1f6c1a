#include "shell/clock_window.hpp"

namespace verdanis {

// The window itself comes with the lesson screens, on which F10 can be pressed.
void open_clock_window(Program&) {}

}  // namespace verdanis
