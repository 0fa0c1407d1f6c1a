/*
 * Turns the window's remembered state into a short text and back. Loading reads a bounded amount
 * and hands it to the parser, which trims each line and applies it to settings that start at their
 * defaults; one bad line rejects the whole text, so a file is never half taken. Saving writes the
 * same keys and words that the parser accepts, and puts the file in place through a temporary one
 * beside it.
 */
#include "platform/sdl/window_settings.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "i18n/messages.hpp"
#include "platform/system/own_folder.hpp"
#include "platform/system/plain_file.hpp"
#include "platform/text_lines.hpp"

namespace verdanis::platform {

namespace {

// A settings file is a few lines; anything much larger is not one.
constexpr size_t kMaxBytes = 16 * 1024;
// Sizes a window can sensibly have, in pixels.
constexpr int kMinSide = 100, kMaxSide = 16384;

// Dropping "\r" as well lets a line that ends in CR LF parse like any other. The result is a view
// into `text`, so it lives no longer than that.
std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::optional<int> side(std::string_view value) {
  // The cap of five characters comes before the arithmetic, so n stays at or below 99999 and
  // cannot overflow. "16384" passes; "016384" is refused for its length, though its value is in
  // range.
  if (value.empty() || value.size() > 5) return std::nullopt;
  int n = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < kMinSide || n > kMaxSide) return std::nullopt;
  return n;
}

// `value` as one of two words; nothing when it is neither.
std::optional<bool> either(std::string_view value, std::string_view yes, std::string_view no) {
  if (value == yes) return true;
  if (value == no) return false;
  return std::nullopt;
}

// Applies one "key = value" line; false when it is not one of the settings.
bool apply(std::string_view key, std::string_view value, WindowSettings& s) {
  if (key == "width" || key == "height") {
    const std::optional<int> n = side(value);
    if (!n) return false;
    (key == "width" ? s.size.w : s.size.h) = *n;
    return true;
  }
  // An unknown key ends as nullopt, just like a wrong word for a known key, so both make the line
  // invalid. Each flag has its own pair of words: "fullscreen = on" is refused.
  const std::optional<bool> flag = key == "fullscreen" ? either(value, "yes", "no")
                                   : key == "sound"    ? either(value, "on", "off")
                                                       : std::nullopt;
  if (!flag) return false;
  (key == "fullscreen" ? s.fullscreen : s.sound) = *flag;
  return true;
}

}  // namespace

std::string window_settings_path(const GetEnvironment& environment) {
  const char* config = environment("XDG_CONFIG_HOME");
  if (names_folder_from_root(config)) return std::string(config) + "/verdanis/verdanis.conf";
  const std::string folder = own_folder(environment, ".config/verdanis");
  return folder.empty() ? folder : folder + "/verdanis.conf";
}

std::optional<WindowSettings> parse_window_settings(std::string_view text, std::string& why) {
  WindowSettings settings;
  int number = 0;
  for (const std::string_view raw : lines_of(text)) {
    const std::string_view line = trimmed(raw);
    // Counted before blank lines and comments are skipped, so the number in the message matches
    // the line in the file.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    // Splits at the first "=": "width = 800" gives "width " and " 800", and both are trimmed
    // before they are matched.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos ||
        !apply(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), settings)) {
      why = formatted(tr("line %d is not one of its settings"), number);
      return std::nullopt;
    }
  }
  // A size is a width and a height together.
  if ((settings.size.w == 0) != (settings.size.h == 0)) {
    why = tr("it gives a width without a height, or a height without a width");
    return std::nullopt;
  }
  return settings;
}

std::string window_settings_text(const WindowSettings& s) {
  std::string text = "# VERDANIS: the window as it was left, written when the program ends\n";
  // An unknown size is left out rather than written as 0, which side() would refuse, and with it
  // the whole file at the next start.
  if (s.size.w > 0) {
    text += "width = " + std::to_string(s.size.w) + "\n";
    text += "height = " + std::to_string(s.size.h) + "\n";
  }
  text += std::string("fullscreen = ") + (s.fullscreen ? "yes" : "no") + "\n";
  text += std::string("sound = ") + (s.sound ? "on" : "off") + "\n";
  return text;
}

WindowSettings load_window_settings(const std::string& path, std::string& problem) {
  std::error_code error;
  // With the error code given, a path that cannot be looked up counts as absent: the defaults, and
  // no problem reported.
  if (path.empty() || !std::filesystem::exists(path, error)) return {};
  std::string text;
  const FileHandle in = open_file(path, "rb");
  // One byte beyond the limit is asked for, so that a text of 16385 bytes shows the file is too
  // large without reading the rest of it.
  if (!in || !read_up_to(in.get(), kMaxBytes + 1, text)) {
    problem = formatted(tr("cannot read the settings file %s (%s); it is ignored and will be "
                           "written anew"),
                        path.c_str(), std::strerror(errno));
    return {};
  }
  std::string why;
  std::optional<WindowSettings> settings;
  if (text.size() > kMaxBytes)
    why = tr("it is too large to be one");
  else if (text.find('\0') != std::string::npos)
    why = tr("it is not text");
  else
    settings = parse_window_settings(text, why);
  if (!settings) {
    problem = formatted(tr("the settings file %s is damaged (%s); it is ignored and will be "
                           "written anew"),
                        path.c_str(), why.c_str());
    return {};
  }
  return *settings;
}

bool save_window_settings(const std::string& path, const WindowSettings& settings) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  const std::string temporary = path + ".new";
  if (!write_file(temporary, window_settings_text(settings))) return false;
  // The old file keeps its name until the new text is completely written, so a failed write leaves
  // the earlier settings in place.
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace verdanis::platform
