// The machine's clocks: the local calendar and time of day, and a steady clock.
#pragma once

#include <cstdint>

#include "platform/platform.hpp"

namespace verdanis::platform {

LocalTime local_time_now();
// Microseconds on a clock that never goes back.
int64_t steady_us();

}  // namespace verdanis::platform
