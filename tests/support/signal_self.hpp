// Sends a signal to the test's own process, as a terminal or `kill` would.
#pragma once

namespace verdanis::testing {

// False where the system cannot send it from inside (Windows' console events).
bool signal_this_process(int signal_number);

}  // namespace verdanis::testing
