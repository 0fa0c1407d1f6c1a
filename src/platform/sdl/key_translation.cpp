/*
 * Turns SDL key-downs and typed text into KeyEvents, through two functions that share no state. A
 * key-down is tested against the window's own shortcuts first, then against the key tables, and
 * the first match decides. A character key matches nothing there and gets its event from
 * translate_text instead, so one press is not reported twice.
 */
#include "platform/sdl/key_translation.hpp"

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace verdanis::platform {

namespace {

struct SpecialKey {
  SDL_Keycode sym;
  Key key;
};

constexpr SpecialKey kSpecialKeys[] = {
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},     {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},    {SDLK_RETURN, Key::Enter},  {SDLK_RETURN2, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},        {SDLK_F1, Key::F1},         {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},          {SDLK_F4, Key::F4},         {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},          {SDLK_F7, Key::F7},         {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},          {SDLK_F10, Key::F10},
};

// The keypad's arrows, when Num Lock is off (with it on they type digits).
constexpr SpecialKey kKeypadArrows[] = {
    {SDLK_KP_8, Key::Up},
    {SDLK_KP_2, Key::Down},
    {SDLK_KP_4, Key::Left},
    {SDLK_KP_6, Key::Right},
};

constexpr SpecialKey kModifierKeys[] = {
    {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift}, {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control}, {SDLK_LALT, Key::Alt},     {SDLK_RALT, Key::Alt},
    {SDLK_MODE, Key::Alt},  // AltGr on some layouts
};

}  // namespace

KeyDown translate_key_down(SDL_Keycode sym, Uint16 modifiers, bool repeat) {
  const bool alt = (modifiers & KMOD_ALT) != 0;
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  // The shortcuts must come before the tables, since Enter and F5 are listed there and would reach
  // the program as plain keys. A repeat still returns here, with no command, so holding Alt+Enter
  // toggles once and sends no Enter.
  if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && alt)) {
    return {std::nullopt, repeat ? WindowCommand::None : WindowCommand::ToggleFullscreen};
  }
  if (sym == SDLK_F5 && ctrl) {
    return {std::nullopt, repeat ? WindowCommand::None : WindowCommand::Screenshot};
  }
  if (sym == SDLK_m && ctrl && !alt) {
    return {std::nullopt, repeat ? WindowCommand::None : WindowCommand::ToggleSound};
  }
  // A held modifier is reported once, while the keys of kSpecialKeys below keep repeating.
  for (const SpecialKey& k : kModifierKeys) {
    if (k.sym == sym) return {repeat ? std::nullopt : std::optional(KeyEvent{k.key, 0}), {}};
  }
  for (const SpecialKey& k : kSpecialKeys) {
    if (k.sym == sym) return {KeyEvent{k.key, 0}, {}};
  }
  if ((modifiers & KMOD_NUM) == 0) {
    for (const SpecialKey& k : kKeypadArrows) {
      if (k.sym == sym) return {KeyEvent{k.key, 0}, {}};
    }
  }
  return {};  // a character key: it arrives as text
}

std::vector<KeyEvent> translate_text(std::string_view utf8) {
  std::vector<KeyEvent> keys;
  size_t i = 0;
  while (i < utf8.size()) {
    // The loop ends only because next_code_point moves i forward; nothing else here does.
    const std::optional<char32_t> c = next_code_point(utf8, i);  // malformed bytes type nothing
    const std::optional<uint8_t> code = c ? unicode_to_cp437(*c) : std::nullopt;
    // Code 32, the space, is the lowest that passes.
    if (code && *code >= 32 && *code != 127) keys.push_back({Key::Character, *code});
  }
  return keys;
}

}  // namespace verdanis::platform
