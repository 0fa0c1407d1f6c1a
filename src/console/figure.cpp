// Figure strings: a pen language that draws from the last point with short relative moves.
#include "console/command_reader.hpp"
#include "console/console.hpp"
#include "console/figure_pen.hpp"
#include "console/fill_region.hpp"
#include "console/line_stepper.hpp"
#include "console/primitive_rules.hpp"

namespace verdanis {

namespace {

// The eight compass moves: the letter and the unit vector (y downwards).
struct CompassMove {
  char letter;
  int x, y;
};
constexpr CompassMove kCompassMoves[] = {
    {'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
    {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1},
};

constexpr int kLargestScale = 255;
constexpr int kLargestTurn = 360;  // degrees, either way

// A real too big for the pen is an overflow; a text where a number stands is refused.
constexpr ReferenceRules kFigureReferences{kOverflow, kInvalidCall, false};

class FigureRun {
 public:
  FigureRun(Screen& screen, const CommandText& text)
      : screen_(screen), g_(screen.graphics), in_(text.bytes(), text, kFigureReferences) {}

  bool changed() const { return changed_; }

  // Carries out the commands in order; throws CommandError at the first bad one.
  void run() {
    while (!in_.at_end())
      command(in_.take());
  }

 private:
  void command(int letter) {
    for (const CompassMove& m : kCompassMoves) {
      if (m.letter == letter) {
        const int n = in_.number().value_or(1);
        move(m.x * n, m.y * n);
        return;
      }
    }
    FigureState& state = g_.figure;
    switch (letter) {
      case 'M':
        relative_move();
        return;
      case 'B':
        state.prefix = FigureState::Prefix::Blind;
        return;
      case 'N':
        state.prefix = FigureState::Prefix::NoMove;
        return;
      case 'C':
        g_.drawing_colour = colour_bit(in_.required_number());
        return;
      case 'S': {
        const int n = in_.required_number();
        if (n < 1 || n > kLargestScale) throw CommandError{kInvalidCall};
        state.scale = static_cast<uint8_t>(n);
        return;
      }
      case 'T':
        turn();
        return;
      case 'P':
        paint();
        return;
      default:
        throw CommandError{kInvalidCall};
    }
  }

  // M with a sign: a move by (x, y). Without a sign it would be a move to a point, which
  // this program's strings never use.
  void relative_move() {
    if (!in_.sign_follows()) throw CommandError{kInvalidCall};
    const int x = in_.required_number();
    if (!in_.take_if(',') || in_.at_end()) throw CommandError{kInvalidCall};
    const int y = in_.number().value_or(1);
    move(x, y);
  }

  // TA n: only the turn by an angle is offered.
  void turn() {
    if (in_.take() != 'A' || in_.at_end()) throw CommandError{kInvalidCall};
    int degrees = in_.number().value_or(0);
    if (degrees < -kLargestTurn || degrees > kLargestTurn) throw CommandError{kInvalidCall};
    if (degrees < 0) degrees += 360;
    figure::set_turn(g_.figure, degrees);
  }

  void move(int x, int y) {
    FigureState& state = g_.figure;
    uint8_t fx = g_.fx;
    uint8_t fy = g_.fy;
    const figure::PenStep step = figure::pen_step(state, x, y, fx, fy);
    const Point from = g_.last_point;
    const int64_t tx = from.x + step.dx;
    const int64_t ty = from.y + step.dy;
    if (!fits_16_bits(tx) || !fits_16_bits(ty)) throw CommandError{kOverflow};
    const Point to{static_cast<int>(tx), static_cast<int>(ty)};
    if (state.prefix != FigureState::Prefix::Blind) {
      changed_ |= raster::draw_segment(screen_.frame, g_.viewport, {from.x, from.y, to.x, to.y},
                                       colour_bit(g_.drawing_colour));
    }
    if (state.prefix != FigureState::Prefix::NoMove) {
      g_.last_point = to;
      g_.fx = fx;
      g_.fy = fy;
    }
    state.prefix = FigureState::Prefix::None;
  }

  // P f,b: fills round the pen with colour f up to colour b; the pen stays where it is.
  void paint() {
    if (in_.at_end()) throw CommandError{kInvalidCall};
    const uint8_t fill = colour_bit(in_.number().value_or(0));
    if (!in_.take_if(',') || in_.at_end()) throw CommandError{kInvalidCall};
    const uint8_t border = colour_bit(in_.number().value_or(0));
    const Point seed = g_.last_point;
    if (!g_.viewport.contains(seed)) return;
    raster::FillPaint paint_with;
    paint_with.colour = fill;
    const raster::FillOutcome outcome =
        raster::fill_region(screen_.frame, g_.viewport, seed, paint_with, border);
    changed_ |= outcome.changed;
    if (outcome.queue_full) throw CommandError{kOutOfMemory};
    g_.drawing_colour = fill;
  }

  Screen& screen_;
  GraphicsState& g_;
  CommandReader in_;
  bool changed_ = false;
};

}  // namespace

void Console::run_figure(const CommandText& text) {
  operation([&] {
    if (screen_.mode() != GraphicsMode) {
      raise(kInvalidCall);
      return;
    }
    FigureRun run(screen_, text);
    int error = 0;
    try {
      run.run();
    } catch (const CommandError& e) {
      error = e.number;
    }
    if (run.changed()) screen_.touched();
    if (error != 0) raise(error);
  });
}

}  // namespace verdanis
