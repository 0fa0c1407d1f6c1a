#include "platform/sdl/signal_watch.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

SignalWatch::SignalWatch(Uint32 wake_event) : wake_event_(wake_event) {
  if (g_report_fd.load() >= 0 || pipe2(pipe_, O_CLOEXEC) != 0) return;  // one watch at a time
  // A handler must never block, even on a pipe full of unread signals.
  fcntl(pipe_[1], F_SETFL, fcntl(pipe_[1], F_GETFL) | O_NONBLOCK);
  g_report_fd.store(pipe_[1]);
  struct sigaction action {};
  action.sa_handler = report_signal;
  sigemptyset(&action.sa_mask);
  // Restart interrupted calls; a second signal while shutting down acts at once, as usual.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &action, &old_int_);
  sigaction(SIGTERM, &action, &old_term_);
  installed_ = true;
  watcher_ = std::thread([this] { watch(); });
}

SignalWatch::~SignalWatch() {
  if (!installed_) return;
  sigaction(SIGINT, &old_int_, nullptr);
  sigaction(SIGTERM, &old_term_, nullptr);
  (void)!write(pipe_[1], &kStop, 1);
  watcher_.join();
  g_report_fd.store(-1);
  close(pipe_[0]);
  close(pipe_[1]);
}

void SignalWatch::watch() {
  for (;;) {
    char byte = kStop;
    const ssize_t got = read(pipe_[0], &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || byte == kStop) return;
    int expected = 0;
    status_.compare_exchange_strong(expected, 128 + static_cast<unsigned char>(byte));
    SDL_Event event{};
    event.type = wake_event_;
    SDL_PushEvent(&event);
  }
}

}  // namespace verdanis::platform
