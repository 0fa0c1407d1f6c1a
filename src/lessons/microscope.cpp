#include "lessons/microscope.hpp"

#include "lessons/microscope_data.hpp"
#include "lessons/panel.hpp"
#include "screen_base/picture_catalogue.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

namespace {

using microscope::View;

// The catalogue holds where each microscope picture goes and the buffer it is loaded into.
const CataloguedPicture& entry_of(const View& view) {
  return catalogued(view.file);
}

ImageBuffer& picture_buffer_of(Program& p, const View& view) {
  return (*p.buffers).*(entry_of(view).buffer);
}

// Saves the screen rectangle that the view's picture covers into `buffer`.
void grab_picture_area(Program& p, const View& view, ImageBuffer& buffer) {
  p.console.grab_block(entry_of(view).cover_area(), buffer);
}

void put_at_picture_place(Program& p, const View& view, const ImageBuffer& buffer) {
  const CataloguedPicture& at = entry_of(view);
  p.console.put_block(at.x, at.y, buffer, PutAction::Copy);
}

int& shown(Program& p, const View& view) {
  return p.lesson.micro_shown[view.shown_flag];
}

void show_view(Program& p, const View& view) {
  Console& c = p.console;
  ImageBuffers& buffers = *p.buffers;
  ImageBuffer& picture = picture_buffer_of(p, view);
  grab_picture_area(p, view, buffers.micro_backing_buffer);
  int& loaded = p.lesson.micro_loaded[view.loaded_flag];
  put_overlay_backing(p);  // a labelled-diagram card, if any, goes
  if (loaded == 0) {
    if (view.grabs_backing_again) grab_picture_area(p, view, buffers.micro_backing_buffer);
    load_catalogued_picture(c, buffers, view.file);
    put_catalogued_picture(c, buffers, view.file);
    // From now on the buffer holds exactly the rectangle that the view covers.
    grab_picture_area(p, view, picture);
    loaded = 1;
  } else {
    put_catalogued_picture(c, buffers, view.file);
  }

  open_panel(c);
  write_labels(c, std::span<const PlacedText>(&microscope::kHeading, 1));
  write_labels(c, view.caption);
  write_labels(c, view.parts);
  c.reset_viewport();
  draw_leaders(c, view.leaders);
  shown(p, view) = 1;
  p.lesson.last_micro_view = view.last_view_value;
  invert_panel(p);
}

// Puts back the screen saved under the view's picture. That screen belongs to the view shown
// last; for another one (a flag left from an earlier visit, the saved screen then perhaps from
// the other lesson), the screen as it is stands in for it.
void put_back_screen_under(Program& p, const View& view) {
  ImageBuffer& backing = p.buffers->micro_backing_buffer;
  if (p.lesson.last_micro_view != view.last_view_value) grab_picture_area(p, view, backing);
  put_at_picture_place(p, view, backing);
}

void hide_view(Program& p, const View& view) {
  put_back_screen_under(p, view);
  shown(p, view) = 0;
  put_overlay_backing(p);  // the MICROSCOPE card goes
}

}  // namespace

const View* microscope_view_of(int picture) {
  for (const View& view : microscope::kViews) {
    for (int shown_at : view.pictures) {
      if (shown_at != 0 && shown_at == picture) return &view;
    }
  }
  return nullptr;
}

void toggle_microscope_view(Program& p) {
  p.console.reset_viewport();
  const View* view = microscope_view_of(p.lesson.current_picture);
  if (view == nullptr) {
    play_chirp(p.console);
  } else if (shown(p, *view) != 0) {
    hide_view(p, *view);
  } else {
    show_view(p, *view);
  }
}

void remove_microscope_picture(Program& p) {
  const View* view = microscope_view_of(p.lesson.current_picture);
  if (view == nullptr || shown(p, *view) == 0) return;
  put_back_screen_under(p, *view);
  shown(p, *view) = 0;
}

void restore_microscope_picture(Program& p) {
  const View* view = microscope_view_of(p.lesson.current_picture);
  if (view == nullptr || shown(p, *view) == 0) return;
  put_catalogued_picture(p.console, *p.buffers, view->file);
}

}  // namespace verdanis
