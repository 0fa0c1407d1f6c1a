// What the window remembers between runs: its size, full screen and sound, in a small
// "key = value" file of the user's configuration folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/display_layout.hpp"
#include "platform/sdl/pictures_folder.hpp"

namespace verdanis::platform {

struct WindowSettings {
  WindowSize size;  // the window's size out of full screen; 0 × 0: not known
  bool fullscreen = false;
  bool sound = true;
  friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// $XDG_CONFIG_HOME/verdanis/verdanis.conf, else ~/.config/verdanis/verdanis.conf, on Windows
// %APPDATA%\VERDANIS\verdanis.conf (see own_folder); "" when there is no home.
std::string window_settings_path(const GetEnvironment& environment);

// The settings a file's text holds (a key left out keeps its default); nothing, with `why`
// naming the line, when a line is not one of them.
std::optional<WindowSettings> parse_window_settings(std::string_view text, std::string& why);
std::string window_settings_text(const WindowSettings& settings);

// The settings of the file at `path`: the defaults when there is none; when it cannot be read
// or is damaged, the defaults and `problem` saying so in one sentence.
WindowSettings load_window_settings(const std::string& path, std::string& problem);
// Writes the file anew (making its folder); false when it cannot.
bool save_window_settings(const std::string& path, const WindowSettings& settings);

}  // namespace verdanis::platform
