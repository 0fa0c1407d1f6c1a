// From SDL's keyboard events to the program's key-downs. Keys without a character (arrows,
// function keys, Enter, Esc, ...) come from key-down events; characters come from text input,
// so that they are what the user's layout types (AZERTY accents, capitals with Shift or Caps
// Lock, dead keys).
#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/input.hpp"

namespace verdanis::platform {

// Keys that the window keeps for itself and never hands to the program.
enum class WindowCommand { None, ToggleFullscreen, Screenshot, ToggleSound };

struct KeyDown {
  std::optional<KeyEvent> key;
  WindowCommand command = WindowCommand::None;
};

// `repeat`: the key is held and this is an automatic repeat.
KeyDown translate_key_down(SDL_Keycode sym, Uint16 modifiers, bool repeat);

// The code page 437 characters of a text typed in UTF-8; characters it cannot show are left
// out, and so are those with a control code (they would read as Enter, Esc, ...).
std::vector<KeyEvent> translate_text(std::string_view utf8);

}  // namespace verdanis::platform
