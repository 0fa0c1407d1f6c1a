// SIGINT and SIGTERM end the program cleanly: the signal only sets a status that the program's
// thread picks up at its next key read, and an SDL event wakes it if it is asleep waiting. On
// Windows the console's Ctrl+C, Ctrl+Break and close do the same.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>

namespace verdanis::platform {

class SignalWatch {
 public:
  // `wake_event`: a registered SDL event type, pushed when a signal arrives.
  explicit SignalWatch(Uint32 wake_event);
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // 0 while no signal came; otherwise the conventional exit status, 128 + the signal number.
  int exit_status() const { return status_.load(); }

  // What the host's handler calls when a signal comes: the first one sets the status, and
  // each wakes the program.
  void report(int signal_number) {
    int expected = 0;
    status_.compare_exchange_strong(expected, 128 + signal_number);
    SDL_Event event{};
    event.type = wake_event_;
    SDL_PushEvent(&event);
  }

 private:
  struct Watch;  // the host's own means of hearing the signals

  Uint32 wake_event_;
  std::atomic<int> status_{0};
  std::unique_ptr<Watch> watch_;
};

}  // namespace verdanis::platform
