// The console: every operation through which the program's screens draw, sound and read
// keys. One instance for the whole run; the screens get it by reference.
//
// Failures are never returned: a failing operation raises its number into the error
// handler and then does nothing. The operations that draw, write, sound, read the clock or
// read keys run through operation(): the outermost of them ends at a dispatch point, where a
// pending function-key trap runs its handler. Binding, arming and disarming traps, raise() and
// the state accessors do not.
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
  // Said by a loop that, for as long as the returned guard lives, does nothing but wait: for a
  // key or a trapped press, or (expect_clock) for clock_seconds() to reach `until` as
  // clock_reading_reached has it, or (expect_seconds_change) for time_text() to show other
  // seconds than `seconds`. Its reads then sleep straight to the first moment at which that can
  // have happened instead of spinning through the ticks between, so the loop sees every reading
  // it acts on at the tick it would have seen it. Without a guard a read never sleeps (short of
  // the spin limit): a read right after another in the steps reads the same tick. A trap
  // handler runs without the guard; a guard that goes (also by a throw) puts back what was before.
  class [[nodiscard]] WaitingLoop {
   public:
    ~WaitingLoop() { console_.waiting_ = before_; }
    WaitingLoop(const WaitingLoop&) = delete;
    WaitingLoop& operator=(const WaitingLoop&) = delete;

   private:
    friend class Console;
    struct End {
      enum class Kind : uint8_t { KeyOnly, ClockReading, TimeSeconds } kind;
      float start = 0;
      float until = 0;
      int seconds = 0;
    };
    WaitingLoop(Console& console, std::optional<End> end)
        : console_(console), before_(console.waiting_) {
      console.waiting_ = end;
    }
    Console& console_;
    std::optional<End> before_;
  };
  WaitingLoop expect_key() { return {*this, WaitingLoop::End{WaitingLoop::End::Kind::KeyOnly}}; }
  WaitingLoop expect_clock(float start, float until) {
    return {*this, WaitingLoop::End{WaitingLoop::End::Kind::ClockReading, start, until}};
  }
  WaitingLoop expect_seconds_change(int seconds) {
    return {*this, WaitingLoop::End{WaitingLoop::End::Kind::TimeSeconds, 0, 0, seconds}};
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
  // Run by every read that finds nothing new (no key queued, the clock, the time or the date):
  // sleeps when the loop it belongs to can go on only once a key or tick has come (clock.cpp).
  void idle();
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

  // Waiting loops (clock.cpp). A read in a loop that said what it waits for sleeps until then or
  // a key, unless a trap's handler is due at the dispatch point after it.
  bool trap_due() const;
  // Milliseconds from now until the waiting loop's end can have come; none when it has.
  std::optional<int64_t> ms_to_wait_end(const WaitingLoop::End& end);
  int64_t ms_to_next_tick();
  int64_t ms_to_tick_count(int64_t tick_count);  // to the start of that tick of ticks()
  // The loop that a guard spoke for is not the one a trap handler runs: set it aside.
  WaitingLoop no_waiting_loop() { return {*this, std::nullopt}; }
  std::optional<WaitingLoop::End> waiting_;
  static constexpr int kMaxTicksToWaitEnd = 64;  // farther ends are slept to in steps of this
  // A loop that never says what it waits for still sleeps a tick after this many reads in one.
  static constexpr int kMaxSpinsPerTick = 5000;
  int64_t idle_tick_ = -1;
  int idle_spins_ = 0;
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
