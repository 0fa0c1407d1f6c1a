// Keyboard events as the back ends deliver them.
#pragma once

#include <cstdint>

namespace verdanis::platform {

enum class Key : uint8_t {
  Character,  // a key that types a code page 437 character (`code`)
  Enter,
  Escape,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  Shift,  // modifier keys: they type nothing but still count as a key going down
  Control,
  Alt,
};

struct KeyEvent {
  Key key = Key::Character;
  uint8_t code = 0;  // for Key::Character
};

}  // namespace verdanis::platform
