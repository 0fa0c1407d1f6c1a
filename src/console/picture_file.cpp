// Picture files. (Placeholder.)
#include "console/console.hpp"

namespace verdanis {

void Console::load_picture(std::string_view, ImageBuffer&) {}

}  // namespace verdanis
