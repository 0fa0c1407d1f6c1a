// Where the teacher's own pictures and the window's settings are kept on Windows: the XDG
// variables when they name a folder from the root, else %APPDATA%\VERDANIS, whatever HOME says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/host/picture_folders.hpp"
#include "platform/sdl/window_settings.hpp"
#include "support/variable_set.hpp"

namespace verdanis::platform {
namespace {

using verdanis::testing::VariableSet;

TEST(OwnFolders, WithoutXdgVariablesBothAreInTheUsersApplicationData) {
  const char* appdata = std::getenv("APPDATA");
  ASSERT_NE(appdata, nullptr) << "Windows names the roaming application data folder in APPDATA";
  const std::string own = std::string(appdata) + "\\VERDANIS";
  const struct {
    const char* data_home;
    const char* config_home;
    const char* home;
    std::string pictures, settings;
  } cases[] = {
      {nullptr, nullptr, nullptr, own, own + "/verdanis.conf"},
      // A HOME that a Unix-like shell sets leaves both where the Explorer's program finds them.
      {nullptr, nullptr, "C:\\Users\\x", own, own + "/verdanis.conf"},
      {"relative", "relative", nullptr, own, own + "/verdanis.conf"},
      {"C:\\d", "C:/c", nullptr, "C:\\d/verdanis", "C:/c/verdanis/verdanis.conf"},
      {"\\\\server\\d", "/c", "/h", "\\\\server\\d/verdanis", "/c/verdanis/verdanis.conf"},
  };
  for (const auto& c : cases) {
    const VariableSet data_home("XDG_DATA_HOME", c.data_home);
    const VariableSet config_home("XDG_CONFIG_HOME", c.config_home);
    const VariableSet home("HOME", c.home);
    EXPECT_EQ(user_picture_dir(), c.pictures) << (c.home ? c.home : "(no HOME)");
    EXPECT_EQ(window_settings_path(std::getenv), c.settings) << (c.home ? c.home : "(no HOME)");
  }
}

}  // namespace
}  // namespace verdanis::platform
