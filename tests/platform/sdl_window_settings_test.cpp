// What the window remembers between runs: the file's form, and a window that reads it at the
// start and writes it at the end, the options of a run winning for that run only.
#include "platform/sdl/window_settings.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sdl/sdl_platform.hpp"
#include "platform/sdl/window_platform.hpp"
#include "platform/system/environment.hpp"
#include "support/scratch_dir.hpp"
#include "support/sdl_window.hpp"

namespace verdanis::platform {
namespace {

namespace fs = std::filesystem;

TEST(WindowSettings, TheFileReadsBackWhatWasWrittenAndADamagedLineIsNamed) {
  const WindowSettings written{{700, 525}, true, false};
  std::string why;
  EXPECT_EQ(parse_window_settings(window_settings_text(written), why), written);
  EXPECT_EQ(parse_window_settings("", why), WindowSettings{});
  EXPECT_EQ(parse_window_settings("  # a note\n\nsound=off\r\n", why),
            (WindowSettings{{}, false, false}));
  struct Case {
    const char* text;
    const char* why;
  };
  const Case damaged[] = {
      {"width = 700\nheight = 525\nvolume = 11\n", "line 3"},
      {"width = lots\nheight = 525\n", "line 1"},
      {"width = 20\nheight = 525\n", "line 1"},  // too small to be a window
      {"width = 99999999\nheight = 525\n", "line 1"},
      {"fullscreen = maybe\n", "line 1"},
      {"sound\n", "line 1"},
      {"width = 700\n", "without a height"},
  };
  for (const Case& c : damaged) {
    why.clear();
    EXPECT_EQ(parse_window_settings(c.text, why), std::nullopt) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
  }
}

class WindowSettingsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    set_environment_variable("SDL_VIDEODRIVER", "dummy");
    set_environment_variable("SDL_AUDIODRIVER", "dummy");
  }
  std::string file() const { return scratch_ / "config/verdanis/verdanis.conf"; }
  std::string text() const {
    std::ifstream in(file());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  void write(const std::string& content) const {
    fs::create_directories(fs::path(file()).parent_path());
    std::ofstream(file()) << content;
  }
  // Opens the window with `options` (and the settings file), runs `steps` on it, closes it;
  // returns what it said on stderr.
  std::string run(WindowOptions options, const std::function<void(WindowPlatform&)>& steps) {
    options.settings_file = file();
    ::testing::internal::CaptureStderr();
    std::string error;
    std::unique_ptr<Platform> p = open_window_platform(options, error);
    if (p == nullptr) {
      ::testing::internal::GetCapturedStderr();
      ADD_FAILURE() << error;
      return {};
    }
    Frame frame;
    p->attach_frame(frame);
    p->wait_for_key(20);
    steps(dynamic_cast<WindowPlatform&>(*p));
    p.reset();
    return ::testing::internal::GetCapturedStderr();
  }
  static WindowSize size_of(WindowPlatform& p) {
    WindowSize size;
    SDL_GetWindowSize(p.window(), &size.w, &size.h);
    return size;
  }

  verdanis::testing::ScratchDir scratch_;
};

TEST_F(WindowSettingsRun, WrittenOnExitAndReadOnTheNextStart) {
  EXPECT_EQ(run({},
                [](WindowPlatform& p) {
                  SDL_SetWindowSize(p.window(), 700, 525);
                  testing::push_key_down(SDLK_m, KMOD_LCTRL);
                  p.wait_for_key(20);
                }),
            "");
  EXPECT_NE(text().find("width = 700\nheight = 525\n"), std::string::npos) << text();
  EXPECT_NE(text().find("sound = off\n"), std::string::npos) << text();
  run({}, [](WindowPlatform& p) {
    EXPECT_EQ(size_of(p), (WindowSize{700, 525}));
    EXPECT_FALSE(p.sound_on());
    EXPECT_FALSE(p.sound_device_open());
  });
}

TEST_F(WindowSettingsRun, TheOptionsOfARunWinForThatRunAndAreNotRemembered) {
  write("width = 700\nheight = 525\nfullscreen = no\nsound = on\n");
  WindowOptions options;
  options.scale = 2;
  options.mute = true;
  run(options, [](WindowPlatform& p) {
    EXPECT_EQ(size_of(p), (WindowSize{640, 480}));
    EXPECT_FALSE(p.sound_on());
  });
  EXPECT_EQ(text(), window_settings_text({{700, 525}, false, true}));
}

TEST_F(WindowSettingsRun, ADamagedFileIsIgnoredWithOneMessageAndWrittenAnew) {
  // The last: blank lines only, but one byte over the 16 KiB a settings file may have.
  for (const std::string& damaged :
       {std::string("width = 700\nvolume = 11\n"), std::string("\x89PNG\r\n\x1a\n\0\0", 10),
        std::string(16 * 1024 + 1, '\n')}) {
    write(damaged);
    const std::string said = run({}, [](WindowPlatform& p) { EXPECT_TRUE(p.sound_on()); });
    EXPECT_NE(said.find(file()), std::string::npos) << said;
    EXPECT_NE(said.find("damaged"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    std::string why;
    EXPECT_TRUE(parse_window_settings(text(), why).has_value()) << text();
  }
  // A folder where the file should be cannot be read: said, and the run goes on.
  fs::remove(file());
  fs::create_directories(file());
  const std::string said = run({}, [](WindowPlatform&) {});
  EXPECT_NE(said.find("cannot read the settings file"), std::string::npos) << said;
}

}  // namespace
}  // namespace verdanis::platform
