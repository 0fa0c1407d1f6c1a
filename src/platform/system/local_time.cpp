/*
 * Converts with localtime_r, which fills the caller's struct instead of a shared one.
 */
#include "platform/system/local_time.hpp"

namespace verdanis::platform {

std::tm local_calendar_time(std::time_t moment) {
  std::tm fields{};
  if (::localtime_r(&moment, &fields) == nullptr) return std::tm{};
  return fields;
}

}  // namespace verdanis::platform
