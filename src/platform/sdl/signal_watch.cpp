#include "platform/sdl/signal_watch.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace verdanis::platform {

namespace {

// A signal handler can reach nothing but a global: the write end of the pipe it reports on.
std::atomic<int> g_report_fd{-1};

constexpr char kStop = 0;

extern "C" void report_signal(int number) {
  const int saved = errno;
  const int fd = g_report_fd.load();
  const char byte = static_cast<char>(number);
  if (fd >= 0) (void)!write(fd, &byte, 1);
  errno = saved;
}

}  // namespace

// The handler writes the signal's number into a pipe; a thread reads it and reports it.
struct SignalWatch::Watch {
  int pipe[2] = {-1, -1};
  struct sigaction old_int {};
  struct sigaction old_term {};
  std::thread reader;
};

SignalWatch::SignalWatch(Uint32 wake_event) : wake_event_(wake_event) {
  auto watch = std::make_unique<Watch>();
  if (g_report_fd.load() >= 0 || pipe2(watch->pipe, O_CLOEXEC) != 0) return;  // one at a time
  // A handler must never block, even on a pipe full of unread signals.
  fcntl(watch->pipe[1], F_SETFL, fcntl(watch->pipe[1], F_GETFL) | O_NONBLOCK);
  g_report_fd.store(watch->pipe[1]);
  struct sigaction action {};
  action.sa_handler = report_signal;
  sigemptyset(&action.sa_mask);
  // Restart interrupted calls; a second signal while shutting down acts at once, as usual.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &action, &watch->old_int);
  sigaction(SIGTERM, &action, &watch->old_term);
  const int from = watch->pipe[0];
  watch->reader = std::thread([this, from] {
    for (;;) {
      char byte = kStop;
      const ssize_t got = read(from, &byte, 1);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0 || byte == kStop) return;
      report(static_cast<unsigned char>(byte));
    }
  });
  watch_ = std::move(watch);
}

SignalWatch::~SignalWatch() {
  if (!watch_) return;
  sigaction(SIGINT, &watch_->old_int, nullptr);
  sigaction(SIGTERM, &watch_->old_term, nullptr);
  (void)!write(watch_->pipe[1], &kStop, 1);
  watch_->reader.join();
  g_report_fd.store(-1);
  close(watch_->pipe[0]);
  close(watch_->pipe[1]);
}

}  // namespace verdanis::platform
