#include "entry/entry.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "entry/data_dir_choice.hpp"
#include "entry/options.hpp"
#include "entry/run_program.hpp"
#include "i18n/messages.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_schedule.hpp"
#include "platform/headless/shots.hpp"
#include "platform/host/picture_folders.hpp"
#include "platform/system/plain_file.hpp"

#if __has_include("platform/sdl/sdl_platform.hpp") && defined(VERDANIS_HAVE_SDL)
#include "platform/sdl/sdl_platform.hpp"
#include "platform/sdl/window_settings.hpp"
#define VERDANIS_WINDOW 1
#endif

namespace verdanis {

namespace {

// VERDANIS_VERSION is the project's version, given by the build.
constexpr const char* kVersion = "verdanis " VERDANIS_VERSION " (PHYTOVERS, volume 1)";

// A message on the terminal, after the program's name. (Through stdio: the C++ streams would
// cost the window a few hundred kilobytes of the C++ library set up and never used.)
void say(const std::string& message) {
  std::fprintf(stderr, "verdanis: %s\n", message.c_str());
}

#ifdef VERDANIS_WINDOW
// Which pictures come from the teacher's own folder (the first of `folders`), and from where
// the others come.
void say_own_pictures(const std::vector<std::string>& folders) {
  std::string names;
  for (const std::string& name : pictures_in(folders.front()))
    names += (names.empty() ? "" : " ") + name;
  if (folders.size() > 1) {
    say(formatted(tr("your own pictures from %s (%s), the others from %s"), folders.front().c_str(),
                  names.c_str(), folders.back().c_str()));
  } else {
    say(formatted(tr("pictures from your own folder %s (%s) only"), folders.front().c_str(),
                  names.c_str()));
  }
}
#endif

// Why a script's shots cannot go into `dir`, or "" when they can.
std::string shots_dir_refusal(const std::string& dir) {
  switch (platform::shots_dir_problem(dir)) {
    case platform::ShotsDirProblem::None:
      return {};
    case platform::ShotsDirProblem::Missing:
      return formatted(tr("the shots folder %s does not exist"), dir.c_str());
    case platform::ShotsDirProblem::NotAFolder:
      return formatted(tr("the shots folder %s is not a folder"), dir.c_str());
    case platform::ShotsDirProblem::NotWritable:
      break;
  }
  return formatted(tr("cannot write into the shots folder %s: %s"), dir.c_str(),
                   std::strerror(errno));
}

// The script's text, read from standard input for "-"; nullopt when it cannot be read.
std::optional<std::string> read_script_text(const std::string& script) {
  constexpr size_t kWhole = std::numeric_limits<size_t>::max();
  std::string text;
  if (script == "-") {
    platform::read_up_to(stdin, kWhole, text);  // what could be read, as from a pipe cut short
    return text;
  }
  const platform::FileHandle in = platform::open_file(script, "rb");
  if (!in || !platform::read_up_to(in.get(), kWhole, text)) return std::nullopt;
  return text;
}

bool takes_shots(const std::vector<platform::ScriptCommand>& commands) {
  return std::any_of(commands.begin(), commands.end(), [](const platform::ScriptCommand& c) {
    return c.kind == platform::ScriptCommand::Kind::Shot;
  });
}

using TraceSink = std::function<void(const std::string& line)>;

// Where the trace goes: `file` (opened into `out`), standard output for "-", nowhere when no
// file is named. False when the file cannot be written.
bool open_trace(const std::string& file, platform::FileHandle& out, TraceSink& sink) {
  if (file == "-") {
    sink = [](const std::string& line) {
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fputc('\n', stdout);
    };
    return true;
  }
  if (file.empty()) {
    sink = [](const std::string&) {};
    return true;
  }
  out = platform::open_file(file, "wb");  // the same bytes on every system
  if (!out) return false;
  sink = [stream = out.get()](const std::string& line) {
    // Flushed at once: a window may be closed by a signal, and what was traced is kept.
    platform::write_all(stream, line + '\n');
  };
  return true;
}

// Puts the script's key presses and shots on the platform's timeline; returns the moment the
// script ends. A shot that cannot be written says so and sets `shot_failed`.
int64_t schedule_script(platform::HeadlessPlatform& p,
                        const std::vector<platform::ScriptCommand>& commands,
                        const std::string& shots_dir, bool& shot_failed) {
  return platform::schedule_script(
      p, commands, [&p, &shots_dir, &shot_failed](int64_t at, const std::string& name) {
        p.call_at(at, [&p, &shots_dir, &shot_failed, name] {
          if (!platform::write_shot(shots_dir, name, *p.frame())) {
            say(formatted(tr("cannot write the shot %s in %s"), name.c_str(), shots_dir.c_str()));
            shot_failed = true;
          }
        });
      });
}

int run_headless(const Options& o, const std::vector<std::string>& picture_folders) {
  const std::optional<std::string> text = read_script_text(o.script);
  if (!text) {
    say(formatted(tr("cannot read the script %s"), o.script.c_str()));
    return 2;
  }
  std::vector<platform::ScriptCommand> commands;
  try {
    commands = platform::parse_script(*text);
  } catch (const platform::ScriptError& e) {
    say(e.what());
    return 2;
  }
  if (takes_shots(commands)) {
    const std::string why = shots_dir_refusal(o.shots_dir);
    if (!why.empty()) {
      say(why);
      return 2;
    }
  }

  platform::HeadlessPlatform p(o.start);
  p.set_data_dirs(picture_folders);
  platform::FileHandle trace;
  TraceSink sink;
  if (!open_trace(o.trace_file, trace, sink)) {
    say(formatted(tr("cannot write the trace %s"), o.trace_file.c_str()));
    return 2;
  }
  p.set_trace(sink);
  bool shot_failed = false;
  p.end_at(schedule_script(p, commands, o.shots_dir, shot_failed), 0);
  const int status = run_program(p);
  return shot_failed && status == 0 ? 1 : status;
}

}  // namespace

int run_entry(int argc, char** argv) {
  std::string error;
  const std::optional<Options> options = parse_options(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "verdanis: %s\n%s\n", error.c_str(), tr("Try 'verdanis --help'."));
    return 2;
  }
  if (options->help) {
    std::fputs(usage_text().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("%s\n", kVersion);
    return 0;
  }
  const std::string user_dir = platform::user_picture_dir();
  const std::optional<std::vector<std::string>> folders =
      choose_picture_folders(options->data_dir, user_dir, platform::installed_data_dirs(), error);
  if (!folders) {
    say(error);
    return 2;
  }
  if (options->headless) return run_headless(*options, *folders);
#ifdef VERDANIS_WINDOW
  platform::WindowOptions window;
  window.scale = options->scale;
  window.fullscreen = options->fullscreen;
  window.mute = options->mute;
  window.data_dirs = *folders;
  window.settings_file = platform::window_settings_path(std::getenv);
  platform::FileHandle trace;
  if (!options->trace_file.empty() && !open_trace(options->trace_file, trace, window.trace)) {
    say(formatted(tr("cannot write the trace %s"), options->trace_file.c_str()));
    return 2;
  }
  if (folders->front() == user_dir) say_own_pictures(*folders);
  std::unique_ptr<platform::Platform> p = platform::open_window_platform(window, error);
  if (!p) {
    say(error);
    return 2;
  }
  return run_program(*p);
#else
  say(tr("this build has no window; run it with --headless --script FILE"));
  return 2;
#endif
}

}  // namespace verdanis
