// The key queue and the function-key traps.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace verdanis {

// A key as the screens read it: empty (no key), one byte (a character, 13 ENTER, 27 ESC),
// or a NUL followed by the scan character of an extended key.
using KeyText = std::string;

inline const KeyText kNoKey;
inline const KeyText kEnterKey("\r");
inline const KeyText kEscKey("\x1b");
inline const KeyText kUpKey("\0H", 2);
inline const KeyText kDownKey("\0P", 2);
inline const KeyText kLeftKey("\0K", 2);
inline const KeyText kRightKey("\0M", 2);

// The last byte of a key text: for an extended key its scan character. 0 for no key.
inline char last_char(const KeyText& key) {
  return key.empty() ? '\0' : key.back();
}

enum class TrapKey : int { F1 = 1, F10 = 10 };

struct KeyTrap {
  enum class State : uint8_t { Off, Armed, Suspended };
  std::function<void()> handler;
  State state = State::Off;
  bool pending = false;
  uint64_t captured_at = 0;  // order of capture, to run pending traps oldest first
};

struct Keyboard {
  static constexpr size_t kQueueLimit = 64;  // keys beyond this are dropped, as a full buffer would
  std::deque<KeyText> queue;
  std::array<KeyTrap, 10> traps;  // F1 .. F10
  uint64_t captures = 0;
  uint64_t key_downs = 0;  // every key going down, modifiers included

  KeyTrap& trap(TrapKey key) { return traps[static_cast<int>(key) - 1]; }
};

}  // namespace verdanis
