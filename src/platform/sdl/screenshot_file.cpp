/*
 * Makes the folder, tries the numbered names in turn and writes the PNG under the first one that
 * is free.
 */
#include "platform/sdl/screenshot_file.hpp"

#include <filesystem>
#include <system_error>

#include "platform/host/png_write.hpp"
#include "platform/render.hpp"

namespace verdanis::platform {

namespace {
constexpr int kMaxAttempts = 100;
}

std::string save_screenshot(const Frame& frame, const LocalTime& time, const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code made;
  fs::create_directories(dir, made);  // a failure shows when the file cannot be written
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const fs::path path = fs::path(dir) / screenshot_name(time, attempt);
    std::error_code error;
    // A name that cannot be checked counts as taken.
    if (fs::exists(path, error) || error) continue;
    if (!write_png(path.string(), screenshot_picture(frame))) return {};
    const fs::path full = fs::absolute(path, error).lexically_normal();
    // The picture is already written here, so a failure to make the path absolute must not return
    // the empty string that means failure.
    return error ? path.string() : full.string();
  }
  return {};
}

}  // namespace verdanis::platform
