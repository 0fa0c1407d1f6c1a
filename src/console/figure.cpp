// Figure strings. (Placeholder.)
#include "console/console.hpp"

namespace verdanis {

void Console::run_figure(const CommandText&) {}

}  // namespace verdanis
