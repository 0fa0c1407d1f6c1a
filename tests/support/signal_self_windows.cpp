/*
 * Sends nothing and reports false for whatever signal number is passed.
 */
#include "support/signal_self.hpp"

namespace verdanis::testing {

bool signal_this_process(int) {
  return false;
}

}  // namespace verdanis::testing
