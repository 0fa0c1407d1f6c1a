// des: looks at, shows and makes the picture files (.DES) of VERDANIS.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands.hpp"
#include "i18n/messages.hpp"
#include "program_catalogue.hpp"

namespace {

constexpr const char* kHelp = R"(des - look at, show and make the picture files (.DES) of VERDANIS

Usage:
  des info FILE.DES
  des decode FILE.DES OUT.png [--aspect]
  des encode IN.png OUT.DES [--threshold N | --dither]
  des catalogue
  des --help

  info    Tells what a picture file holds: its header, the size of its picture, and
          whether the program can load and show it.
  decode  Writes the picture as a PNG that any drawing program opens, one PNG pixel for
          each screen pixel. With --aspect the PNG is stretched to look as it does on the
          screen, where a pixel is 2.4 times as tall as it is wide.
  encode  Turns a PNG (colour, grey or palette, with or without transparency) into a
          picture file. The screen shows only white and black: light parts of your
          picture become white, dark parts black, and transparent parts black, the colour
          of the empty screen.
            --threshold N  a pixel becomes white when its brightness (0 to 255) is N or
                           more; the default is 128
            --dither       renders grey levels as a pattern of white and black dots
                           (Floyd-Steinberg), for shaded drawings and photographs
  catalogue
          Lists the program's picture files one a line, for scripts: the file, the
          buffer it is loaded into and its bytes, where it is shown (x y), how it is
          put (copy, or inverted: the file holds the negative) and the area the
          program keeps of it (WxH, or none).

Replacing a picture of the program with your own drawing:
  1. des decode PLAN1.DES plan1.png      shows the old picture and its size
  2. Draw your picture at that size and save it as a PNG, e.g. my_plan1.png.
  3. des encode my_plan1.png PLAN1.DES   makes the new picture file
  4. des info PLAN1.DES                  checks that the program can use it
  Then put PLAN1.DES in the program's folder in place of the old one (keep a copy of
  the old one). Capital or small letters in the name make no difference to the program.

)";

// After the list of the program's pictures.
constexpr const char* kHelpEnd = R"(
Exit status: 0 done, 1 a file could not be read, written or used, 2 the command was wrong.
)";

using verdanis::formatted;
using verdanis::tr;

int usage_error(const std::string& message) {
  std::fprintf(stderr, "des: %s\n%s\n", message.c_str(), tr("Try 'des --help'."));
  return des::kBadUsage;
}

bool parse_threshold(const std::string& text, int& value) {
  if (text.empty() || text.size() > 3) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  value = std::atoi(text.c_str());
  return value <= 255;
}

int encode(const std::vector<std::string>& args) {
  des::Conversion conversion;
  bool threshold_given = false;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--dither") {
      conversion.dither = true;
    } else if (args[i] == "--threshold") {
      if (i + 1 == args.size() || !parse_threshold(args[i + 1], conversion.threshold))
        return usage_error(tr("--threshold needs a number from 0 to 255"));
      threshold_given = true;
      ++i;
    } else if (args[i].starts_with("--")) {
      return usage_error(formatted(tr("encode has no option %s"), args[i].c_str()));
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) return usage_error(tr("encode needs a PNG file and a .DES file to make"));
  if (conversion.dither && threshold_given)
    return usage_error(tr("choose either --threshold or --dither, not both"));
  return des::run_encode(files[0], files[1], conversion);
}

int decode(const std::vector<std::string>& args) {
  bool aspect = false;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg == "--aspect") {
      aspect = true;
    } else if (arg.starts_with("--")) {
      return usage_error(formatted(tr("decode has no option %s"), arg.c_str()));
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2) return usage_error(tr("decode needs a .DES file and a PNG file to make"));
  return des::run_decode(files[0], files[1], aspect);
}

}  // namespace

int main(int argc, char** argv) {
  verdanis::i18n::use_messages();
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      std::fputs(des::pictures_help().c_str(), stdout);
      std::fputs(kHelpEnd, stdout);
      return des::kDone;
    }
  }
  if (args.empty()) return usage_error(tr("say what to do: info, decode, encode or catalogue"));
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "info") {
    if (args.size() != 1 || args[0].starts_with("--"))
      return usage_error(tr("info needs one .DES file"));
    return des::run_info(args[0]);
  }
  if (command == "decode") return decode(args);
  if (command == "catalogue") {
    if (!args.empty()) return usage_error(tr("catalogue takes no arguments"));
    std::fputs(des::catalogue_table().c_str(), stdout);
    return des::kDone;
  }
  if (command == "encode") return encode(args);
  return usage_error(formatted(tr("unknown command '%s'"), command.c_str()));
}
