#include "entry/options.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "i18n/messages.hpp"
#include "platform/calendar.hpp"

namespace verdanis {

namespace {

bool parse_start(const std::string& text, platform::LocalTime& t) {
  int y, mo, d, h, mi, s;
  char tail;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) !=
      6) {
    return false;
  }
  if (y < 1980 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > platform::days_in_month(y, mo) ||
      h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
    return false;
  }
  t = {y, mo, d, platform::ms_of_day(h, mi, s)};
  return true;
}

}  // namespace

std::string usage_text() {
  std::string text =
      tr("Usage: verdanis [OPTION]...\n"
         "VERDANIS, volume 1 of PHYTOVERS: an interactive botany lesson (in French).\n"
         "\n"
         "Window options:\n"
         "  --fullscreen      start in full screen (Alt+Enter or F11 toggle it)\n"
         "  --scale N         window of 320*N x 240*N pixels (default: fits the desktop)\n"
         "  --mute            no sound\n"
         "  --data DIR        folder of the picture files (default: the current folder\n"
         "                    when it holds them, else the installed ones)\n"
         "\n");
  text +=
      tr("Headless runner (no window; for tests and screenshots):\n"
         "  --headless --script FILE   run the script FILE ('-' reads standard input)\n"
         "  --shots DIR       where 'shot NAME' writes its pictures (default: .)\n"
         "  --trace FILE      write one line per event: files read, sounds, errors, modes\n"
         "                    ('-' writes to standard output)\n"
         "  --start \"YYYY-MM-DD HH:MM:SS\"   virtual date and time at start\n"
         "                    (default 2000-01-01 09:00:00)\n"
         "\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "\n");
  text +=
      tr("Keys:\n"
         "  arrows            move the bar in the menus and in the dictionary\n"
         "  ENTER             choose the highlighted item\n"
         "  ESC               on the main menu: the quit question; closes the dictionary;\n"
         "                    leaves the root forms\n"
         "  O, N              at the quit question: O (oui) quits, N (non) goes back\n"
         "  S                 on the page of the plant's parts: the next page\n"
         "  F1                title page: the tune on or off; germination lessons: the\n"
         "                    keys; plant's parts: the dictionary; root forms: back to\n"
         "                    the plant's parts\n"
         "  F10               the date and a clock, over any lesson screen\n"
         "  Ctrl+F5           save the screen as a PNG picture in your pictures folder\n"
         "  F11, Alt+Enter    full screen on or off\n"
         "  Ctrl+M            sound off or on\n");
  return text;
}

std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = formatted(tr("option %s needs a value"), argv[i]);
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
      if (o.data_dir.empty()) {
        error = tr("--data needs a folder");
        return std::nullopt;
      }
    } else if (arg == "--start") {
      if (!value(v)) return std::nullopt;
      if (!parse_start(v, o.start)) {
        error = formatted(tr("--start wants \"YYYY-MM-DD HH:MM:SS\", not \"%s\""), v.c_str());
        return std::nullopt;
      }
    } else if (arg == "--scale") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || n < 1 || n > 16) {
        error = tr("--scale wants a whole number from 1 to 16");
        return std::nullopt;
      }
      o.scale = static_cast<int>(n);
    } else {
      error = formatted(tr("unknown option %s"), argv[i]);
      return std::nullopt;
    }
  }
  if (!o.help && !o.version) {
    if (o.headless && o.script.empty()) {
      error = tr("--headless needs --script FILE");
      return std::nullopt;
    }
    if (!o.headless && !o.script.empty()) {
      error = tr("--script runs only without a window: add --headless");
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace verdanis
