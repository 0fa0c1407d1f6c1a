// Every failure of the primitives and figure strings: the number raised, and a call that
// changes nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/graphics_fixture.hpp"

namespace verdanis::testing {
namespace {

// GraphicsTest puts the console into GraphicsMode before each test. The limits test relies on
// that, while the failure test sets the mode for each case itself.
class GraphicsErrorTest : public GraphicsTest {};

// One failing call: the mode is entered before it, and error is the number the console must report
// after it.
struct ErrorCase {
  const char* what;
  DisplayMode mode;
  std::function<void(Console&)> call;
  int error;
};

// These sit at namespace scope because the captureless lambdas in the table name them. kAngle must
// stay an integer, since one case refers to it as a float.
const int16_t kAngle = 90;
// Above 32767, the largest signed 16-bit value, so reading it as the number for C overflows.
const double kHugeReal = 40000.0;
// A digit, so that the refusal comes from the variable being a text and not from what it says.
const std::string kText = "1";

// Takes a view with its own length, because some cases hold zero bytes and a plain C string would
// end at the first of them.
CommandText text_with_bytes(std::string_view bytes) {
  return CommandText(bytes);
}

TEST_F(GraphicsErrorTest, FailingCallsRaiseTheirNumberAndChangeNothing) {
  using C = Console&;
  const auto figure = [](std::string_view text) {
    // The closure owns a copy of the text, so the bytes, zeros included, are still there when the
    // loop makes the call.
    return [t = std::string(text)](C c) { c.run_figure(text_with_bytes(t)); };
  };
  // Commands ahead of a failing one stay done, so no figure here draws or moves before its
  // failure; otherwise the loop could not expect the same picture and pen. Radius 32767.6 is
  // refused although its whole part still fits in 16 bits, and 6.2832 is just over 2 pi
  // (6.283185). S255BR9999 asks for 9999 * 255 / 4 = 637436 pixels, far beyond 32767.
  const ErrorCase cases[] = {
      {"plot in text mode", TextMode, [](C c) { c.plot(1, 1); }, kInvalidCall},
      {"pixel_at in text mode", TextMode, [](C c) { c.pixel_at(1, 1); }, kInvalidCall},
      {"line in text mode", TextMode, [](C c) { c.draw_line(1, 1, 5, 5); }, kInvalidCall},
      {"line_to in text mode", TextMode, [](C c) { c.draw_line_to(5, 5); }, kInvalidCall},
      {"arc in text mode", TextMode, [](C c) { c.draw_arc(50, 50, 5); }, kInvalidCall},
      {"fill in text mode", TextMode, [](C c) { c.flood_fill(1, 1, Paint{1}); }, kInvalidCall},
      {"viewport in text mode", TextMode, [](C c) { c.set_viewport(1, 1, 5, 5, 1); }, kInvalidCall},
      {"viewport reset in text mode", TextMode, [](C c) { c.reset_viewport(); }, kInvalidCall},
      {"figure in text mode", TextMode, figure("R5"), kInvalidCall},

      {"negative radius", GraphicsMode, [](C c) { c.draw_arc(50, 50, -1); }, kInvalidCall},
      {"radius above 32767", GraphicsMode, [](C c) { c.draw_arc(50, 50, 32767.6); }, kOverflow},
      {"start angle above 2 pi", GraphicsMode, [](C c) { c.draw_arc(50, 50, 5, 1, 6.2832); },
       kInvalidCall},
      {"end angle below -2 pi", GraphicsMode, [](C c) { c.draw_arc(50, 50, 5, 1, 0.0, -6.2832); },
       kInvalidCall},
      {"radius above 32767, looked at before an angle above 2 pi", GraphicsMode,
       [](C c) { c.draw_arc(50, 50, 40000, 1, 7.0); }, kOverflow},
      {"empty tile", GraphicsMode, [](C c) { c.flood_fill(50, 50, Tile{""}); }, kInvalidCall},
      {"tile of 65 bytes", GraphicsMode,
       [](C c) { c.flood_fill(50, 50, Tile{std::string(65, '\x55')}); }, kInvalidCall},
      {"viewport of no width", GraphicsMode, [](C c) { c.set_viewport(10, 10, 10, 50, 1); },
       kInvalidCall},
      {"viewport of no height", GraphicsMode, [](C c) { c.set_viewport(10, 50, 90, 50, 1); },
       kInvalidCall},
      {"viewport corner off the screen", GraphicsMode,
       [](C c) { c.set_viewport(10, 10, 640, 50, 1); }, kInvalidCall},
      {"viewport corner above the screen", GraphicsMode,
       [](C c) { c.set_viewport(10, -1, 60, 50, 1); }, kInvalidCall},
      {"coordinate beyond 16 bits", GraphicsMode, [](C c) { c.draw_line(0, 0, 40000, 5); },
       kOverflow},

      {"not a command", GraphicsMode, figure("Q"), kInvalidCall},
      {"a stray comma", GraphicsMode, figure(",5"), kInvalidCall},
      {"six digits", GraphicsMode, figure("R123456"), kInvalidCall},
      {"five digits before more", GraphicsMode, figure("R12345U"), kInvalidCall},
      {"sign without digits", GraphicsMode, figure("R-U"), kInvalidCall},
      {"M without a sign", GraphicsMode, figure("M5,5"), kInvalidCall},
      {"M without a comma", GraphicsMode, figure("M+5"), kInvalidCall},
      {"M ending after its comma", GraphicsMode, figure("M+5,"), kInvalidCall},
      {"M ending", GraphicsMode, figure("M"), kInvalidCall},
      {"C without a number", GraphicsMode, figure("CR5"), kInvalidCall},
      {"S without a number", GraphicsMode, figure("S"), kInvalidCall},
      {"S0", GraphicsMode, figure("S0"), kInvalidCall},
      {"S256", GraphicsMode, figure("S256"), kInvalidCall},
      {"T without A", GraphicsMode, figure("T90"), kInvalidCall},
      {"TA ending", GraphicsMode, figure("TA "), kInvalidCall},
      {"TA361", GraphicsMode, figure("TA361"), kInvalidCall},
      {"TA-361", GraphicsMode, figure("TA-361"), kInvalidCall},
      {"P ending", GraphicsMode, figure("P"), kInvalidCall},
      {"P without a comma", GraphicsMode, figure("P1"), kInvalidCall},
      {"P ending after its comma", GraphicsMode, figure("P1,"), kInvalidCall},
      {"reference cut off", GraphicsMode, figure(std::string_view("C=\x02\x00", 4)), kInvalidCall},
      {"reference type 9", GraphicsMode, figure(std::string_view("C=\x09\x00\x00", 5)),
       kInvalidCall},
      {"reference to no variable", GraphicsMode, figure(std::string_view("C=\x02\x00\x00", 5)),
       kInvalidCall},
      {"reference typed as a float to an integer", GraphicsMode,
       [](C c) {
         // The valid reference comes first so that the text has a variable for the hand-written
         // one to disagree with. Turning neither draws nor moves the pen, so the loop's checks
         // still hold.
         CommandText t("TA=", VarRef(kAngle), "");
         t.append(std::string_view("C=\x04\x00\x00", 5));
         c.run_figure(t);
       },
       kInvalidCall},
      {"reference to a text", GraphicsMode,
       [](C c) { c.run_figure(CommandText("C=", VarRef(kText), "")); }, kInvalidCall},
      {"real beyond 16 bits", GraphicsMode,
       [](C c) { c.run_figure(CommandText("C=", VarRef(kHugeReal), "")); }, kOverflow},
      {"move beyond 16 bits", GraphicsMode, figure("S255BR9999"), kOverflow},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Passing through the other mode makes the next call a real change of mode, even when two
    // cases in a row want the same one.
    console.set_mode(c.mode == TextMode ? GraphicsMode : TextMode);
    console.set_mode(c.mode);  // a fresh screen in the wanted mode
    // A full copy of the frame, not a reference, so the comparison below sees whatever the call
    // changed.
    const platform::Frame before = console.screen().frame;
    const Point pen_before = pen();
    const int errors = console.error_count();
    c.call(console);
    // Exactly one more: a call that carried on after its first error and raised a second would
    // fail here.
    EXPECT_EQ(console.error_count(), errors + 1);
    EXPECT_EQ(console.last_error(), c.error);
    EXPECT_EQ(console.screen().frame.pixels, before.pixels);
    EXPECT_EQ(console.screen().frame.cells, before.cells);
    EXPECT_EQ(pen(), pen_before);
    // A refused viewport must not be left half set.
    EXPECT_FALSE(graphics().viewport_set);
  }
}

TEST_F(GraphicsErrorTest, LimitsThemselvesAreAccepted) {
  // Radius 0 is allowed. 6.2831855 is slightly more than 2 pi (6.28318531), so the check must let
  // through a 2 pi rounded to float precision while still refusing 6.2832.
  console.draw_arc(50, 50, 0, 1, 6.2831855, -6.2831855);
  console.flood_fill(50, 50, Tile{std::string(64, '\x55')});
  console.set_viewport(0, 0, 639, 199);
  // S0, S256, TA361 and TA-361 are refused in the table above; these are their nearest accepted
  // neighbours.
  console.run_figure("S255S1TA360TA-360");
  // The count runs over the whole test, so an error in any of the four calls shows here.
  EXPECT_EQ(console.error_count(), 0);
}

}  // namespace
}  // namespace verdanis::testing
