// Reading keys, the wait for a key, and the function-key traps.
#include <algorithm>

#include "console/console.hpp"

namespace verdanis {

namespace {

using platform::Key;

// Scan characters of the extended keys, as the second byte of their key text.
char scan_character(Key key) {
  switch (key) {
    case Key::Up:
      return 'H';
    case Key::Down:
      return 'P';
    case Key::Left:
      return 'K';
    case Key::Right:
      return 'M';
    default:
      return static_cast<char>(59 + (static_cast<int>(key) - static_cast<int>(Key::F1)));
  }
}

bool is_function_key(Key key) {
  return key >= Key::F1 && key <= Key::F10;
}

// What the interrupted screen draws from and a handler's own drawing moves: the graphics state
// (viewport, pen with its fractions, drawing colour, figure settings), the text cursor and the
// text colours. Put back after the handler returns, a step that draws from where the previous
// one ended finishes as if nothing had come between them.
class ResumePoint {
 public:
  explicit ResumePoint(const Screen& s)
      : graphics_(s.graphics),
        row_(s.cursor_row),
        column_(s.cursor_column),
        visible_(s.cursor_visible),
        foreground_(s.foreground),
        background_(s.background),
        attribute_(s.attribute) {}

  void restore(Screen& s) const {
    s.graphics = graphics_;
    s.cursor_row = row_;
    s.cursor_column = column_;
    s.cursor_visible = visible_;
    s.foreground = foreground_;
    s.background = background_;
    s.attribute = attribute_;
  }

 private:
  GraphicsState graphics_;
  int row_, column_;
  bool visible_;
  int foreground_, background_;
  uint8_t attribute_;
};

}  // namespace

void Console::pump_keys() {
  while (const auto event = platform_.next_key()) {
    ++keyboard_.key_downs;
    const Key key = event->key;
    if (is_function_key(key)) {
      KeyTrap& trap = keyboard_.traps[static_cast<int>(key) - static_cast<int>(Key::F1)];
      if (trap.state != KeyTrap::State::Off) {
        // Captured: it never reaches the queue. Only an armed trap ends a wait.
        if (!trap.pending) trap.captured_at = ++keyboard_.captures;
        trap.pending = true;
        if (trap.state == KeyTrap::State::Armed) ++wait_enders_;
        continue;
      }
    }
    ++wait_enders_;
    KeyText text;
    switch (key) {
      case Key::Character:
        text = KeyText(1, static_cast<char>(event->code));
        break;
      case Key::Enter:
        text = kEnterKey;
        break;
      case Key::Escape:
        text = kEscKey;
        break;
      case Key::Backspace:
        text = "\b";
        break;
      case Key::Tab:
        text = "\t";
        break;
      case Key::Shift:
      case Key::Control:
      case Key::Alt:
        break;  // modifiers type nothing
      default:
        text = KeyText{'\0', scan_character(key)};
        break;
    }
    if (!text.empty() && keyboard_.queue.size() < Keyboard::kQueueLimit) {
      keyboard_.queue.push_back(std::move(text));
    }
  }
}

KeyText Console::poll_key() {
  return operation([&] {
    pump_keys();
    if (keyboard_.queue.empty()) idle();  // a key that wakes it is taken at once
    KeyText key;
    if (!keyboard_.queue.empty()) {
      key = std::move(keyboard_.queue.front());
      keyboard_.queue.pop_front();
    }
    return key;
  });
}

void Console::wait_key_or_timeout(int seconds) {
  operation([&] {
    pump_keys();  // keys typed before the wait began do not end it
    const uint64_t enders = wait_enders_;
    const int64_t limit = seconds > 0 ? 18LL * seconds + round_half_even(seconds / 5.0) : 0;
    const int64_t start = ticks();
    frame_changed();
    while (wait_enders_ == enders && (limit == 0 || ticks() - start < limit)) {
      platform_.wait_for_key(limit == 0 ? platform::kNoTimeLimitMs
                                        : ms_to_tick_count(start + limit));
      pump_keys();
    }
  });
}

void Console::bind_key_trap(TrapKey key, std::function<void()> handler) {
  keyboard_.trap(key).handler = std::move(handler);
}

void Console::arm_key_trap(TrapKey key) {
  keyboard_.trap(key).state = KeyTrap::State::Armed;
}

void Console::disarm_key_trap(TrapKey key) {
  KeyTrap& trap = keyboard_.trap(key);
  trap.state = KeyTrap::State::Off;
  trap.pending = false;
}

void Console::service_key_traps() {
  pump_keys();
  frame_changed();
  KeyTrap* next = nullptr;
  for (KeyTrap& trap : keyboard_.traps) {
    if (trap.state == KeyTrap::State::Armed && trap.pending && trap.handler &&
        (next == nullptr || trap.captured_at < next->captured_at)) {
      next = &trap;
    }
  }
  if (next == nullptr) return;
  KeyTrap& trap = *next;
  trap.pending = false;
  trap.state = KeyTrap::State::Suspended;
  const std::function<void()> handler = trap.handler;  // the handler may rebind its trap
  const ResumePoint resume(screen_);
  // The handler draws on the whole screen whatever viewport the interrupted step had set (a
  // card drawn in its own relative viewport, say); that viewport comes back with the rest.
  screen_.graphics.whole_screen();
  const WaitingLoop aside = no_waiting_loop();
  try {
    handler();
  } catch (...) {
    // A handler that leaves without returning must not leave its trap stuck suspended, and what
    // it caught meanwhile was a press for the screen it abandons: dropped, or it would open
    // over that screen on the way out. The interrupted screen's drawing state is not put back.
    if (trap.state == KeyTrap::State::Suspended) {
      trap.state = KeyTrap::State::Armed;
      trap.pending = false;
    }
    throw;
  }
  resume.restore(screen_);
  // A press captured meanwhile stays pending and runs at the next dispatch point.
  if (trap.state == KeyTrap::State::Suspended) trap.state = KeyTrap::State::Armed;
}

}  // namespace verdanis
