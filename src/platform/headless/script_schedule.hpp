// Puts a script's commands on the headless platform's timeline.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.hpp"
#include "platform/headless/script.hpp"

namespace verdanis::platform {

// Presses the script's keys at their moments and calls `shot(at, name)` for each shot (none
// when `shot` is empty); returns the moment the script ends.
int64_t schedule_script(HeadlessPlatform& p, const std::vector<ScriptCommand>& commands,
                        const std::function<void(int64_t at, const std::string& name)>& shot = {});

}  // namespace verdanis::platform
