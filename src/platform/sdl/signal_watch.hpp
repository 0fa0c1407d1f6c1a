// SIGINT and SIGTERM end the program cleanly: the signal only sets a status that the program's
// thread picks up at its next key read, and an SDL event wakes it if it is asleep waiting.
#pragma once

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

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

 private:
  void watch();

  Uint32 wake_event_;
  int pipe_[2] = {-1, -1};
  std::atomic<int> status_{0};
  struct sigaction old_int_ {};
  struct sigaction old_term_ {};
  bool installed_ = false;
  std::thread watcher_;
};

}  // namespace verdanis::platform
