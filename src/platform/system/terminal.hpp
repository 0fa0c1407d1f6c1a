// A window program on Windows gets no console of its own; started from a terminal, it should
// still print its help and messages there.
#pragma once

namespace verdanis::platform {

// Where standard output and error lead nowhere, points them at the terminal the program was
// started from, if there is one. Elsewhere nothing to do.
void use_parent_terminal();

}  // namespace verdanis::platform
