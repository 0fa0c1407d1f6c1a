// des: looks at, shows and makes the picture files (.DES) of VERDANIS.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands.hpp"
#include "console/command_reader.hpp"
#include "i18n/messages.hpp"
#include "program_catalogue.hpp"

namespace {

using verdanis::formatted;
using verdanis::tr;

void print_help() {
  std::fputs(tr("des - look at, show and make the picture files (.DES) of VERDANIS\n"
                "\n"
                "Usage:\n"
                "  des info FILE.DES\n"
                "  des decode FILE.DES OUT.png [--aspect]\n"
                "  des encode IN.png OUT.DES [--aspect] [--threshold N | --dither]\n"
                "  des catalogue\n"
                "  des --help\n"
                "\n"),
             stdout);
  std::fputs(tr("Replacing a picture of the program with your own drawing:\n"
                "  1. des decode PLAN1.DES plan1.png --aspect\n"
                "       writes the old picture at the screen's proportions: 201 × 480\n"
                "  2. Change plan1.png in a drawing program and save it as a PNG of the same\n"
                "     size. Draw in white and black; lines across thinner than 3 pixels may be\n"
                "     lost when the picture is brought back to the screen's 200 rows.\n"
                "  3. des encode plan1.png PLAN1.DES --aspect\n"
                "       makes the picture file, of the screen's 201 × 200 pixels\n"
                "  4. des info PLAN1.DES\n"
                "       checks that the program can use it\n"
                "  Then put PLAN1.DES in place of the old one (keep a copy of the old one), in\n"
                "  the folder the program reads its pictures from: the one given with\n"
                "  verdanis --data, else the current folder, else the installed pictures (see\n"
                "  man verdanis). The program finds a name whatever its capitals, but reads the\n"
                "  exact name first: keep only one file of each name.\n"
                "  For the browser version, build it again with the folder of your pictures:\n"
                "  scripts/build-web.sh --data FOLDER (verdanis.html then carries them).\n"
                "\n"),
             stdout);
  std::fputs(tr("Commands:\n"
                "  info    Tells what a file is. For a picture file: its header, the size of\n"
                "          its picture, where the program shows it and how large it may be,\n"
                "          and whether the program can load and show it.\n"
                "  decode  Writes the picture as a PNG that any drawing program opens, one PNG\n"
                "          pixel for each screen pixel. With --aspect the PNG is stretched to\n"
                "          look as it does on the screen, where a pixel is 2.4 times as tall as\n"
                "          it is wide.\n"
                "  encode  Turns a PNG (colour, grey or palette, with or without transparency)\n"
                "          into a picture file. The screen shows only white and black: light\n"
                "          parts of your picture become white, dark parts black, and\n"
                "          transparent parts black, the colour of the empty screen.\n"
                "            --aspect       the PNG is drawn at the screen's proportions, as\n"
                "                           decode --aspect writes it: its height is divided\n"
                "                           by 2.4 (201 × 480 becomes 201 × 200)\n"
                "            --threshold N  a pixel becomes white when its brightness (0 to\n"
                "                           255) is N or more; the default is 128\n"
                "            --dither       renders grey levels as a pattern of white and\n"
                "                           black dots (Floyd-Steinberg), for shaded drawings\n"
                "                           and photographs\n"
                "          The pictures the program shows inverted are kept in their file as\n"
                "          their negative: decode and encode turn them, so that the PNG shows\n"
                "          them as the screen does.\n"
                "  catalogue\n"
                "          Lists the program's picture files one a line, for scripts: the file,\n"
                "          the buffer it is loaded into and its bytes, where it is shown (x y),\n"
                "          how it is put (copy, or inverted: the file holds the negative) and\n"
                "          the area the program keeps of it (WxH, or none).\n"
                "\n"),
             stdout);
  std::fputs(des::pictures_help().c_str(), stdout);
  std::fputs(tr("\n"
                "Exit status: 0 done, 1 a file could not be read, written or used, 2 the\n"
                "command was wrong.\n"),
             stdout);
}

int usage_error(const std::string& message) {
  std::fprintf(stderr, "des: %s\n%s\n", message.c_str(), tr("Try 'des --help'."));
  return des::kBadUsage;
}

bool parse_threshold(const std::string& text, int& value) {
  if (text.empty() || text.size() > 3) return false;
  for (const char c : text)
    if (!verdanis::is_digit(c)) return false;
  value = std::atoi(text.c_str());
  return value <= 255;
}

int encode(const std::vector<std::string>& args) {
  des::EncodeOptions options;
  des::Conversion& conversion = options.conversion;
  bool threshold_given = false;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--dither") {
      conversion.dither = true;
    } else if (args[i] == "--aspect") {
      options.aspect = true;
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
  return des::run_encode(files[0], files[1], options);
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
      print_help();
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
