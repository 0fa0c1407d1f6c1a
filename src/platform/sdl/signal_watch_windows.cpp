#include <windows.h>

#include <csignal>

#include "platform/sdl/signal_watch.hpp"

namespace verdanis::platform {

namespace {

// A console control handler is given no context: it reaches the watch through this one slot.
std::atomic<SignalWatch*> g_watch{nullptr};

// Ctrl+C and Ctrl+Break count as SIGINT, the console's closing and the session's end as
// SIGTERM, as on the other systems.
int signal_for(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      return SIGINT;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      return SIGTERM;
    default:
      return 0;
  }
}

// Windows calls it on a thread of its own, so it may report straight away.
BOOL WINAPI report_control(DWORD event) {
  SignalWatch* watch = g_watch.load();
  const int signal_number = signal_for(event);
  if (watch == nullptr || signal_number == 0) return FALSE;
  watch->report(signal_number);
  return TRUE;
}

}  // namespace

struct SignalWatch::Watch {};  // the handler needs nothing but its slot

SignalWatch::SignalWatch(Uint32 wake_event) : wake_event_(wake_event) {
  SignalWatch* none = nullptr;
  if (!g_watch.compare_exchange_strong(none, this)) return;  // one watch at a time
  if (!SetConsoleCtrlHandler(report_control, TRUE)) {
    g_watch.store(nullptr);
    return;
  }
  watch_ = std::make_unique<Watch>();
}

SignalWatch::~SignalWatch() {
  if (!watch_) return;
  SetConsoleCtrlHandler(report_control, FALSE);
  g_watch.store(nullptr);
}

}  // namespace verdanis::platform
