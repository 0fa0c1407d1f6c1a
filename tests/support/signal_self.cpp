/*
 * Signals this very process through kill on its own pid; true means the system accepted it.
 */
#include "support/signal_self.hpp"

#include <signal.h>
#include <unistd.h>

namespace verdanis::testing {

bool signal_this_process(int signal_number) {
  return ::kill(::getpid(), signal_number) == 0;
}

}  // namespace verdanis::testing
