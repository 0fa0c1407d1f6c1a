// The console: every operation through which the program's screens draw, sound and read
// keys. One instance for the whole run; the screens get it by reference.
//
// Failures are never returned: a failing operation raises its number into the error
// handler and then does nothing. Every operation ends at a dispatch point, where a pending
// function-key trap runs its handler.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "console/coord.hpp"
#include "console/errors.hpp"
#include "console/image_buffer.hpp"
#include "console/keyboard.hpp"
#include "console/pixel_rect.hpp"
#include "console/placed_text.hpp"
#include "console/screen.hpp"
#include "console/sound_queue.hpp"
#include "console/tune_settings.hpp"
#include "console/var_ref.hpp"
#include "platform/platform.hpp"

namespace verdanis {

enum class LineKind { Line, Box, FilledBox };

// A tile for flood_fill: 1 to 64 bytes, byte (y mod n), bit 7 - (x mod 8).
struct Tile {
  std::string bytes;
};
using Paint = std::variant<int, Tile>;  // a colour or a tile

class Console {
 public:
  explicit Console(platform::Platform& platform);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // ---- failures (console.cpp)
  using ErrorHandler = std::function<void(int number)>;
  // Until a handler is installed, raised numbers are only recorded and traced.
  void set_error_handler(ErrorHandler handler) { error_handler_ = std::move(handler); }
  void raise(int number);
  int last_error() const { return last_error_; }
  int error_count() const { return error_count_; }

  // ---- screen and text (text.cpp)
  void set_mode(DisplayMode mode, bool colour_enabled = true);
  void set_text_size(int columns, int rows);
  void set_colour(int foreground, int background, std::optional<int> border = {});
  void move_cursor(std::optional<int> row, std::optional<int> column,
                   std::optional<int> visible = {});
  void write_text(std::string_view text, bool line_end);
  void clear_screen();
  // Shorthand used by nearly every screen: move to (row, column), write, line end.
  void write_at(int row, int column, std::string_view text, bool line_end = true) {
    move_cursor(row, column);
    write_text(text, line_end);
  }
  void write_at(const PlacedText& placed, bool line_end = true) {
    write_at(placed.row, placed.column, placed.text, line_end);
  }

  // ---- keyboard, clock and traps (keyboard.cpp, clock.cpp)
  KeyText poll_key();
  void wait_key_or_timeout(int seconds);
  float clock_seconds();
  // Whether a clock_seconds() reading `now` has reached `until`, a moment set as `start` plus a
  // length. The clock restarts at 0 at midnight, so a reading below `start` is the next day's.
  static bool clock_reading_reached(float now, float start, float until);
  // Said by a loop that, for as long as the returned guard lives, only waits for clock_seconds()
  // to reach `until` (as clock_reading_reached has it) or for a key: a clock read that would
  // sleep till the next tick then sleeps straight to the first tick that reads `until`, so a
  // pause of a few ticks wakes the program once instead of at every tick. A trap handler runs
  // without it; a guard that goes (also by a throw) puts back what was before.
  class [[nodiscard]] ClockWait {
   public:
    ~ClockWait() { console_.clock_wait_ = before_; }
    ClockWait(const ClockWait&) = delete;
    ClockWait& operator=(const ClockWait&) = delete;

   private:
    friend class Console;
    struct Target {
      float start;
      float until;
    };
    ClockWait(Console& console, std::optional<Target> target)
        : console_(console), before_(console.clock_wait_) {
      console.clock_wait_ = target;
    }
    Console& console_;
    std::optional<Target> before_;
  };
  ClockWait expect_clock(float start, float until) {
    return {*this, ClockWait::Target{start, until}};
  }
  std::string date_text();  // MM-DD-YYYY
  std::string time_text();  // HH:MM:SS, rounded to the nearest second
  void bind_key_trap(TrapKey key, std::function<void()> handler);
  void arm_key_trap(TrapKey key);
  void disarm_key_trap(TrapKey key);
  void service_key_traps();

  // ---- graphic primitives (point_line.cpp, arc.cpp, fill.cpp, viewport.cpp)
  void plot(Coord x, Coord y, std::optional<int> colour = {});
  int pixel_at(Coord x, Coord y);
  // From the last_point (the pen) to (x2, y2).
  void draw_line_to(Coord x2, Coord y2, int colour = 1, LineKind kind = LineKind::Line);
  void draw_line(Coord x1, Coord y1, Coord x2, Coord y2, int colour = 1,
                 LineKind kind = LineKind::Line);
  // The outline of `r` (or, with FilledBox, all of it).
  void draw_box(const PixelRect& r, int colour = 1, LineKind kind = LineKind::Box) {
    draw_line(r.x1, r.y1, r.x2, r.y2, colour, kind);
  }
  void draw_arc(Coord x, Coord y, double radius, int colour = 1, std::optional<double> start = {},
                std::optional<double> end = {}, std::optional<double> aspect = {});
  void flood_fill(Coord x, Coord y, const Paint& paint, std::optional<int> border = {});
  void set_viewport(Coord x1, Coord y1, Coord x2, Coord y2, std::optional<int> fill = {},
                    std::optional<int> border = {}, bool relative = false);
  void set_viewport(const PixelRect& r, std::optional<int> fill = {},
                    std::optional<int> border = {}, bool relative = false) {
    set_viewport(r.x1, r.y1, r.x2, r.y2, fill, border, relative);
  }
  void reset_viewport();

  // ---- figure strings (figure.cpp)
  void run_figure(const CommandText& text);

  // ---- image blocks and picture files (image_block.cpp, picture_file.cpp)
  void grab_block(Coord x1, Coord y1, Coord x2, Coord y2, ImageBuffer& buffer);
  void grab_block(const PixelRect& r, ImageBuffer& buffer) {
    grab_block(r.x1, r.y1, r.x2, r.y2, buffer);
  }
  void put_block(Coord x, Coord y, const ImageBuffer& buffer, PutAction action);
  void load_picture(std::string_view file_name, ImageBuffer& buffer);

  // ---- tones and tunes (sound.cpp, tune.cpp)
  void play_tone(int frequency, double duration_ticks);
  void play_tune(const CommandText& tune);
  int queued_note_count(int dummy = 0);

  // ---- state, for the back end, the screens' tests and the shell
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Keyboard& keyboard() { return keyboard_; }
  SoundQueue& sound_queue() { return sound_; }
  TuneSettings& tune_settings() { return tune_; }
  platform::Platform& platform() { return platform_; }

  // Clock ticks (about 18.2 a second) counted from the local date and time: they go back when
  // the host's clock is set back or leaves summer time.
  int64_t ticks();

 private:
  // Every public operation runs its body through this: the outermost operation ends at a
  // dispatch point, so operations may call each other without running a trap handler in the
  // middle, and no path out of a body that returns can skip it. A body that throws leaves the
  // operation without one.
  template <typename Body>
  auto operation(Body&& body) -> decltype(body());
  int depth_ = 0;

  // Graphics-screen operations start with this: error 5 in text mode, 6 for a coordinate
  // beyond 16 bits. False when the operation must stop.
  bool graphics_call_ok(std::initializer_list<Coord> coordinates);

  void pump_keys();  // moves the platform's key events into the queue or the traps
  void line_end();
  void scroll_window();
  bool put_character(uint8_t code);  // at the cursor; true when the cell changed
  // The reads that may sleep when they find nothing new (clock.cpp).
  enum class Read : uint8_t { Key, Clock, Time, Date };
  void idle(Read read);
  void frame_changed();

  // sound (sound.cpp, tune.cpp): these waits run no trap handler
  void wait_for_room_in_sound_queue();
  void wait_until_sound_queue_empty();
  void queue_sound(const SoundEntry& entry);  // waits for room, traces, starts the sound

  platform::Platform& platform_;
  Screen screen_;
  Keyboard keyboard_;
  SoundQueue sound_;
  TuneSettings tune_;
  ErrorHandler error_handler_;
  int last_error_ = 0;
  int error_count_ = 0;

  // Idle detection (clock.cpp): a read that finds the same state, in the same clock tick, as
  // the last read of its kind may sleep until the next tick or key, since nothing the program
  // looks at can change before then. The first read of each kind in a tick never waits, so a
  // pause that starts right after a key poll starts at the tick it was asked in.
  uint64_t idle_signature();
  int64_t ms_to_next_tick();
  int64_t ms_to_clock_wait_end(const ClockWait::Target& target);
  // The loop that expect_clock spoke for is not the one a trap handler runs: set it aside.
  ClockWait no_clock_wait() { return {*this, std::nullopt}; }
  std::optional<ClockWait::Target> clock_wait_;
  static constexpr int kMaxTicksToClockWaitEnd = 64;  // farther ends are slept to tick by tick
  static constexpr int kMaxSpinsPerTick = 5000;       // a loop that never settles still sleeps
  struct LastRead {
    uint64_t signature = 0;
    int64_t tick = -1;
  };
  std::array<LastRead, 4> idle_last_{};  // by Read
  int64_t idle_tick_ = -1;
  int idle_spins_ = 0;
  uint64_t keys_taken_ = 0;
  uint64_t sound_pushes_ = 0;
  uint64_t shown_revision_ = 0;  // the frame revision last handed to the platform
  uint64_t wait_enders_ = 0;     // key-downs that end wait_key_or_timeout
};

template <typename Body>
auto Console::operation(Body&& body) -> decltype(body()) {
  // Open for as long as the body runs, even when it throws.
  struct Depth {
    explicit Depth(int& open) : depth(open) { ++depth; }
    ~Depth() { --depth; }
    int& depth;
  };
  if constexpr (std::is_void_v<decltype(body())>) {
    {
      const Depth open(depth_);
      body();
    }
    if (depth_ == 0) service_key_traps();
  } else {
    decltype(body()) result = [&] {
      const Depth open(depth_);
      return body();
    }();
    if (depth_ == 0) service_key_traps();
    return result;
  }
}

}  // namespace verdanis
