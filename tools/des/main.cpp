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

// The help goes out in several pieces, each looked up as a message of its own, so changing a word
// in one piece leaves the lookup keys of the others as they are. fputs writes the text as it
// stands, without reading it as a format.
void print_help() {
  std::fputs(tr("des - look at, show and make the picture files (.DES) of VERDANIS\n"
                "\n"
                "Usage:\n"
                "  des list\n"
                "  des decode FILE.DES OUT.png [--aspect]\n"
                "  des replace NAME DRAWING.png [--fit | --crop] [--dither]\n"
                "  des restore NAME | --all\n"
                "  des info FILE.DES\n"
                "  des encode IN.png OUT.DES [--aspect] [--threshold N | --dither]\n"
                "  des catalogue\n"
                "  des --help\n"
                "\n"),
             stdout);
  // The sizes in step 2 follow from the pixel shape: 200 screen rows times 2.4 make 480 PNG rows,
  // while the width stays 201.
  std::fputs(tr("Putting a drawing of your own in place of one of the program's pictures:\n"
                "  1. des list\n"
                "       names each picture file, what it shows and where, and its size\n"
                "  2. des decode PLAN2.DES plan2.png --aspect\n"
                "       writes the picture the program shows now at the screen's proportions\n"
                "       (201 × 480), to look at or draw over; des says where it found it\n"
                "  3. des replace PLAN2.DES my-drawing.png --fit\n"
                "       makes the picture from any PNG (any size, colours, transparency) and\n"
                "       puts it in your own folder (named below): --fit keeps all\n"
                "       of the drawing with white around it, --crop fills the place and cuts\n"
                "       off what goes beyond it\n"
                "  4. verdanis\n"
                "       shows your picture in its place and the installed ones elsewhere.\n"
                "       The labels and diagrams of a lesson still point where the old\n"
                "       picture's parts were: draw yours so that they fit.\n"
                "  5. des restore PLAN2.DES   (or des restore --all)\n"
                "       takes yours away: the program shows the installed picture again.\n"
                "  The program reads your folder when it is not given --data and the current\n"
                "  folder holds none of its pictures. Your folder is ~/.local/share/verdanis\n"
                "  ($XDG_DATA_HOME/verdanis when that is set); on Windows, the folder\n"
                "  AppData\\Roaming\\VERDANIS of your user folder. For the browser version,\n"
                "  build it again with the folder of your pictures: scripts/build-web.sh\n"
                "  --data FOLDER (verdanis.html then carries them).\n"
                "\n"),
             stdout);
  // The options described here are the ones replace() and restore() below accept; a new option
  // needs a change in both places.
  std::fputs(tr("Your own pictures:\n"
                "  list    The program's picture files: what each shows and where, its size\n"
                "          on the screen and at the screen's proportions, and whether your own\n"
                "          folder replaces it.\n"
                "  replace Makes NAME, one of the names des list gives, from a PNG drawing and\n"
                "          puts it in your own folder. A drawing of other proportions than the\n"
                "          place is refused unless --fit or --crop says how to place it. A\n"
                "          drawing with few shades keeps its light parts white and every darker\n"
                "          colour black; one with many shades, as a photograph, is rendered\n"
                "          as dots (also with --dither). Transparent parts are white paper.\n"
                "  restore Takes your own NAME (or, with --all, every one) out of your folder.\n"
                "  decode and info, given one of the program's names when no such file is\n"
                "          in the current folder, read the picture the program shows, from\n"
                "          your own folder or the installed ones, and say which.\n"
                "\n"),
             stdout);
  // The threshold text repeats values kept elsewhere: the default 128 is that of
  // Conversion::threshold, the range 0 to 255 is the one parse_threshold() enforces, and "N or
  // more" matches the >= in to_one_bit().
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
  // This part is built at run time, so it stands between the fixed pieces. The returned string
  // lives until fputs is done, which keeps the pointer valid.
  std::fputs(des::pictures_help().c_str(), stdout);
  // The exit numbers are written out by hand here and have to agree with the constants the
  // commands return.
  std::fputs(tr("\n"
                "Exit status: 0 done, 1 a file could not be read, written or used, 2 the\n"
                "command was wrong.\n"),
             stdout);
}

// Writes to stderr, so that output meant for scripts on stdout is not mixed with it, and hands
// back the exit status, so that a caller can report and leave in one return statement. The message
// is an argument of %s, not the format, so a % typed by the user prints as itself.
int usage_error(const std::string& message) {
  std::fprintf(stderr, "des: %s\n%s\n", message.c_str(), tr("Try 'des --help'."));
  return des::kBadUsage;
}

// Accepts one to three digits with a value up to 255: "0", "007" (7) and "255" pass, while "",
// "-5", "12a" and "256" do not.
bool parse_threshold(const std::string& text, int& value) {
  // The length limit comes before the conversion, so atoi never sees a number too large for an
  // int.
  if (text.empty() || text.size() > 3) return false;
  for (const char c : text)
    if (!verdanis::is_digit(c)) return false;
  // The value is stored before its range is checked: "300" leaves 300 in it and returns false. A
  // caller must not use the value after a refusal.
  value = std::atoi(text.c_str());
  return value <= 255;
}

// Options and file names may come in any order; whatever does not begin with "--" is taken as a
// file, the first being the PNG to read and the second the picture file to make. Checks that
// concern the whole command wait until the loop has seen every argument.
int encode(const std::vector<std::string>& args) {
  des::EncodeOptions options;
  // A reference into options, so what is set through it reaches run_encode.
  des::Conversion& conversion = options.conversion;
  bool threshold_given = false;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--dither") {
      conversion.dither = true;
    } else if (args[i] == "--aspect") {
      options.aspect = true;
    } else if (args[i] == "--threshold") {
      // The test for a last argument must come first: it keeps args[i + 1] from reading past the
      // end when --threshold has nothing after it.
      if (i + 1 == args.size() || !parse_threshold(args[i + 1], conversion.threshold))
        return usage_error(tr("--threshold needs a number from 0 to 255"));
      // The number alone cannot show that the option was given, since --threshold 128 equals the
      // default.
      threshold_given = true;
      // Steps over the number just used. Otherwise "--threshold 100 a.png b.DES" would count 100
      // as a file and fail with three names.
      ++i;
    } else if (args[i].starts_with("--")) {
      return usage_error(formatted(tr("encode has no option %s"), args[i].c_str()));
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) return usage_error(tr("encode needs a PNG file and a .DES file to make"));
  // Tested after the loop so that the two options are refused together in either order. Dithering
  // uses a fixed limit of its own, so the number would have no effect.
  if (conversion.dither && threshold_given)
    return usage_error(tr("choose either --threshold or --dither, not both"));
  return des::run_encode(files[0], files[1], options);
}

// Unlike encode, no option here takes a value, so each argument can be judged alone. The first
// file name is the picture to replace and the second is the drawing.
int replace(const std::vector<std::string>& args) {
  des::ReplaceOptions options;
  bool placed = false;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg == "--fit" || arg == "--crop") {
      // A second placing option ends the command instead of overriding the first, so the order of
      // the options never decides how the drawing is placed.
      if (placed) return usage_error(tr("choose either --fit or --crop, not both"));
      // Without --fit or --crop this line is not reached and options.fitting keeps its default.
      options.fitting = arg == "--fit" ? des::Fitting::Fit : des::Fitting::Crop;
      placed = true;
    } else if (arg == "--dither") {
      options.dither = true;
    } else if (arg.starts_with("--")) {
      return usage_error(formatted(tr("replace has no option %s"), arg.c_str()));
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2)
    return usage_error(tr("replace needs the name of a picture (des list) and a PNG drawing"));
  return des::run_replace(files[0], files[1], options);
}

// Takes exactly one argument, so a name together with --all is refused, as are two names. The test
// for --all has to come first, because the next one turns away everything that begins with "--".
int restore(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--all") return des::run_restore("");
  if (args.size() != 1 || args[0].starts_with("--"))
    return usage_error(tr("restore needs the name of a picture (des list), or --all"));
  return des::run_restore(args[0]);
}

// The first name is the picture to read and the second the PNG to write. With one or three names
// nothing is read or written.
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

// Handles the help first, then splits off the command word and passes the rest on. Each branch
// returns the exit status of the process, so a command is run at most once.
int main(int argc, char** argv) {
  // Comes before the first tr, since the help and the usage errors are all looked up through it.
  verdanis::i18n::use_messages();
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help is looked for among all the arguments before any is interpreted, so "des encode --help"
  // prints the help instead of an error about missing files. A file called -h has to be written as
  // ./-h.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      print_help();
      return des::kDone;
    }
  }
  // This also guards the next step: front() on an empty vector is undefined.
  if (args.empty()) {
    return usage_error(
        tr("say what to do: list, decode, replace, restore, info, encode or catalogue"));
  }
  // A copy, not a reference: erase moves the remaining arguments down, and a reference would then
  // name the first operand instead of the command.
  const std::string command = args.front();
  args.erase(args.begin());
  // info has no options, so an argument beginning with "--" is refused here rather than looked for
  // as a file.
  if (command == "info") {
    if (args.size() != 1 || args[0].starts_with("--"))
      return usage_error(tr("info needs one .DES file"));
    return des::run_info(args[0]);
  }
  if (command == "decode") return decode(args);
  if (command == "catalogue") {
    if (!args.empty()) return usage_error(tr("catalogue takes no arguments"));
    // Only the table goes to stdout, with no heading added here, so that scripts can read it line
    // by line.
    std::fputs(des::catalogue_table().c_str(), stdout);
    return des::kDone;
  }
  if (command == "encode") return encode(args);
  if (command == "list") {
    if (!args.empty()) return usage_error(tr("list takes no arguments"));
    return des::run_list();
  }
  if (command == "replace") return replace(args);
  if (command == "restore") return restore(args);
  // Reached when no command matched. The comparison is exact, so "List" ends here too.
  return usage_error(formatted(tr("unknown command '%s'"), command.c_str()));
}
