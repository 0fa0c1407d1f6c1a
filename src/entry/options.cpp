/*
 * Turns the command line into an Options value or one error message, and holds the help text.
 * parse_options lets getopt_long split the words, checks each value as it comes and stops at the
 * first bad one; the rules that tie --headless to --script wait until the words are read. It
 * resets getopt's global state first, so it can be called again, but not from two threads at once.
 */
#include "entry/options.hpp"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "i18n/messages.hpp"
#include "platform/calendar.hpp"

namespace verdanis {

namespace {

bool parse_start(const std::string& text, platform::LocalTime& t) {
  int y, mo, d, h, mi, s;
  char tail;
  // The count of conversions is the syntax check: a full text gives exactly 6, any further
  // character, even a blank, fills tail and gives 7, and a missing field gives fewer. "2000-01-01
  // 09:00" stops at 5; "20000-01-01 09:00:00" stops at 1, since %4d takes 2000 and then meets a 0
  // instead of the dash.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) !=
      6) {
    return false;
  }
  // The month is tested before days_in_month is called, which so gets only months 1 to 12. The
  // lower limits on the time are needed because %2d accepts a sign: "2000-01-01 -1:00:00" gives h
  // = -1.
  if (y < 1980 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > platform::days_in_month(y, mo) ||
      h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) {
    return false;
  }
  t = {y, mo, d, platform::ms_of_day(h, mi, s)};
  return true;
}

}  // namespace

// Written by hand, not drawn from the option table in parse_options: an option added there needs
// its line here too.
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
  // The codes start at 256, above every character value, so none can be taken for 'h' or for the
  // ':' and '?' that getopt_long returns on errors.
  enum : int {
    kHeadless = 256,
    kFullscreen,
    kMute,
    kScript,
    kShots,
    kTrace,
    kData,
    kStart,
    kScale,
    kVersion
  };
  static const option kLong[] = {
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, kVersion},
      {"headless", no_argument, nullptr, kHeadless},
      {"fullscreen", no_argument, nullptr, kFullscreen},
      {"mute", no_argument, nullptr, kMute},
      {"script", required_argument, nullptr, kScript},
      {"shots", required_argument, nullptr, kShots},
      {"trace", required_argument, nullptr, kTrace},
      {"data", required_argument, nullptr, kData},
      {"start", required_argument, nullptr, kStart},
      {"scale", required_argument, nullptr, kScale},
      {nullptr, 0, nullptr, 0},
  };
  Options o;
  // The words with the null pointer that ends a program's argv: a BSD-style getopt_long (MinGW's)
  // takes a last option's value from argv[argc] and finds it missing only by that null, where
  // glibc's stops at argc. A caller's array of exactly argc words is read no further.
  std::vector<char*> words(argv, argv + argc);
  words.push_back(nullptr);
  // getopt_long keeps its place in globals: optind = 0 starts it afresh on glibc and MinGW alike.
  // Say nothing itself ("+:": stop at the first word that is no option, and tell a missing value
  // apart).
  optind = 0;
  opterr = 0;
  argv = words.data();
  for (int c; (c = getopt_long(argc, argv, "+:h", kLong, nullptr)) != -1;) {
    // optarg is null for an option that takes no value, and a std::string must not be built from
    // null.
    const std::string v = optarg != nullptr ? optarg : "";
    switch (c) {
      case 'h':
        o.help = true;
        break;
      case kVersion:
        o.version = true;
        break;
      case kHeadless:
        o.headless = true;
        break;
      case kFullscreen:
        o.fullscreen = true;
        break;
      case kMute:
        o.mute = true;
        break;
      case kScript:
        o.script = v;
        break;
      case kShots:
        o.shots_dir = v;
        break;
      case kTrace:
        o.trace_file = v;
        break;
      case kData:
        // An empty folder is refused because an empty data_dir already means that the option was
        // not given.
        if (v.empty()) {
          error = tr("--data needs a folder");
          return std::nullopt;
        }
        o.data_dir = v;
        break;
      case kStart:
        if (!parse_start(v, o.start)) {
          error = formatted(tr("--start wants \"YYYY-MM-DD HH:MM:SS\", not \"%s\""), v.c_str());
          return std::nullopt;
        }
        break;
      case kScale: {
        char* end = nullptr;
        const long n = std::strtol(v.c_str(), &end, 10);
        // strtol leaves end at the first character it cannot use, so "4x" fails on the x; an empty
        // text leaves end on the closing null, hence its own test. A number too big for long comes
        // back as LONG_MAX and fails the range, which also keeps the cast to int exact.
        if (v.empty() || *end != '\0' || n < 1 || n > 16) {
          error = tr("--scale wants a whole number from 1 to 16");
          return std::nullopt;
        }
        o.scale = static_cast<int>(n);
        break;
      }
      case ':':  // the option, the last word, lacks its value
        error = formatted(tr("option %s needs a value"), argv[optind - 1]);
        return std::nullopt;
      default:
        error = formatted(tr("unknown option %s"), argv[optind - 1]);
        return std::nullopt;
    }
  }
  // The "+" ends parsing at the first plain word: in "foo --mute", foo is reported here and --mute
  // is not looked at.
  if (optind < argc) {
    error = formatted(tr("unknown option %s"), argv[optind]);
    return std::nullopt;
  }
  // --help and --version lift these pairing rules, but not the errors found in the loop: "--help
  // --scale 99" still fails.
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
