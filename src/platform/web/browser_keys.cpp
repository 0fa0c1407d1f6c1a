/*
 * Turns a browser's key value into a key event by trying the modifier names, then the other named
 * keys, and last a single character looked up in code page 437. A name in neither table, such as
 * "Home", reaches that last step and gives nothing, because text is left after its first
 * character.
 */
#include "platform/web/browser_keys.hpp"

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace verdanis::platform {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"F5", Key::F5},
    {"F6", Key::F6},
    {"F7", Key::F7},
    {"F8", Key::F8},
    {"F9", Key::F9},
    {"F10", Key::F10},
    // Older browsers' names.
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Esc", Key::Escape},
};

constexpr NamedKey kModifierKeys[] = {
    {"Shift", Key::Shift},
    {"Control", Key::Control},
    {"Alt", Key::Alt},
    {"AltGraph", Key::Alt},
};

// The one character of `s` (UTF-8), if it holds exactly one.
std::optional<char32_t> single_character(std::string_view s) {
  if (s.empty()) return std::nullopt;
  size_t i = 0;
  const std::optional<char32_t> c = next_code_point(s, i);
  if (i != s.size()) return std::nullopt;
  return c;
}

}  // namespace

std::optional<KeyEvent> translate_browser_key(std::string_view key_value, bool repeat) {
  for (const NamedKey& k : kModifierKeys) {
    // A held modifier gives one event only; the keys below ignore `repeat` and give an event each
    // time.
    if (k.name == key_value) return repeat ? std::nullopt : std::optional(KeyEvent{k.key, 0});
  }
  for (const NamedKey& k : kNamedKeys) {
    if (k.name == key_value) return KeyEvent{k.key, 0};
  }
  const std::optional<char32_t> c = single_character(key_value);
  if (!c) return std::nullopt;
  const std::optional<uint8_t> code = unicode_to_cp437(*c);
  // Control codes are refused, so a Character event carries 32 to 126 or 128 to 255; "é" passes as
  // 130.
  if (!code || *code < 32 || *code == 127) return std::nullopt;
  return KeyEvent{Key::Character, *code};
}

}  // namespace verdanis::platform
