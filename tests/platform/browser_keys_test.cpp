// The page's key-downs as the program reads them: keys that type nothing by their name,
// characters as the layout typed them, in code page 437.
#include "platform/web/browser_keys.hpp"

#include <gtest/gtest.h>

#include <string>

namespace verdanis::platform {
namespace {

TEST(BrowserKeys, NamedKeysAndTypedCharacters) {
  const struct {
    const char* value;
    bool repeat;
    std::optional<KeyEvent> key;
  } cases[] = {
      {"ArrowUp", false, KeyEvent{Key::Up, 0}},
      {"ArrowDown", true, KeyEvent{Key::Down, 0}},  // a held arrow repeats
      {"ArrowLeft", false, KeyEvent{Key::Left, 0}},
      {"ArrowRight", false, KeyEvent{Key::Right, 0}},
      {"Enter", false, KeyEvent{Key::Enter, 0}},
      {"Escape", false, KeyEvent{Key::Escape, 0}},
      {"Backspace", false, KeyEvent{Key::Backspace, 0}},
      {"Tab", false, KeyEvent{Key::Tab, 0}},
      {"F1", false, KeyEvent{Key::F1, 0}},
      {"F10", false, KeyEvent{Key::F10, 0}},
      {"Shift", false, KeyEvent{Key::Shift, 0}},
      {"Shift", true, std::nullopt},  // a held modifier went down once
      {"Control", false, KeyEvent{Key::Control, 0}},
      {"Alt", false, KeyEvent{Key::Alt, 0}},
      {"AltGraph", false, KeyEvent{Key::Alt, 0}},
      {"o", false, KeyEvent{Key::Character, 'o'}},
      {"O", false, KeyEvent{Key::Character, 'O'}},
      {"o", true, KeyEvent{Key::Character, 'o'}},
      {" ", false, KeyEvent{Key::Character, ' '}},
      // The top row of an AZERTY keyboard, and what its dead keys compose.
      {"&", false, KeyEvent{Key::Character, '&'}},
      {"\xC3\xA9", false, KeyEvent{Key::Character, 0x82}},  // é
      {"\xC3\xA8", false, KeyEvent{Key::Character, 0x8A}},  // è
      {"\xC3\xA7", false, KeyEvent{Key::Character, 0x87}},  // ç
      {"\xC3\xA0", false, KeyEvent{Key::Character, 0x85}},  // à
      {"\xC3\xAA", false, KeyEvent{Key::Character, 0x88}},  // ê
      {"\xC2\xB2", false, KeyEvent{Key::Character, 0xFD}},  // ²
      {"\xC2\xA3", false, KeyEvent{Key::Character, 0x9C}},  // £
      // Nothing for the program.
      {"\xE2\x82\xAC", false, std::nullopt},  // €, not in code page 437
      {"Dead", false, std::nullopt},
      {"Home", false, std::nullopt},
      {"CapsLock", false, std::nullopt},
      {"F11", false, std::nullopt},
      {"Unidentified", false, std::nullopt},
      {"", false, std::nullopt},
      {"\xC3", false, std::nullopt},  // cut short
      {"\xC3\xA9\xC3\xA9", false, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<KeyEvent> key = translate_browser_key(c.value, c.repeat);
    ASSERT_EQ(key.has_value(), c.key.has_value()) << c.value;
    if (!key) continue;
    EXPECT_EQ(key->key, c.key->key) << c.value;
    EXPECT_EQ(key->code, c.key->code) << c.value;
  }
}

}  // namespace
}  // namespace verdanis::platform
