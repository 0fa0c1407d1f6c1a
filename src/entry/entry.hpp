#pragma once

namespace verdanis {

// Reads the command line, starts the program on the chosen back end, returns the exit status.
int run_entry(int argc, char** argv);

}  // namespace verdanis
