/*
 * Turns script text into a flat list of commands in one pass over its lines. parse_script skips
 * the indent, takes the command word through Words, then reads the rest as that command needs:
 * word by word for wait, key and shot, as raw text for type. The key and type commands both become
 * Key entries, one for each press, so whoever runs the list meets only waits, keys and shots. A
 * line it cannot read goes to fail, which throws, so the caller never gets part of a list.
 */
#include "platform/headless/script.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "i18n/messages.hpp"
#include "platform/cp437.hpp"
#include "platform/file_names.hpp"
#include "platform/text_lines.hpp"
#include "platform/utf8.hpp"

namespace verdanis::platform {

namespace {

struct NamedKey {
  const char* name;
  const char* alias;  // another name people use for the same key, or nullptr
  KeyEvent key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", "Return", {Key::Enter}}, {"Esc", "Escape", {Key::Escape}},
    {"Up", nullptr, {Key::Up}},        {"Down", nullptr, {Key::Down}},
    {"Left", nullptr, {Key::Left}},    {"Right", nullptr, {Key::Right}},
    {"F1", nullptr, {Key::F1}},        {"F2", nullptr, {Key::F2}},
    {"F3", nullptr, {Key::F3}},        {"F4", nullptr, {Key::F4}},
    {"F5", nullptr, {Key::F5}},        {"F6", nullptr, {Key::F6}},
    {"F7", nullptr, {Key::F7}},        {"F8", nullptr, {Key::F8}},
    {"F9", nullptr, {Key::F9}},        {"F10", nullptr, {Key::F10}},
    {"Shift", nullptr, {Key::Shift}},  {"Ctrl", "Control", {Key::Control}},
    {"Alt", nullptr, {Key::Alt}},      {"Space", nullptr, {Key::Character, ' '}},
    {"Tab", nullptr, {Key::Tab}},      {"Backspace", nullptr, {Key::Backspace}},
};

// A key by its name or alias, whatever the case: "esc", "ESCAPE" and "Escape" are one key.
// A single character is not a name: it is the character typed, so "o" and "O" differ.
std::optional<KeyEvent> named_key(const std::string& name) {
  if (name.size() < 2) return std::nullopt;
  for (const NamedKey& k : kNamedKeys) {
    if (same_name_ignoring_case(name, k.name) ||
        (k.alias != nullptr && same_name_ignoring_case(name, k.alias))) {
      return k.key;
    }
  }
  return std::nullopt;
}

// Gives the names in table order with an alias after a slash: Enter/Return Esc/Escape Up Down and
// so on.
std::string key_names_list() {
  std::string list;
  for (const NamedKey& k : kNamedKeys) {
    if (!list.empty()) list.push_back(' ');
    list.append(k.name);
    if (k.alias != nullptr) list.append("/").append(k.alias);
  }
  return list;
}

[[noreturn]] void fail(int line, const std::string& message) {
  throw ScriptError(formatted(tr("script line %d: %s"), line, message.c_str()));
}

// Decodes UTF-8 into code page 437 key presses; every character must exist there.
std::vector<KeyEvent> typed_keys(const std::string& text, int line) {
  std::vector<KeyEvent> keys;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const std::optional<char32_t> c = next_code_point(text, i);
    if (!c) fail(line, tr("text is not UTF-8"));
    const std::optional<uint8_t> code = unicode_to_cp437(*c);
    // Control characters are refused whether or not the code page has a code for them, so a tab
    // inside typed text is an error.
    if (!code || *c < 0x20)
      fail(line,
           formatted(tr("character cannot be typed: %s"), text.substr(start, i - start).c_str()));
    keys.push_back({Key::Character, *code});
  }
  return keys;
}

// The words of a line one by one, split at blanks as the C locale has them.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}
  // The next word into `word`; false, `word` left as it was, when the line has no more.
  bool next(std::string& word) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t start = rest_.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
      rest_ = {};
      return false;
    }
    // The last word has no blank after it, so the search gives npos; the minimum turns that into
    // the end of the line. With " Up" left, start is 1 and end is 3, and nothing remains
    // afterwards.
    const size_t end = std::min(rest_.find_first_of(kBlanks, start), rest_.size());
    word.assign(rest_.substr(start, end - start));
    rest_.remove_prefix(end);
    return true;
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::vector<ScriptCommand> parse_script(const std::string& text) {
  std::vector<ScriptCommand> commands;
  int line = 0;
  for (std::string_view raw : lines_of(text)) {
    ++line;
    // A carriage return left here would make type fail, as typed_keys refuses it.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    Words words(raw.substr(first));
    std::string command;
    words.next(command);
    if (command == "wait") {
      std::string number;
      words.next(number);
      char* end = nullptr;
      const double seconds = std::strtod(number.c_str(), &end);
      std::string extra;
      // strtod leaves end on the first character it did not use, so 1.5s is refused at the s. An
      // empty word would read as 0 and NaN would pass both range checks, so each has its own test.
      if (number.empty() || *end != '\0' || std::isnan(seconds) || seconds < 0 ||
          words.next(extra)) {
        fail(line, tr("wait takes one number of seconds"));
      }
      // strtod reads "inf" and 1e300 too: no time the clock can run.
      if (seconds > kMaxWaitSeconds) {
        fail(line, formatted(tr("wait takes from 0 to %d seconds (ten days)"),
                             static_cast<int>(kMaxWaitSeconds)));
      }
      commands.push_back({ScriptCommand::Kind::Wait, line, seconds, {}, {}});
    } else if (command == "key") {
      std::string name;
      bool any = false;
      while (words.next(name)) {
        any = true;
        // Names are tried first. A character outside ASCII, such as é, takes two or more bytes in
        // UTF-8 and is refused here; type can enter it if code page 437 has it.
        if (const std::optional<KeyEvent> named = named_key(name)) {
          commands.push_back({ScriptCommand::Kind::Key, line, 0, *named, {}});
        } else if (name.size() == 1 && name[0] > ' ' && name[0] < 0x7F) {
          commands.push_back(
              {ScriptCommand::Kind::Key, line, 0, {Key::Character, uint8_t(name[0])}, {}});
        } else {
          fail(line, formatted(tr("unknown key name: %s (the keys are %s, or one printable "
                                  "character as typed)"),
                               name.c_str(), key_names_list().c_str()));
        }
      }
      if (!any) fail(line, tr("key needs at least one key name"));
    } else if (command == "type") {
      // Exactly one character after the command word is dropped, so further blanks are typed: with
      // two blanks before hi, the keys are a space, h and i. With nothing after the word, no key
      // is pressed.
      const size_t at = raw.find("type", first) + 4;
      const std::string typed(at < raw.size() ? raw.substr(at + 1) : std::string_view());
      for (const KeyEvent& key : typed_keys(typed, line)) {
        commands.push_back({ScriptCommand::Kind::Key, line, 0, key, {}});
      }
    } else if (command == "shot") {
      std::string name, extra;
      words.next(name);
      // A second word is refused rather than dropped, so "shot my picture" does not quietly save
      // as my.
      if (!is_plain_file_name(name) || words.next(extra)) {
        fail(line, tr("shot takes one plain file name"));
      }
      commands.push_back({ScriptCommand::Kind::Shot, line, 0, {}, name});
    } else {
      fail(line, formatted(tr("unknown command: %s"), command.c_str()));
    }
  }
  return commands;
}

}  // namespace verdanis::platform
