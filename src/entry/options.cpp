#include "entry/options.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace verdanis {

namespace {

bool parse_start(const std::string& text, platform::LocalTime& t) {
  int y, mo, d, h, mi, s;
  char tail;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) !=
      6) {
    return false;
  }
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (y < 1980 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] ||
      (mo == 2 && d == 29 && !leap) || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
    return false;
  }
  t = {y, mo, d, ((h * 60LL + mi) * 60 + s) * 1000};
  return true;
}

}  // namespace

std::string usage_text() {
  return "Usage: verdanis [OPTION]...\n"
         "VERDANIS, volume 1 of PHYTOVERS: an interactive botany lesson (in French).\n"
         "\n"
         "Window options:\n"
         "  --fullscreen      start in full screen (Alt+Enter or F11 toggle it)\n"
         "  --scale N         window of 320*N x 240*N pixels (default: fits the desktop)\n"
         "  --mute            no sound\n"
         "  --data DIR        directory of the picture files (default: the current one)\n"
         "\n"
         "Headless runner (no window; for tests and screenshots):\n"
         "  --headless --script FILE   run the script FILE ('-' reads standard input)\n"
         "  --shots DIR       where 'shot NAME' writes NAME.png and NAME.pbm/.txt (default .)\n"
         "  --trace FILE      write one line per event: files read, sounds, errors, modes\n"
         "  --start \"YYYY-MM-DD HH:MM:SS\"   virtual date and time at start\n"
         "                    (default 2000-01-01 09:00:00)\n"
         "\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "\n"
         "In the window, Ctrl+F5 saves a screenshot (PNG) in the current directory.\n";
}

std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = "option " + std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--mute") {
      o.mute = true;
    } else if (arg == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (arg == "--shots") {
      if (!value(o.shots_dir)) return std::nullopt;
    } else if (arg == "--trace") {
      if (!value(o.trace_file)) return std::nullopt;
    } else if (arg == "--data") {
      if (!value(o.data_dir)) return std::nullopt;
    } else if (arg == "--start") {
      if (!value(v)) return std::nullopt;
      if (!parse_start(v, o.start)) {
        error = "--start wants \"YYYY-MM-DD HH:MM:SS\", not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (arg == "--scale") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || n < 1 || n > 16) {
        error = "--scale wants a whole number from 1 to 16";
        return std::nullopt;
      }
      o.scale = static_cast<int>(n);
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  if (o.headless && o.script.empty() && !o.help && !o.version) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace verdanis
