// The command line.
#pragma once

#include <optional>
#include <string>

#include "platform/headless/headless_platform.hpp"

namespace verdanis {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::string script;  // "-" reads standard input
  std::string shots_dir = ".";
  std::string trace_file;
  platform::LocalTime start = platform::kDefaultStart;
  std::string data_dir;  // --data, or empty: the program looks for its pictures itself
  bool fullscreen = false;
  int scale = 0;
  bool mute = false;
};

// Returns the options, or nullopt with `error` set to a one-line message.
std::optional<Options> parse_options(int argc, char** argv, std::string& error);
std::string usage_text();

}  // namespace verdanis
