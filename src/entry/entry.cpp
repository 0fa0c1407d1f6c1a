#include "entry/entry.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "entry/data_dir_choice.hpp"
#include "entry/options.hpp"
#include "entry/run_program.hpp"
#include "i18n/messages.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/shots.hpp"

#if __has_include("platform/sdl/sdl_platform.hpp") && defined(VERDANIS_HAVE_SDL)
#include "platform/sdl/sdl_platform.hpp"
#define VERDANIS_WINDOW 1
#endif

namespace verdanis {

namespace {

constexpr const char* kVersion = "verdanis 1.00 (PHYTOVERS, volume 1)";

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

int run_headless(const Options& o, const std::string& data_dir) {
  std::string text;
  if (o.script == "-") {
    std::ostringstream in;
    in << std::cin.rdbuf();
    text = in.str();
  } else {
    std::ifstream in(o.script, std::ios::binary);
    if (!in) {
      std::cerr << "verdanis: " << formatted(tr("cannot read the script %s"), o.script.c_str())
                << "\n";
      return 2;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
  }
  std::vector<platform::ScriptCommand> commands;
  try {
    commands = platform::parse_script(text);
  } catch (const platform::ScriptError& e) {
    std::cerr << "verdanis: " << e.what() << "\n";
    return 2;
  }

  const bool takes_shots =
      std::any_of(commands.begin(), commands.end(), [](const platform::ScriptCommand& c) {
        return c.kind == platform::ScriptCommand::Kind::Shot;
      });
  if (takes_shots) {
    const std::string why = shots_dir_refusal(o.shots_dir);
    if (!why.empty()) {
      std::cerr << "verdanis: " << why << "\n";
      return 2;
    }
  }

  platform::HeadlessPlatform p(o.start);
  p.set_data_dir(data_dir);
  std::ofstream trace_file;
  if (o.trace_file == "-") {
    p.set_trace([](const std::string& line) { std::cout << line << '\n'; });
  } else if (!o.trace_file.empty()) {
    trace_file.open(o.trace_file);
    if (!trace_file) {
      std::cerr << "verdanis: " << formatted(tr("cannot write the trace %s"), o.trace_file.c_str())
                << "\n";
      return 2;
    }
    p.set_trace([&trace_file](const std::string& line) { trace_file << line << '\n'; });
  } else {
    p.set_trace([](const std::string&) {});
  }
  int64_t at = 0;
  bool shot_failed = false;
  for (const platform::ScriptCommand& command : commands) {
    switch (command.kind) {
      case platform::ScriptCommand::Kind::Wait:
        at += static_cast<int64_t>(command.seconds * 1000.0 + 0.5);
        break;
      case platform::ScriptCommand::Kind::Key:
        p.press_at(at, command.key);
        break;
      case platform::ScriptCommand::Kind::Shot:
        p.call_at(at, [&p, &o, &shot_failed, name = command.name] {
          if (!platform::write_shot(o.shots_dir, name, *p.frame())) {
            std::cerr << "verdanis: "
                      << formatted(tr("cannot write the shot %s in %s"), name.c_str(),
                                   o.shots_dir.c_str())
                      << "\n";
            shot_failed = true;
          }
        });
        break;
    }
  }
  p.end_at(at, 0);
  const int status = run_program(p);
  return shot_failed && status == 0 ? 1 : status;
}

}  // namespace

int run_entry(int argc, char** argv) {
  std::string error;
  const std::optional<Options> options = parse_options(argc, argv, error);
  if (!options) {
    std::cerr << "verdanis: " << error << "\n" << tr("Try 'verdanis --help'.") << "\n";
    return 2;
  }
  if (options->help) {
    std::cout << usage_text();
    return 0;
  }
  if (options->version) {
    std::cout << kVersion << "\n";
    return 0;
  }
  const std::optional<std::string> data_dir =
      choose_data_dir(options->data_dir, installed_data_dirs(), error);
  if (!data_dir) {
    std::cerr << "verdanis: " << error << "\n";
    return 2;
  }
  if (options->headless) return run_headless(*options, *data_dir);
#ifdef VERDANIS_WINDOW
  platform::WindowOptions window;
  window.scale = options->scale;
  window.fullscreen = options->fullscreen;
  window.mute = options->mute;
  window.data_dir = *data_dir;
  std::unique_ptr<platform::Platform> p = platform::open_window_platform(window, error);
  if (!p) {
    std::cerr << "verdanis: " << error << "\n";
    return 2;
  }
  return run_program(*p);
#else
  std::cerr << "verdanis: " << tr("this build has no window; run it with --headless --script FILE")
            << "\n";
  return 2;
#endif
}

}  // namespace verdanis
