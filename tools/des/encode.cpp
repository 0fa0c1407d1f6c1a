/*
 * Turns a PNG into a picture file of the program, and words the refusal when a PNG cannot be read.
 * The size in screen pixels is settled and checked first, and a refusal there comes with a way to
 * resize the drawing. After that the pixels go through grey, row shrinking, one bit, inversion and
 * packing, in that order, before the file is written. Advice about names, covers and shades
 * follows the writing and leaves the exit status at kDone.
 */
#include <cstdio>
#include <filesystem>

#include "commands.hpp"
#include "console/image_block_format.hpp"
#include "console/picture_file_format.hpp"
#include "file_io.hpp"
#include "file_kind.hpp"
#include "i18n/messages.hpp"
#include "name_case.hpp"
#include "platform/host/png_read.hpp"
#include "program_catalogue.hpp"

namespace des {

using verdanis::formatted;
using verdanis::tr;

namespace {

// A command that brings the teacher's PNG to `size`, beside it, keeping its proportions: as
// large as fits, white around it.
std::string resize_command(const std::string& png_path, Size size) {
  const std::filesystem::path in(png_path);
  std::filesystem::path out = in;
  // Only the last part of the path changes: art/cat.png at 640 × 480 becomes art/cat-640x480.png.
  out.replace_filename(in.stem().string() + "-" + std::to_string(size.width) + "x" +
                       std::to_string(size.height) + ".png");
  const std::string box = std::to_string(size.width) + "x" + std::to_string(size.height);
  return "convert " + png_path + " -resize '" + box + "' -background white -gravity center " +
         "-extent " + box + " " + out.string();
}

}  // namespace

// The file is read again as plain bytes to name what it is. If that read fails, or no other kind
// is recognised, the caller's `reason` is given instead.
std::string unreadable_png(const std::string& png_path, const std::string& reason) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (read_file(png_path, bytes, error)) {
    // A damaged PNG can still be recognised as a PNG; without the `png` test the user would be
    // told that it is a PNG picture, not a PNG picture.
    if (const std::optional<FileKind> kind = other_file_kind(bytes); kind && !kind->png) {
      return formatted(tr("%s is %s, not a PNG picture: save it as PNG in a drawing program"),
                       png_path.c_str(), kind->text.c_str());
    }
  }
  return formatted(tr("cannot read %s as a PNG picture: %s"), png_path.c_str(), reason.c_str());
}

int run_encode(const std::string& png_path, const std::string& path, const EncodeOptions& options) {
  const verdanis::platform::PngRead png = verdanis::platform::read_png(png_path);
  if (!png.ok) {
    std::fprintf(stderr, "des: %s\n", unreadable_png(png_path, png.error).c_str());
    return kBadFile;
  }
  const CataloguedPicture* p = find_catalogued_picture(path);
  // The size is checked before any conversion: a PNG far too large is refused at once.
  const Size drawn{png.image.width, png.image.height};
  // `drawn` counts the PNG's pixels, `size` the screen's. With --aspect a 640 × 480 drawing has a
  // size of 640 × 200, as 480 / 2.4 = 200; without it the two are equal.
  const Size size{drawn.width, options.aspect ? screen_height(drawn.height) : drawn.height};

  if (const std::optional<std::string> problem =
          size_problem(p, size, options.aspect ? std::optional<Size>(drawn) : std::nullopt)) {
    // The drawing is taken as it looks, and resized to the place as it looks on the screen,
    // so that its shapes keep their proportions there.
    const Size seen_as_drawn{drawn.width,
                             options.aspect ? size.height : screen_height(drawn.height)};
    Size target = resize_target(p, seen_as_drawn);
    // The target is in screen rows, but the suggested command makes a PNG to be encoded with
    // --aspect, so the height is stretched first: 320 × 100 becomes 320 × 240.
    target.height = aspect_height(target.height);
    const std::string resize = resize_command(png_path, target);
    const std::string resized = resize.substr(resize.find_last_of(' ') + 1);
    std::fprintf(stderr, "des: %s\n  %s.\n%s\n  %s\n  des encode %s %s --aspect\n%s\n",
                 formatted(tr("%s cannot become %s:"), png_path.c_str(), path.c_str()).c_str(),
                 problem->c_str(),
                 tr("Resize it as it looks, for example with ImageMagick, and encode the result "
                    "at the screen's proportions:"),
                 resize.c_str(), resized.c_str(), path.c_str(), tr("Nothing was written."));
    if (p != nullptr) {
      std::fprintf(stderr, "%s\n",
                   formatted(tr("Or let des place it for the program: des replace %s %s --fit"),
                             std::string(p->name).c_str(), png_path.c_str())
                       .c_str());
    }
    // The size the drawing would have if --aspect were given: 640 × 480 becomes 640 × 200. Where
    // the catalogue entry has a cover size, the result must equal it exactly; otherwise, or with
    // no entry at all, it is enough that size_problem finds nothing. The hint is held back when
    // --aspect was given, as `size` has then been shrunk once already.
    const Size shrunk{size.width, screen_height(size.height)};
    const bool drawn_at_proportions = p != nullptr && p->cover_width > 0
                                          ? shrunk == Size{p->cover_width, p->cover_height}
                                          : !size_problem(p, shrunk);
    if (!options.aspect && drawn_at_proportions) {
      std::fprintf(stderr, "%s\n",
                   tr("If you drew it at the screen's proportions, as des decode --aspect writes "
                      "pictures, encode it with --aspect."));
    }
    return kBadFile;
  }

  GreyPicture grey = to_grey(png.image);
  // The rows are shrunk while the picture still has its greys; after to_one_bit there would be
  // only black and white left to shrink from.
  if (options.aspect) grey = shrink_rows(grey, size.height);
  OneBitPicture picture = to_one_bit(grey, options.conversion);
  // Compared before the inversion below, while dark and light still stand as in the grey drawing.
  // With dithering on the test is skipped, as it serves only the hint to try --dither.
  const bool shades_lost = !options.conversion.dither && lost_its_shades(grey, picture);
  const bool inverted = p != nullptr && p->stored_inverted();
  // The same turn as in run_decode, so a picture decoded and encoded again under the same
  // catalogued name keeps the polarity it was stored with.
  if (inverted) invert(picture);
  const std::vector<uint8_t> block = to_block(picture);
  std::string error;
  if (!write_file(path, verdanis::picture_file::make_file(block), error)) {
    std::fprintf(stderr, "des: %s\n", error.c_str());
    return kBadFile;
  }
  print_line(formatted(tr("Wrote %s: %d × %d pixels, %zu bytes of picture."), path.c_str(),
                       size.width, size.height, block.size()));
  if (options.aspect) {
    print_line(formatted(tr("Your %d × %d drawing was brought to the screen's proportions."),
                         drawn.width, drawn.height));
  }
  // A name the catalogue lacks is no refusal: the file is written by now, and the user gets a note
  // instead of the role and place.
  if (p != nullptr) {
    print_line(
        formatted(tr("As %s, it is %s."), role_text(*p).c_str(), place_and_size_text(*p).c_str()));
    if (inverted) {
      print_line(
          tr("The program shows this picture inverted, so the file holds its "
             "negative: the screen will show it as you drew it."));
    }
    if (const std::optional<std::string> warning = cover_warning(*p, size))
      print_line(formatted(tr("Warning: %s."), warning->c_str()));
  } else {
    print_line(
        tr("Note: the program reads no picture of this name; des --help lists "
           "the names it reads."));
  }
  if (shades_lost) {
    print_line(
        tr("Hint: the picture came out nearly all one colour, though it has many "
           "shades of grey, as a photograph has; try again with --dither."));
  }
  if (const std::optional<std::string> warning = case_warning(path, p))
    print_line(formatted(tr("Warning: %s."), warning->c_str()));
  return kDone;
}

}  // namespace des
