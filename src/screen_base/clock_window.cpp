#include "screen_base/clock_window.hpp"

#include <string>

#include "screen_base/clock_window_data.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace clock_window;

namespace {

// The date line from MM-DD-YYYY: day, month, year.
std::string date_line(const std::string& date) {
  return date.substr(3, 2) + " " + date.substr(0, 2) + " " + date.substr(6, 4);
}

void draw_marks(Console& c) {
  int16_t angle = 0;
  const CommandText short_mark("TA=", VarRef(angle), kShortMark);
  const CommandText long_mark("TA=", VarRef(angle), kLongMark);
  int counter = 0;
  for (int a = kFirstMarkAngle; a <= kLastMarkAngle; a += kMarkStep) {
    angle = static_cast<int16_t>(a);
    // Plotting black at the centre also makes the marks black.
    c.plot(kCentreX, kCentreY, 0);
    c.run_figure(short_mark);
    if (counter == 0) {
      c.plot(kCentreX, kCentreY, 0);
      c.run_figure(long_mark);
    }
    if (++counter == kLongMarkEvery) counter = 0;
  }
}

// The white window with its black frame, date and marks; kept in clock_face_buffer.
void draw_face(Console& c, ImageBuffer& face) {
  invert_area(c, kWindow, face);
  draw_marks(c);
  c.grab_block(kWindow, face);
  put_at(c, kWindow, face, PutAction::Copy);
}

// The three hands, as turn angles (counter-clockwise degrees, 0 up), and the time they show.
class Hands {
 public:
  explicit Hands(Console& c) : c_(c) {}
  Hands(const Hands&) = delete;  // its figure strings refer to its own angles
  Hands& operator=(const Hands&) = delete;

  // Erases what moved and draws all three hands at the time of `now` (HH:MM:SS).
  void show(const std::string& now) {
    seconds_ = now.substr(6, 2);
    const std::string hours_minutes = now.substr(0, 5);
    run_hand(second_hand_, 1);
    // The hour and minute hands move when the minute turns: at second 00, or later when the
    // window was held up meanwhile (by another trap's handler), which leaves no hand behind.
    if (!drawn_minutes_.empty() && hours_minutes != drawn_minutes_) {
      run_hand(hour_hand_, 1);
      run_hand(minute_hand_, 1);
    }
    drawn_minutes_ = hours_minutes;
    const int h = std::stoi(now.substr(0, 2));
    const int m = std::stoi(now.substr(3, 2));
    const int s = std::stoi(seconds_);
    hour_angle_ = 360.0f - static_cast<float>(60 * h + m) / 2.0f;
    second_angle_ = static_cast<float>(360 - 6 * s);
    minute_angle_ = static_cast<float>(360 - 6 * m);
    c_.plot(kCentreX, kCentreY, 0);
    c_.run_figure(minute_hand_);
    c_.run_figure(hour_hand_);
    c_.run_figure(second_hand_);
  }

  const std::string& seconds() const { return seconds_; }

 private:
  void run_hand(const CommandText& hand, int colour) {
    c_.plot(kCentreX, kCentreY, colour);
    c_.run_figure(hand);
  }

  Console& c_;
  float minute_angle_ = 0, hour_angle_ = 0, second_angle_ = 0;
  const CommandText minute_hand_{"TA=", VarRef(minute_angle_), kMinuteHand};
  const CommandText hour_hand_{"TA=", VarRef(hour_angle_), kHourHand};
  const CommandText second_hand_{"TA=", VarRef(second_angle_), kSecondHand};
  std::string seconds_;
  std::string drawn_minutes_;
};

}  // namespace

void open_clock_window(Program& p) {
  Console& c = p.console;
  ImageBuffers& buffers = *p.buffers;
  c.grab_block(kWindow, buffers.clock_under_buffer);
  c.set_viewport(kWindow, 0);
  c.reset_viewport();
  const std::string date = date_line(c.date_text());
  for (const PixelRect& f : kDateFrames)
    c.draw_box(f, kDateFrameColour);
  c.write_at(kDateRow, kDateColumn, date);
  if (p.clock_face_ready == 0) {
    draw_face(c, buffers.clock_face_buffer);
    p.clock_face_ready = 1;
  } else {
    // The face of the first opening, its date included.
    put_at(c, kWindow, buffers.clock_face_buffer, PutAction::Copy);
  }

  Hands hands(c);
  int16_t tick = 0;
  for (;;) {
    hands.show(c.time_text());
    const Console::WaitingLoop waiting = c.expect_seconds_change(std::stoi(hands.seconds()));
    for (;;) {
      if (!c.poll_key().empty()) {
        c.plot(kCentreX, kCentreY, 0);
        c.run_figure(kClosing);
        put_at(c, kWindow, buffers.clock_under_buffer, PutAction::Copy);
        return;
      }
      if (c.time_text().substr(6, 2) != hands.seconds()) break;
    }
    tick = static_cast<int16_t>(~tick);
    c.play_tone(tick == 0 ? kLowTick : kHighTick, kTickLength);
  }
}

}  // namespace verdanis
