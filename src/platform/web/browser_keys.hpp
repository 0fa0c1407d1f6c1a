// From the browser's key-down events to the program's key-downs. The page hands over the
// event's key value, which is what the user's layout types (AZERTY letters and accents,
// capitals with Shift or Caps Lock, the character a dead key composed) or the name of a key
// that types nothing ("ArrowUp", "F1", "Shift", ...).
#pragma once

#include <optional>
#include <string_view>

#include "platform/input.hpp"

namespace verdanis::platform {

// `repeat`: the key is held and this is an automatic repeat. Keys the program never reads
// (Home, Caps Lock, a dead key on its own, characters code page 437 lacks) give nothing.
std::optional<KeyEvent> translate_browser_key(std::string_view key_value, bool repeat);

}  // namespace verdanis::platform
