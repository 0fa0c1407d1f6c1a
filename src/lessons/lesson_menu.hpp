// The lesson frame along the bottom of the screen and the lesson menu that runs in it: six
// icons, a cursor under them and a label box naming the item under the cursor.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

// Draws the help hint, the icon bar, the label box and the striped frame round them.
void draw_lesson_frame(Program& p);

// How the pupil left the menu of a picture.
enum class LessonMove { Next, Previous };

// Runs the menu on the picture in current_picture, whose backing the picture step has saved.
// Returns Next when the pupil chose the next picture, Previous when he went back from a picture
// that has one before it (the caller shows that one); the other items stay in the menu, and
// " Retour  au  Menu" leaves through return_to_main_menu().
LessonMove run_lesson_menu(Program& p);

// Removes what the menu items laid over the current picture.
void leave_picture(Program& p);
// Shows the labelled diagram, or removes it.
void toggle_diagram(Program& p);
// On the first picture of a lesson: the chirp, and false (the menu goes on). Otherwise true:
// the previous picture is to be shown.
bool go_to_previous_picture(Program& p);

}  // namespace verdanis
