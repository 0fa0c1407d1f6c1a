// The platform of the desktop program: the window, the sound card, the keyboard and the local
// clock, put together on SDL2.
#pragma once

#include <SDL.h>

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.hpp"
#include "platform/sdl/audio_output.hpp"
#include "platform/sdl/display_wait.hpp"
#include "platform/sdl/latency_log.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "platform/sdl/signal_watch.hpp"
#include "platform/sdl/window_display.hpp"
#include "platform/sdl/window_settings.hpp"

namespace verdanis::platform {

// SDL itself, started with only what the program uses: video (with its events) and audio.
// Joysticks, sensors and the rest stay off, so that waiting for an event really sleeps.
class SdlSession {
 public:
  SdlSession();  // check video() afterwards
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool video() const { return video_; }

 private:
  bool video_ = false;
  void* alsa_ = nullptr;
};

// The options the window was given and the settings it found, so that it writes on closing
// what the user changed and keeps what the options set for this run only.
struct WindowMemory {
  WindowOptions given;
  WindowSettings remembered;
  int64_t started_us = 0;  // when the window opened, for the trace's times
};

class WindowPlatform final : public Platform {
 public:
  // Needs a session whose video started; `display` is its open window.
  WindowPlatform(std::unique_ptr<SdlSession> session, std::unique_ptr<WindowDisplay> display,
                 const WindowOptions& options, WindowMemory memory = {});
  ~WindowPlatform() override;

  void attach_frame(const Frame& frame) override { display_->attach(frame); }
  void frame_changed() override;
  LocalTime local_time() override;
  std::optional<KeyEvent> next_key() override;
  void wait_for_key(int64_t timeout_ms) override;
  void attach_tone_feed(ToneFeed& feed) override;
  void tones_queued() override;
  void detach_tone_feed() override;
  FileRead read_data_file(std::string_view name, size_t max_bytes) override;
  void trace(std::string_view event) override;

  bool has_sound_device() const { return audio_->has_device(); }
  bool sound_on() const { return !audio_->muted(); }
  bool sound_device_open() const { return audio_->device_open(); }
  int sound_buffer_samples() const { return audio_->buffer_samples(); }
  bool sound_device_idle() const { return audio_->device_idle(); }
  int sound_sample_rate() const { return audio_->sample_rate(); }
  SDL_AudioDeviceID sound_device_id() const { return audio_->device_id(); }
  SDL_Window* window() const { return display_->window(); }
  bool pixels_shared() const { return display_->pixels_shared(); }

 private:
  struct QueuedKey {
    KeyEvent key;
    int64_t down_us;
  };
  // Takes the events SDL already holds, without asking the system for new ones.
  void take_queued_events();
  // Asks SDL for new events, unless `looked` found that the display server sent nothing
  // (then only now and then, for SDL's other sources).
  void pump_events_if_any(DisplayWait::Woke looked, int64_t now_us);
  void handle(const SDL_Event& event);
  void push_key(const KeyEvent& key, Uint32 timestamp);
  void take_screenshot();
  // Makes a full-screen switch asked for when it is due, and says how to leave full screen.
  void settle_fullscreen(int64_t now_us);
  void say_how_to_leave_full_screen();
  void toggle_sound();
  void remember_settings() const;
  void present_if_due(int64_t now_us);
  // Throws Shutdown once the window was closed or a signal came.
  void check_exit() const;

  WindowMemory memory_;
  std::unique_ptr<SdlSession> session_;
  std::unique_ptr<WindowDisplay> display_;
  DisplayWait display_wait_;
  std::unique_ptr<AudioOutput> audio_;
  std::vector<std::string> data_dirs_;
  Uint32 wake_event_;
  std::unique_ptr<SignalWatch> signals_;
  LatencyLog latency_;
  std::deque<QueuedKey> keys_;
  bool closed_ = false;
  int64_t last_pump_us_ = 0;      // the event sources last looked at
  int64_t last_sdl_pump_us_ = 0;  // SDL last asked for new events
  int64_t server_sent_us_ = std::numeric_limits<int64_t>::min() / 2;  // a look last found some
};

}  // namespace verdanis::platform
