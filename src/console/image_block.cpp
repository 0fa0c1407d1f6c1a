// Image blocks. (Placeholder.)
#include "console/console.hpp"

namespace verdanis {

void Console::grab_block(Coord, Coord, Coord, Coord, ImageBuffer&) {}
void Console::put_block(Coord, Coord, const ImageBuffer&, PutAction) {}

}  // namespace verdanis
