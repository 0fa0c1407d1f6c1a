// The desktop window: the screen in a resizeable window, square-wave tones on the sound card,
// the keyboard and the local clock, through SDL2.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace verdanis::platform {

struct WindowOptions {
  int scale = 0;  // window of 320·scale x 240·scale; 0: choose from the desktop size
  bool fullscreen = false;
  bool mute = false;
  // How long the sound device stays open after what was queued has played: the clicks of keys
  // typed in a row share one opening, the clock window's ticks (a second apart) do not.
  int64_t sound_rest_us = 100'000;
  std::vector<std::string> data_dirs{"."};  // each picture from the first that has it
  // Where the window remembers its size, full screen and sound ("": it remembers nothing).
  // What the options above set for this run is used, and not remembered.
  std::string settings_file;
  // Where the trace lines go (seconds since the start, then the event); none when empty.
  std::function<void(const std::string& line)> trace;
};

// Opens the window and the audio device. Returns nullptr and fills `error` with one clear line
// when no display is available. Without a sound device the program runs silently (said once
// on stderr).
std::unique_ptr<Platform> open_window_platform(const WindowOptions& options, std::string& error);

}  // namespace verdanis::platform
