/*
 * Turns a picture file of the program into a PNG. The argument is resolved to a path, and the file
 * is read, told apart by kind and examined; only a complete block goes on to be unpacked, inverted
 * where the catalogue asks for it, and written. Refusals go to the standard error with kBadFile,
 * the account of a success to the standard output.
 */
#include <cstdio>

#include "commands.hpp"
#include "file_io.hpp"
#include "file_kind.hpp"
#include "i18n/messages.hpp"
#include "picture_lookup.hpp"
#include "picture_report.hpp"
#include "platform/host/png_write.hpp"
#include "program_catalogue.hpp"
#include "wrapped_text.hpp"

namespace des {

using verdanis::formatted;
using verdanis::tr;

int run_decode(const std::string& argument, const std::string& png_path, bool aspect) {
  std::string said;
  const std::string path = picture_to_read(argument, said);
  std::vector<uint8_t> file;
  std::string error;
  if (!read_file(path, file, error)) {
    std::fprintf(stderr, "des: %s\n", error.c_str());
    // What picture_to_read had to say follows the error here, since the paragraph below is reached
    // only after a successful read.
    if (!said.empty()) std::fputs(wrapped(said, 0).c_str(), stderr);
    return kBadFile;
  }
  if (!said.empty()) print_paragraph(said);
  if (const std::optional<FileKind> kind = other_file_kind(file)) {
    std::fprintf(stderr, "des: %s\n",
                 formatted(tr("%s is %s, not a picture file of the program."), path.c_str(),
                           kind->text.c_str())
                     .c_str());
    return kBadFile;
  }
  const PictureReport r = examine_picture_file(file);
  // This test guards the dereference of from_block below, which has no check of its own. Problems
  // that leave the block complete do not stop the decoding: they come out as warnings at the end.
  if (!r.block_complete) {
    std::fprintf(stderr, "des: %s\n",
                 formatted(tr("%s holds no complete picture:"), path.c_str()).c_str());
    for (const std::string& problem : r.problems)
      std::fprintf(stderr, "  %s\n", problem.c_str());
    std::fprintf(stderr, "%s\n",
                 formatted(tr("Run 'des info %s' for the details."), path.c_str()).c_str());
    return kBadFile;
  }
  // The span skips the header and refers into `file`, which must stay alive and unchanged while it
  // is used.
  const auto data =
      std::span<const uint8_t>(file).subspan(verdanis::picture_file::kHeaderBytes, r.data_present);
  OneBitPicture picture = *from_block(data);
  const CataloguedPicture* p = find_catalogued_picture(path);
  // For a name the catalogue lacks `p` is null, and the picture is written as stored.
  const bool inverted = p != nullptr && p->stored_inverted();
  if (inverted) invert(picture);
  const verdanis::platform::RgbImage image = to_rgb(picture, aspect);
  if (!verdanis::platform::write_png(png_path, image)) {
    std::fprintf(stderr, "des: %s\n", formatted(tr("cannot write %s"), png_path.c_str()).c_str());
    return kBadFile;
  }
  print_line(formatted(aspect ? tr("Wrote %s: %d × %d pixels, stretched to the screen's "
                                   "proportions (encode it back with --aspect).")
                              : tr("Wrote %s: %d × %d pixels."),
                       png_path.c_str(), image.width, image.height));
  if (inverted) {
    print_line(
        tr("The program shows this picture inverted: the PNG shows it as the "
           "screen does, not as the file holds it."));
  }
  for (const std::string& problem : r.problems)
    print_line(formatted(tr("Warning: %s."), problem.c_str()));
  return kDone;
}

}  // namespace des
