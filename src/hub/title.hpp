// The title page: the title picture, the running banner and the title tune.
#pragma once

#include <string>

#include "screen_base/program.hpp"

namespace verdanis {

void run_title(Program& p);  // returns when the user presses a key

// The F1 handler of the title: switches the tune's repetition off and on.
void toggle_title_tune(Program& p);

// Queues the title tune from octave 2; it plays in the background while the screen goes on.
void play_title_tune(Program& p);

// The 243 characters that run through the banner window.
std::string make_banner_text();

}  // namespace verdanis
