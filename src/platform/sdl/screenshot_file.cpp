#include "platform/sdl/screenshot_file.hpp"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/host/png_write.hpp"
#include "platform/render.hpp"

namespace verdanis::platform {

namespace {
constexpr int kMaxAttempts = 100;
}

std::string screenshot_name(const LocalTime& time, int attempt) {
  const auto second = time.ms_of_day / 1000;
  char name[64];
  std::snprintf(name, sizeof name, "verdanis-%04d-%02d-%02d-%02d%02d%02d", time.year % 10000,
                time.month % 100, time.day % 100, static_cast<int>(second / 3600),
                static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
  std::string result = name;
  if (attempt > 1) {
    result += '-';
    result += std::to_string(attempt);
  }
  result += ".png";
  return result;
}

std::string save_screenshot(const Frame& frame, const LocalTime& time, const std::string& dir) {
  namespace fs = std::filesystem;
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const fs::path path = fs::path(dir) / screenshot_name(time, attempt);
    std::error_code error;
    if (fs::exists(path, error) || error) continue;
    if (!write_png(path.string(), screenshot_picture(frame))) return {};
    const fs::path full = fs::absolute(path, error).lexically_normal();
    return error ? path.string() : full.string();
  }
  return {};
}

}  // namespace verdanis::platform
