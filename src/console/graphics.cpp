// Points, lines, arcs, fills and the viewport. (Placeholder until the graphics engine lands.)
#include "console/console.hpp"

namespace verdanis {

void Console::plot(Coord, Coord, std::optional<int>) {}
int Console::pixel_at(Coord, Coord) { return -1; }
void Console::draw_line_to(Coord, Coord, int, LineKind) {}
void Console::draw_line(Coord, Coord, Coord, Coord, int, LineKind) {}
void Console::draw_arc(Coord, Coord, double, int, std::optional<double>, std::optional<double>,
                       std::optional<double>) {}
void Console::flood_fill(Coord, Coord, const Paint&, std::optional<int>) {}
void Console::set_viewport(Coord, Coord, Coord, Coord, std::optional<int>, std::optional<int>,
                           bool) {}
void Console::reset_viewport() {}

}  // namespace verdanis
