// The headless runner's script: the key names people write, the text `type` decodes, and the
// errors that name the line.
#include "platform/headless/script.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdanis::platform {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

KeyEvent only_key(const std::string& line) {
  const std::vector<ScriptCommand> commands = parse_script(line + "\n");
  EXPECT_EQ(commands.size(), 1u) << line;
  // EXPECT_EQ lets the function run on after a failure, so this return keeps commands[0] from
  // being read out of an empty vector.
  if (commands.empty()) return {};
  EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Key) << line;
  return commands[0].key;
}

TEST(Script, KeyNamesAreReadWhateverTheirCaseAndUnderTheirUsualAliases) {
  struct Case {
    const char* name;
    KeyEvent key;
  };
  // Named keys give no code here, so comparing codes below also checks that no character comes
  // with them. SPACE is the exception: a name that stands for a typed character.
  const Case cases[] = {
      {"Enter", {Key::Enter}},
      {"enter", {Key::Enter}},
      {"RETURN", {Key::Enter}},
      {"Return", {Key::Enter}},
      {"Esc", {Key::Escape}},
      {"escape", {Key::Escape}},
      {"ESC", {Key::Escape}},
      {"f1", {Key::F1}},
      {"F10", {Key::F10}},
      {"down", {Key::Down}},
      {"Control", {Key::Control}},
      {"ctrl", {Key::Control}},
      {"SPACE", {Key::Character, ' '}},
  };
  for (const Case& c : cases) {
    const KeyEvent k = only_key(std::string("key ") + c.name);
    EXPECT_EQ(k.key, c.key.key) << c.name;
    EXPECT_EQ(k.code, c.key.code) << c.name;
  }
}

// Case is ignored in key names but kept for a lone character: "key O" gives 'O' and "key o" gives
// 'o'.
TEST(Script, ASingleCharacterIsTheCharacterTypedInItsOwnCase) {
  // Key O and key o answer the quit question alike on screen but are different keys typed.
  for (const char* c : {"O", "o", "s", "S", "1"}) {
    const KeyEvent k = only_key(std::string("key ") + c);
    EXPECT_EQ(k.key, Key::Character) << c;
    EXPECT_EQ(k.code, static_cast<uint8_t>(c[0])) << c;
  }
  EXPECT_EQ(only_key("key f").code, 'f');  // not taken for a prefix of F1
}

TEST(Script, AnUnknownKeyNameNamesTheLineAndListsTheValidNames) {
  // The bad name is on the second line each time, once after a valid key, so the reported number
  // must be that of the failing line. Ent and F11 check that neither a shortened name nor a valid
  // one with more behind it is accepted.
  for (const char* line : {"wait 1\nkey Down Escap\n", "wait 1\nkey Ent\n", "wait 1\nkey F11\n"}) {
    try {
      parse_script(line);
      // Reached only if nothing was thrown; the failure is recorded and the loop goes on to the
      // next script.
      ADD_FAILURE() << line << " was accepted";
    } catch (const ScriptError& e) {
      EXPECT_THAT(e.what(),
                  AllOf(HasSubstr("line 2"), HasSubstr("unknown key name"),
                        HasSubstr("Enter/Return"), HasSubstr("Esc/Escape"), HasSubstr("F10"),
                        HasSubstr("Backspace"), HasSubstr("one printable character")))
          << line;
    }
  }
}

// Gathers the codes of typed characters in script order and passes over other commands and named
// keys.
std::vector<uint8_t> typed_codes(const std::string& script) {
  std::vector<uint8_t> codes;
  for (const ScriptCommand& c : parse_script(script)) {
    if (c.kind == ScriptCommand::Kind::Key && c.key.key == Key::Character)
      codes.push_back(c.key.code);
  }
  return codes;
}

TEST(Script, TypeDecodesUtf8IntoCodePage437Keys) {
  // é, ç and the box corner ┐ are in the code page.
  EXPECT_EQ(typed_codes("type \xC3\xA9t\xC3\xA9\n"), (std::vector<uint8_t>{0x82, 't', 0x82}));
  // A two-byte sequence followed directly by a three-byte one: C3 A7 gives 0x87 and E2 94 90 gives
  // 0xBF.
  EXPECT_EQ(typed_codes("type \xC3\xA7\xE2\x94\x90\n"), (std::vector<uint8_t>{0x87, 0xBF}));
}

TEST(Script, AWaitMayLastFromNothingToTenDays) {
  const std::vector<ScriptCommand> commands = parse_script("wait 0\nwait 864000\nwait 0.05\n");
  ASSERT_EQ(commands.size(), 3u);
  // Ten days of 86400 seconds make 864000, so the upper limit is itself accepted.
  EXPECT_EQ(commands[1].seconds, 864000);
  EXPECT_EQ(commands[2].seconds, 0.05);
}

TEST(Script, RefusesWhatItCannotReadNamingTheLine) {
  struct Case {
    const char* what;
    std::string script;
    const char* says;
  };
  // The overlong C0 AF would decode to a slash and ED A0 80 to U+D800, forms that UTF-8 forbids;
  // the euro sign is well formed and fails only later, for want of a code. Likewise nan and -1 are
  // refused as numbers, while inf and 1e300 get as far as the range check.
  const Case cases[] = {
      {"a stray continuation byte", "wait 1\ntype a\x80", "line 2: text is not UTF-8"},
      {"a sequence cut short", "type \xC3", "line 1: text is not UTF-8"},
      {"a continuation that is not one", "type \xC3(", "text is not UTF-8"},
      {"an overlong form", "type \xC0\xAF", "text is not UTF-8"},
      {"a surrogate", "type \xED\xA0\x80", "text is not UTF-8"},
      {"a character outside the code page", "type \xE2\x82\xAC", "cannot be typed"},
      {"a negative wait", "wait -1", "wait takes one number"},
      {"a wait that is not a number", "wait 1\nwait nan", "line 2: wait takes one number"},
      {"an endless wait", "wait inf", "wait takes from 0 to 864000"},
      {"a wait past what the clock can count", "wait 1e300", "wait takes from 0 to 864000"},
      {"a wait just past ten days", "wait 864000.5", "wait takes from 0 to 864000"},
      {"an unknown command", "jump 3", "unknown command: jump"},
  };
  for (const Case& c : cases) {
    try {
      parse_script(c.script);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ScriptError& e) {
      // Only a part of the message is compared, so the rows whose text starts with a line number
      // are the ones that check it.
      EXPECT_THAT(e.what(), HasSubstr(c.says)) << c.what;
    }
  }
}

}  // namespace
}  // namespace verdanis::platform
