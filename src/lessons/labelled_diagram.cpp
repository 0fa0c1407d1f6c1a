#include "lessons/labelled_diagram.hpp"

#include "lessons/labelled_diagram_data.hpp"
#include "lessons/microscope.hpp"
#include "lessons/panel.hpp"

namespace verdanis {

void draw_labelled_diagram(Program& p) {
  Console& c = p.console;
  c.reset_viewport();
  open_panel(c);
  const int picture = p.lesson.current_picture;
  if (picture >= 1 && picture <= static_cast<int>(labelled_diagram::kLabelSets.size())) {
    const labelled_diagram::LabelSet& set = labelled_diagram::kLabelSets[picture - 1];
    write_labels(c, set.labels);
    c.reset_viewport();  // the leader lines reach out of the card into the picture
    // Only the diagram stays: the microscope view of the same picture goes.
    if (set.removes_microscope_first) remove_microscope_picture(p);
    draw_leaders(c, set.leaders);
    if (!set.removes_microscope_first) remove_microscope_picture(p);
  }
  invert_panel(p);
  c.reset_viewport();
}

}  // namespace verdanis
