// The calendar fields of a moment in the user's time zone.
#pragma once

#include <ctime>

namespace verdanis::platform {

// `moment` in local time; a zeroed std::tm when the system cannot convert it.
std::tm local_calendar_time(std::time_t moment);

}  // namespace verdanis::platform
