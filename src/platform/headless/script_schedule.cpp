#include "platform/headless/script_schedule.hpp"

#include <algorithm>

namespace verdanis::platform {

namespace {

// A thousand years of virtual time: no script runs that long, and no deadline after it
// overflows. Each wait is at most ten days (the script refuses more), so the sum stops far
// short of the clock's range however many there are.
constexpr int64_t kLongestScriptMs = int64_t{1000} * 366 * 24 * 3600 * 1000;

}  // namespace

int64_t schedule_script(HeadlessPlatform& p, const std::vector<ScriptCommand>& commands,
                        const std::function<void(int64_t at, const std::string& name)>& shot) {
  int64_t at = 0;
  for (const ScriptCommand& command : commands) {
    switch (command.kind) {
      case ScriptCommand::Kind::Wait:
        // The script reader takes no negative wait, so this rounds to the nearest millisecond.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        at = std::min(at + static_cast<int64_t>(command.seconds * 1000.0 + 0.5), kLongestScriptMs);
        break;
      case ScriptCommand::Kind::Key:
        p.press_at(at, command.key);
        break;
      case ScriptCommand::Kind::Shot:
        if (shot) shot(at, command.name);
        break;
    }
  }
  return at;
}

}  // namespace verdanis::platform
