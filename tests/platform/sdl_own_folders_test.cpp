// Where the teacher's own pictures and the window's settings are kept: the XDG variables when
// they name a folder from the root, else folders under HOME.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/host/picture_folders.hpp"
#include "platform/sdl/window_settings.hpp"
#include "support/variable_set.hpp"

namespace verdanis::platform {
namespace {

using verdanis::testing::VariableSet;

TEST(WindowSettings, TheFileIsInTheUsersConfigurationFolder) {
  const auto env = [](const char* config, const char* home) {
    // The inner lambda copies both pointers, since the parameters config and home are gone once
    // env returns. Names other than these two read as unset.
    return [=](const char* name) -> const char* {
      return std::string_view(name) == "XDG_CONFIG_HOME" ? config
             : std::string_view(name) == "HOME"          ? home
                                                         : nullptr;
    };
  };
  EXPECT_EQ(window_settings_path(env("/c", "/h")), "/c/verdanis/verdanis.conf");
  EXPECT_EQ(window_settings_path(env(nullptr, "/h")), "/h/.config/verdanis/verdanis.conf");
  // A relative value is passed over as if unset, so the path comes from HOME with .config added.
  EXPECT_EQ(window_settings_path(env("relative", "/h")), "/h/.config/verdanis/verdanis.conf");
  // With neither variable the result is an empty string, not a relative path.
  EXPECT_EQ(window_settings_path(env(nullptr, nullptr)), "");
}

TEST(OwnFolders, ThePicturesAreInTheXdgDataFolderElseUnderHome) {
  const struct {
    const char* data_home;
    // An empty home gives the same empty result as a null one.
    const char* home;
    const char* folder;
  } cases[] = {
      {"/d", "/h", "/d/verdanis"},
      {nullptr, "/h", "/h/.local/share/verdanis"},
      {"relative", "/h", "/h/.local/share/verdanis"},
      {nullptr, "", ""},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    // user_picture_dir takes no lookup function, so the process's own variables must be set before
    // the call; null means unset.
    const VariableSet data_home("XDG_DATA_HOME", c.data_home);
    const VariableSet home("HOME", c.home);
    EXPECT_EQ(user_picture_dir(), c.folder) << (c.data_home ? c.data_home : "(unset)");
  }
}

}  // namespace
}  // namespace verdanis::platform
