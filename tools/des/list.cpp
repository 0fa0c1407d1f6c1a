/*
 * Prints what each catalogued picture shows, the size of its place, and whether a file of the
 * user's own replaces it or none is found. The two folders are looked up once and handed to both
 * lookups, so each row is judged against the same pair. A count of replaced pictures, kept in the
 * loop, picks the closing hint.
 */
#include "commands.hpp"
#include "fitted_drawing.hpp"
#include "i18n/messages.hpp"
#include "picture_lookup.hpp"
#include "program_catalogue.hpp"

namespace des {

using verdanis::formatted;
using verdanis::tr;

int run_list() {
  const PictureFolders folders = picture_folders();
  if (folders.installed.empty())
    print_line(tr("No installed pictures were found."));
  else
    print_line(formatted(tr("Installed pictures: %s"), folders.installed.c_str()));
  print_line(
      formatted(tr("Your own pictures, which the program shows in their place: %s"),
                folders.own.empty() ? tr("(unknown: HOME is not set)") : folders.own.c_str()));
  print_line("");
  int own = 0;
  for (const CataloguedPicture& p : verdanis::picture_catalogue()) {
    const std::optional<FoundPicture> shown = find_shown_picture(p, folders);
    std::string where;
    // The catalogue may give the area itself, so a missing picture can still have a size; that is
    // why "missing" is added separately below.
    if (const std::optional<Size> size = place_size(p, folders)) {
      const Size seen = seen_size(*size);
      where = formatted(tr("%d × %d on the screen, %d × %d at its proportions"), size->width,
                        size->height, seen.width, seen.height);
    } else {
      where = tr("its size is unknown: no picture of this name can be read");
    }
    if (shown && shown->own) {
      where += tr("; replaced by yours");
      // One replaced picture is enough to turn the closing hint from des replace to des restore.
      ++own;
    } else if (!shown) {
      where += tr("; missing");
    }
    print_line(formatted("%s — %s", std::string(p.name).c_str(), tr(std::string(p.shows).c_str())));
    print_line("    " + where);
  }
  print_line("");
  print_line(own == 0 ? tr("None is replaced. To put your own drawing in place of one: des replace "
                           "NAME DRAWING.png --fit")
                      : tr("To show the installed picture again: des restore NAME (or --all)."));
  return kDone;
}

}  // namespace des
