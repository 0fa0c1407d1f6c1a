// des replace and des restore: a teacher's own picture put in the teacher's own folder, where
// the program reads it before the installed one, and taken away again.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "commands.hpp"
#include "console/picture_file_format.hpp"
#include "file_io.hpp"
#include "fitted_drawing.hpp"
#include "i18n/messages.hpp"
#include "picture_lookup.hpp"
#include "platform/file_names.hpp"
#include "platform/host/png_read.hpp"

namespace des {

namespace fs = std::filesystem;
using verdanis::formatted;
using verdanis::tr;

namespace {

// Hands `status` back so that a caller can print its refusal and leave in one statement, `return
// refuse(...)`.
int refuse(const std::string& message, int status) {
  print_refusal(message);
  return status;
}

int not_a_picture_name(const std::string& name) {
  return refuse(formatted(tr("%s is not the name of one of the program's pictures (PLAN1.DES, "
                             "MICRO2.DES, ...): des list names them all"),
                          name.c_str()),
                kBadUsage);
}

// The entries of `folder` that the program could read as `p`: its name in any case.
std::vector<fs::path> entries_named(const std::string& folder, const CataloguedPicture& p) {
  // The paths are gathered before the caller acts on them, so files can be removed without
  // changing a directory that is still being read. A missing or unreadable folder gives an empty
  // list: with `error` passed, opening it does not throw and the loop has nothing to visit.
  std::vector<fs::path> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (verdanis::platform::same_name_ignoring_case(entry.path().filename().string(), p.name))
      found.push_back(entry.path());
  }
  return found;
}

// Writes the picture file as `p`'s exact name in `folder`, through a file beside it, so that
// a failure leaves the folder as it was; other spellings of the name go, so that the program
// reads this one.
bool put_in_folder(const std::string& folder, const CataloguedPicture& p,
                   const std::vector<uint8_t>& file, std::string& error) {
  std::error_code code;
  // The result is not looked at here: if the folder could not be made, the write below fails and
  // supplies the message.
  fs::create_directories(folder, code);
  const fs::path target = fs::path(folder) / std::string(p.name);
  // For PLAN1.DES this is .PLAN1.DES.new, which does not match the picture's name in any case, so
  // `entries_named` passes over it. Being in the same folder, it can be renamed without crossing
  // file systems.
  std::string hidden(".");
  hidden.append(p.name).append(".new");
  const fs::path temporary = fs::path(folder) / hidden;
  if (!write_file(temporary.string(), file, error)) return false;
  // The rename takes the place of an existing target, so the earlier picture stays until the new
  // file is completely written.
  fs::rename(temporary, target, code);
  if (code) {
    fs::remove(temporary, code);
    error = formatted(tr("cannot write %s"), target.string().c_str());
    return false;
  }
  // This comes after the rename has succeeded, so a failed write costs the user none of the other
  // spellings.
  for (const fs::path& other : entries_named(folder, p)) {
    if (other != target) fs::remove(other, code);
  }
  return true;
}

}  // namespace

// Everything that can refuse the drawing is checked before `put_in_folder`, the one step here that
// changes the user's folder. An unknown name gives kBadUsage; the later refusals give kBadFile.
int run_replace(const std::string& name, const std::string& png_path,
                const ReplaceOptions& options) {
  const CataloguedPicture* p = picture_named(name);
  if (p == nullptr) return not_a_picture_name(name);
  const PictureFolders folders = picture_folders();
  if (folders.own.empty())
    return refuse(tr("cannot tell where your own pictures go: HOME is not set"), kBadFile);
  const verdanis::platform::PngRead png = verdanis::platform::read_png(png_path);
  if (!png.ok) return refuse(unreadable_png(png_path, png.error), kBadFile);
  const std::optional<Size> place = place_size(*p, folders);
  if (!place) {
    return refuse(formatted(tr("the size of %s is not known, as no copy of it can be read; make "
                               "the picture file with des encode instead"),
                            std::string(p->name).c_str()),
                  kBadFile);
  }
  const Size drawn{png.image.width, png.image.height};
  // `place` counts screen pixels, while `seen` is the size those pixels appear to have; the
  // messages give both so that the user can compare the drawing with the second.
  const Size seen = seen_size(*place);
  // Only Whole needs matching proportions: Fit makes up the difference with white and Crop by
  // cutting, so they accept any drawing.
  if (options.fitting == Fitting::Whole && !has_proportions_of(drawn, *place)) {
    print_refusal(
        formatted(tr("your drawing is %d × %d, but %s are %d × %d on the screen, which look like "
                     "%d × %d: its proportions differ. Say how to place it: --fit keeps all of "
                     "your drawing, as large as it fits, with white around it; --crop fills the "
                     "place and cuts off what goes beyond it."),
                  drawn.width, drawn.height, tr(std::string(p->group).c_str()), place->width,
                  place->height, seen.width, seen.height));
    std::fprintf(stderr, "%s\n", tr("Nothing was written."));
    return kBadFile;
  }

  const GreyPicture grey = place_drawing(png.image, *place, options.fitting);
  // Shades are judged on the drawing as already placed, not on the PNG. `dither` may be true
  // without the option, which is why `options.dither` is kept apart for the report below.
  const bool dither = options.dither || has_many_shades(grey);
  OneBitPicture picture = to_one_bit(grey, Conversion{dither, kDrawingThreshold});
  // Inversion comes last, on the finished bits, so that the threshold and the dithering work on
  // the drawing as it should look on the screen.
  if (p->stored_inverted()) invert(picture);
  std::string error;
  if (!put_in_folder(folders.own, *p, verdanis::picture_file::make_file(to_block(picture)),
                     error)) {
    print_refusal(error);
    std::fprintf(stderr, "%s\n", tr("Nothing was changed."));
    return kBadFile;
  }
  const std::string written = (fs::path(folders.own) / std::string(p->name)).string();
  print_paragraph(formatted(tr("Wrote %s: %s, %d × %d pixels."), written.c_str(),
                            tr(std::string(p->shows).c_str()), place->width, place->height));
  switch (options.fitting) {
    case Fitting::Whole:
      print_paragraph(
          formatted(tr("Your %d × %d drawing fills the place, which looks like %d × %d."),
                    drawn.width, drawn.height, seen.width, seen.height));
      break;
    case Fitting::Fit:
      print_paragraph(
          formatted(tr("Your %d × %d drawing is all there, as large as fits in the place "
                       "(%d × %d at the screen's proportions), white around it."),
                    drawn.width, drawn.height, seen.width, seen.height));
      break;
    case Fitting::Crop:
      print_paragraph(formatted(tr("Your %d × %d drawing fills the place (%d × %d at the screen's "
                                   "proportions); what went beyond it was cut off."),
                                drawn.width, drawn.height, seen.width, seen.height));
      break;
  }
  // The option is tested first because `dither` is true then as well; the second branch is thus
  // left for shades that were found in the drawing itself.
  if (options.dither) {
    print_paragraph(tr("Its shades are rendered as dots of white and black (--dither)."));
  } else if (dither) {
    print_paragraph(
        tr("It has many shades, as a photograph or a coloured-in drawing has: they are "
           "rendered as dots of white and black (dithering)."));
  } else {
    print_paragraph(
        tr("It has few shades, as a line drawing has: its light parts became white and "
           "every darker colour black, so coloured strokes stay visible. For shades "
           "as dots, add --dither."));
  }
  if (p->cover_width > 0) {
    print_paragraph(
        tr("The lesson draws its labels and diagrams over this picture where the old "
           "picture's parts were: draw yours so that they still point to the right parts."));
  }
  print_paragraph(
      formatted(tr("The program now shows it in place of the installed one; des decode %s "
                   "shows it, des restore %s takes it away."),
                std::string(p->name).c_str(), std::string(p->name).c_str()));
  return kDone;
}

// An empty `name` stands for every picture of the catalogue.
int run_restore(const std::string& name) {
  const bool all = name.empty();
  const CataloguedPicture* only = all ? nullptr : picture_named(name);
  if (!all && only == nullptr) return not_a_picture_name(name);
  const PictureFolders folders = picture_folders();
  int removed = 0;
  for (const CataloguedPicture& p : verdanis::picture_catalogue()) {
    // Compared by address, so `picture_named` has to return a pointer into this same catalogue; a
    // pointer to a copy would match nothing.
    if (only != nullptr && only != &p) continue;
    // Without a folder of the user's own `removed` stays 0, and the endings below answer as for an
    // empty folder.
    if (folders.own.empty()) break;
    for (const fs::path& file : entries_named(folders.own, p)) {
      std::error_code code;
      // The status is that of the entry itself, not of what a link points to: a link is removed
      // even if its target is gone, and the target stays. A directory that bears a picture's name
      // is left alone and not counted.
      if (!fs::is_regular_file(fs::symlink_status(file, code)) &&
          !fs::is_symlink(fs::symlink_status(file, code)))
        continue;
      // The first failure ends the run; files removed before it stay removed and have been
      // reported one by one.
      if (!fs::remove(file, code)) {
        return refuse(
            formatted(tr("cannot remove %s: %s"), file.string().c_str(), code.message().c_str()),
            kBadFile);
      }
      print_line(formatted(tr("Removed %s: the program shows the installed %s again."),
                           file.string().c_str(), std::string(p.name).c_str()));
      // Counts files, not pictures: PLAN1.DES and plan1.des side by side make 2.
      ++removed;
    }
  }
  if (removed > 0) return kDone;
  // Finding nothing is a success when all pictures were asked for, but a refusal for a single
  // named one. Past this point `only` cannot be null, as the check at the top returned for an
  // unknown name.
  if (all) {
    print_line(tr("Your own folder holds none of the program's pictures: nothing to restore."));
    return kDone;
  }
  return refuse(formatted(tr("your own folder holds no %s: the program already shows the "
                             "installed one"),
                          std::string(only->name).c_str()),
                kBadFile);
}

}  // namespace des
