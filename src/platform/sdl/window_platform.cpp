#include "platform/sdl/window_platform.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "i18n/messages.hpp"
#include "platform/host/picture_folders.hpp"
#include "platform/sdl/alsa_messages.hpp"
#include "platform/sdl/key_translation.hpp"
#include "platform/sdl/local_clock.hpp"
#include "platform/sdl/screenshot_file.hpp"
#include "platform/sdl/user_pictures_folder.hpp"
#include "platform/sdl/window_settings.hpp"

namespace verdanis::platform {

namespace {

// next_key() is called at every console operation; asking the system for new events is
// worth doing at most this often (events SDL already holds are delivered at once).
constexpr int64_t kPumpIntervalUs = 1000;
// Sleeps up to this long need not wake for a signal: it is taken when they end.
constexpr int kShortSleepMs = 250;
// When the display server has sent nothing, SDL has nothing of the server's to read; its pump
// (a dozen calls into the system on X11) is then left out, except this often for what SDL
// watches besides the server, and throughout this long after the server last sent something
// (an input method answers a key on a connection of its own, just after it).
constexpr int64_t kQuietPumpIntervalUs = 1'000'000;
constexpr int64_t kPumpAfterServerUs = 250'000;

// How long the window shows a notice (a screenshot saved, how to leave full screen).
constexpr int64_t kNoticeUs = 2'000'000;

// Events the program never reads: dropped before they are queued, so they cost no wake-up.
constexpr Uint32 kIgnoredEvents[] = {
    SDL_KEYUP,         SDL_TEXTEDITING,   SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN,
    SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,    SDL_FINGERDOWN,  SDL_FINGERUP,
    SDL_FINGERMOTION,  SDL_DROPFILE,      SDL_DROPTEXT,    SDL_DROPBEGIN,
    SDL_DROPCOMPLETE,  SDL_KEYMAPCHANGED, SDL_SYSWMEVENT,  SDL_TEXTEDITING_EXT,
};

// `folder` as a person reads it: the home folder as "~".
std::string folder_for_people(const std::string& folder) {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return folder;
  const std::string prefix = std::string(home) + "/";
  return folder.rfind(prefix, 0) == 0 ? "~/" + folder.substr(prefix.size()) : folder;
}

}  // namespace

SdlSession::SdlSession() {
  // SIGINT and SIGTERM are the program's own (SignalWatch); SDL would turn them into a
  // window close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");  // an ordinary desktop window
  // Where SDL scales the window's pixels itself (high-DPI desktops), it keeps them sharp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, "VERDANIS");
  // Only drivers that show something to a person; SDL would otherwise settle for an offscreen
  // one and run the program invisibly. SDL_VIDEODRIVER, when set, still decides. A driver
  // this build of SDL lacks is passed over.
  std::string drivers = "windows,x11";
  if (std::getenv("WAYLAND_DISPLAY") != nullptr) drivers += ",wayland";
  drivers += ",KMSDRM";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  if (SDL_Init(0) != 0) return;
  video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!video_) return;
  alsa_ = quiet_alsa_messages();
  SDL_InitSubSystem(SDL_INIT_AUDIO);  // without it the program runs silently
}

SdlSession::~SdlSession() {
  SDL_Quit();
  release_alsa(alsa_);
}

std::unique_ptr<Platform> open_window_platform(const WindowOptions& given, std::string& error) {
  std::string problem;
  const WindowSettings remembered = load_window_settings(given.settings_file, problem);
  if (!problem.empty()) std::fprintf(stderr, "verdanis: %s\n", problem.c_str());
  WindowOptions options = given;
  options.fullscreen = given.fullscreen || remembered.fullscreen;
  options.mute = given.mute || !remembered.sound;
  auto session = std::make_unique<SdlSession>();
  std::string reason;
  std::unique_ptr<WindowDisplay> display;
  if (session->video()) {
    // The title tells the keys that belong to the window, which the screens never mention.
    display = WindowDisplay::open(options.scale, remembered.size, options.fullscreen,
                                  tr("VERDANIS — F11 full screen · Ctrl+F5 screenshot"), reason);
  } else {
    reason = SDL_GetError();
  }
  if (display == nullptr) {
    error = formatted(tr("cannot open a window (%s): start it from a desktop, or name one with "
                         "DISPLAY=:0 verdanis; without a desktop, printf 'wait 5\\nshot screen\\n' "
                         "| verdanis --headless --script - writes the first screen to screen.png"),
                      reason.c_str());
    return nullptr;
  }
  return std::make_unique<WindowPlatform>(std::move(session), std::move(display), options,
                                          WindowMemory{given, remembered, steady_us()});
}

WindowPlatform::WindowPlatform(std::unique_ptr<SdlSession> session,
                               std::unique_ptr<WindowDisplay> display, const WindowOptions& options,
                               WindowMemory memory)
    : memory_(std::move(memory)),
      session_(std::move(session)),
      display_(std::move(display)),
      display_wait_(display_->window()),
      audio_(std::make_unique<AudioOutput>(options.mute, options.sound_rest_us)),
      data_dirs_(options.data_dirs),
      wake_event_(SDL_RegisterEvents(1)) {
  for (const Uint32 type : kIgnoredEvents)
    SDL_EventState(type, SDL_IGNORE);
  signals_ = std::make_unique<SignalWatch>(wake_event_);
  SDL_StartTextInput();
  if (options.fullscreen) say_how_to_leave_full_screen();
}

void WindowPlatform::toggle_sound() {
  const bool off = !audio_->muted();
  audio_->set_muted(off, steady_us());
  display_->show_notice(off ? tr("Sound off (Ctrl+M turns it on)") : tr("Sound on"),
                        steady_us() + kNoticeUs);
}

void WindowPlatform::say_how_to_leave_full_screen() {
  display_->show_notice(tr("F11 or Alt+Enter: leave full screen"), steady_us() + kNoticeUs);
}

WindowPlatform::~WindowPlatform() {
  // The feed belongs to the caller: stop touching it before anything else goes.
  audio_->detach();
  remember_settings();
  signals_.reset();
  audio_.reset();
  display_.reset();
}

void WindowPlatform::remember_settings() const {
  const WindowOptions& given = memory_.given;
  if (given.settings_file.empty()) return;
  WindowSettings now = memory_.remembered;
  if (given.scale == 0) now.size = display_->windowed_size();
  if (!given.fullscreen) now.fullscreen = display_->fullscreen();
  if (!given.mute) now.sound = !audio_->muted();
  if (!save_window_settings(given.settings_file, now)) {
    std::fprintf(
        stderr, "verdanis: %s\n",
        formatted(tr("cannot write the settings file %s"), given.settings_file.c_str()).c_str());
  }
}

void WindowPlatform::detach_tone_feed() {
  audio_->detach();
}

void WindowPlatform::check_exit() const {
  if (const int status = signals_->exit_status(); status != 0) throw Shutdown{status};
  if (closed_) throw Shutdown{0};
}

void WindowPlatform::push_key(const KeyEvent& key, Uint32 timestamp) {
  // SDL stamps events in milliseconds of its own clock when it takes them from the system.
  const auto age_ms = static_cast<int64_t>(static_cast<Uint32>(SDL_GetTicks() - timestamp));
  keys_.push_back({key, steady_us() - age_ms * 1000});
}

void WindowPlatform::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        closed_ = true;
      } else {
        display_->handle_window_event(event.window);
      }
      break;
    case SDL_KEYDOWN: {
      const KeyDown down =
          translate_key_down(event.key.keysym.sym, event.key.keysym.mod, event.key.repeat != 0);
      if (down.key) push_key(*down.key, event.key.timestamp);
      if (down.command == WindowCommand::ToggleFullscreen) display_->request_fullscreen_toggle();
      if (down.command == WindowCommand::Screenshot) take_screenshot();
      if (down.command == WindowCommand::ToggleSound) toggle_sound();
      break;
    }
    case SDL_AUDIODEVICEREMOVED:
      if (event.adevice.iscapture == 0) audio_->device_removed(event.adevice.which, steady_us());
      break;
    case SDL_AUDIODEVICEADDED:
      if (event.adevice.iscapture == 0) audio_->device_added(steady_us());
      break;
    case SDL_TEXTINPUT:
      for (const KeyEvent& key : translate_text(event.text.text)) {
        push_key(key, event.text.timestamp);
      }
      break;
    default:
      break;  // includes the wake-up of a signal: check_exit() reads its status
  }
}

void WindowPlatform::take_queued_events() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    handle(event);
  }
  settle_fullscreen(steady_us());
}

void WindowPlatform::settle_fullscreen(int64_t now_us) {
  if (display_->switch_fullscreen_if_due(now_us)) say_how_to_leave_full_screen();
}

void WindowPlatform::take_screenshot() {
  const Frame* frame = display_->frame();
  if (frame == nullptr) return;
  const std::string folder = user_pictures_folder();
  const std::string path = save_screenshot(*frame, local_time_now(), folder);
  std::string notice;
  if (path.empty()) {
    std::fprintf(stderr, "verdanis: %s\n",
                 formatted(tr("could not save a screenshot in %s"), folder.c_str()).c_str());
    notice = tr("The picture could not be saved");
  } else {
    std::fprintf(stderr, "verdanis: %s\n",
                 formatted(tr("screenshot saved as %s"), path.c_str()).c_str());
    const std::string name = std::filesystem::path(path).filename().string();
    notice =
        formatted(tr("Picture saved in %s: %s"), folder_for_people(folder).c_str(), name.c_str());
  }
  display_->show_notice(notice, steady_us() + kNoticeUs);
}

void WindowPlatform::present_if_due(int64_t now_us) {
  settle_fullscreen(now_us);
  display_->expire_notice(now_us);
  if (!display_->stale() || now_us < display_->next_present_us()) return;
  if (display_->present(now_us)) latency_.presented(steady_us(), display_->shown_revision());
}

void WindowPlatform::frame_changed() {
  const int64_t now = steady_us();
  if (latency_.active() && display_->frame() != nullptr) {
    latency_.frame_changed(now, display_->frame()->revision);
  }
  present_if_due(now);
}

LocalTime WindowPlatform::local_time() {
  return local_time_now();
}

std::optional<KeyEvent> WindowPlatform::next_key() {
  check_exit();
  if (keys_.empty()) {
    const int64_t now = steady_us();
    if (now - last_pump_us_ >= kPumpIntervalUs) {
      pump_events_if_any(display_wait_.look(), now);
      audio_->keep_pace(now);
      present_if_due(now);
    }
    take_queued_events();
    check_exit();
    if (keys_.empty()) return std::nullopt;
  }
  const QueuedKey taken = keys_.front();
  keys_.pop_front();
  if (latency_.active() && display_->frame() != nullptr) {
    latency_.key_taken(taken.down_us, display_->frame()->revision);
  }
  return taken.key;
}

void WindowPlatform::wait_for_key(int64_t timeout_ms) {
  int64_t now = steady_us();
  const int64_t deadline = now + std::max<int64_t>(timeout_ms, 0) * 1000;
  for (;;) {
    // Asking the system for events costs a few calls to the display server each time; a
    // pump within the last interval (SDL_WaitEventTimeout pumps too) has already done it.
    if (now - last_pump_us_ >= kPumpIntervalUs) pump_events_if_any(display_wait_.look(), now);
    take_queued_events();
    check_exit();
    audio_->keep_pace(now);
    if (!keys_.empty()) return;
    present_if_due(now);
    now = steady_us();
    if (now >= deadline) return;
    int64_t wake = std::min({deadline, audio_->next_check_us(now), display_->notice_ends_us(),
                             display_->fullscreen_switch_due_us()});
    if (display_->stale()) wake = std::min(wake, std::max(display_->next_present_us(), now));
    const auto sleep_ms =
        static_cast<int>(std::clamp<int64_t>((wake - now + 999) / 1000, 1, 24 * 3600 * 1000));
    // A short sleep (a moving screen's next frame) on the display's connection; a long one in
    // SDL, which also wakes for what the program's other threads report (a signal).
    const DisplayWait::Woke woke =
        sleep_ms <= kShortSleepMs ? display_wait_.sleep(sleep_ms) : DisplayWait::Woke::Unwatched;
    if (woke == DisplayWait::Woke::Unwatched) {
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, sleep_ms) != 0) handle(event);
      now = steady_us();
      last_pump_us_ = last_sdl_pump_us_ = now;  // SDL's wait pumps
    } else {
      now = steady_us();
      pump_events_if_any(woke, now);
    }
  }
}

void WindowPlatform::pump_events_if_any(DisplayWait::Woke looked, int64_t now_us) {
  if (looked == DisplayWait::Woke::BySomething) server_sent_us_ = now_us;
  if (looked != DisplayWait::Woke::Quietly || now_us - server_sent_us_ < kPumpAfterServerUs ||
      now_us - last_sdl_pump_us_ >= kQuietPumpIntervalUs) {
    SDL_PumpEvents();
    last_sdl_pump_us_ = now_us;
  }
  // The event sources have just been looked at, by SDL or by the look at the connection.
  last_pump_us_ = now_us;
}

void WindowPlatform::attach_tone_feed(ToneFeed& feed) {
  audio_->attach(feed, steady_us());
}

void WindowPlatform::tones_queued() {
  audio_->tones_queued(steady_us());
}

void WindowPlatform::trace(std::string_view event) {
  if (!memory_.given.trace) return;
  char time[32];
  std::snprintf(time, sizeof time, "%.3f ",
                static_cast<double>(steady_us() - memory_.started_us) / 1e6);
  memory_.given.trace(time + std::string(event));
}

FileRead WindowPlatform::read_data_file(std::string_view name, size_t max_bytes) {
  return read_from_folders(data_dirs_, name, max_bytes);
}

}  // namespace verdanis::platform
