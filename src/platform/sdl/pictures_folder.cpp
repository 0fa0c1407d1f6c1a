#include "platform/sdl/pictures_folder.hpp"

#include <string_view>

#include "platform/system/plain_file.hpp"
#include "platform/text_lines.hpp"

namespace verdanis::platform {

namespace {

std::string value_of(const GetEnvironment& environment, const char* name) {
  const char* value = environment(name);
  return value == nullptr ? std::string() : std::string(value);
}

// A path as user-dirs.dirs writes it: "$HOME/Pictures" or "/an/absolute/path", in quotes;
// anything else is not used.
std::string expand(std::string_view path, const std::string& home) {
  constexpr std::string_view kHome = "$HOME";
  // The name must end there or be followed by a slash, so "$HOMEWORK/x" is not taken for the home
  // folder.
  if (path.substr(0, kHome.size()) == kHome &&
      (path.size() == kHome.size() || path[kHome.size()] == '/')) {
    // With no home, "$HOME/Pictures" would turn into "/Pictures"; the empty result sends
    // pictures_folder on to its next source.
    if (home.empty()) return {};
    return home + std::string(path.substr(kHome.size()));
  }
  if (!path.empty() && path[0] == '/') return std::string(path);
  return {};
}

// XDG_PICTURES_DIR="..." from the folder settings file, expanded; empty when not there.
std::string from_settings(const std::string& file, const std::string& home) {
  // The file is a few lines; a megabyte is far more than any has.
  std::string text;
  if (const FileHandle in = open_file(file, "rb")) read_up_to(in.get(), 1 << 20, text);
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  std::string found;
  for (const std::string_view line : lines_of(text)) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::string_view rest = line.substr(start);
    if (rest.substr(0, kKey.size()) != kKey) continue;
    rest.remove_prefix(kKey.size());
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
      rest.remove_suffix(1);
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') continue;
    found = expand(rest.substr(1, rest.size() - 2), home);  // the last line counts, as in a shell
  }
  return found;
}

}  // namespace

std::string pictures_folder(const GetEnvironment& environment) {
  const std::string home = value_of(environment, "HOME");
  std::string config = value_of(environment, "XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = home + "/.config";
  if (!config.empty()) {
    if (std::string folder = from_settings(config + "/user-dirs.dirs", home); !folder.empty()) {
      return folder;
    }
  }
  if (std::string folder = value_of(environment, "XDG_PICTURES_DIR"); !folder.empty()) {
    return folder;
  }
  if (!home.empty()) return home + "/Pictures";
  return ".";
}

}  // namespace verdanis::platform
