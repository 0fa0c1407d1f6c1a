/*
 * Reports on a picture file: whether the program can show it, then its fields, its place in the
 * catalogue, notes and problems. The findings of examine_picture_file and of the catalogue checks
 * are gathered in one report, and its list of problems decides both the opening verdict and the
 * exit status. A file of another kind, or one that does not begin as a picture file, is turned
 * away before that.
 */
#include <cstdio>

#include "commands.hpp"
#include "file_io.hpp"
#include "file_kind.hpp"
#include "i18n/messages.hpp"
#include "picture_lookup.hpp"
#include "picture_report.hpp"
#include "program_catalogue.hpp"
#include "wrapped_text.hpp"

namespace des {

using verdanis::formatted;
using verdanis::tr;

namespace {

// `r.header` must hold a value, which run_info tests before the call. The shape may be absent even
// then, and its line is left out.
void print_fields(const PictureReport& r) {
  const auto& h = *r.header;
  print_line(formatted(tr("  marker    0x%02X"), h.marker));
  print_line(formatted(tr("  segment   0x%04X  (where the picture was saved from; the program "
                          "ignores it)"),
                       h.segment));
  print_line(formatted(tr("  offset    0x%04X  (likewise)"), h.offset));
  print_line(formatted(tr("  length    %u bytes of data"), unsigned(h.length)));
  if (r.shape) {
    print_line(formatted(tr("  picture   %zu × %zu pixels, %zu bytes a row, %zu bytes in all"),
                         r.shape->width, r.shape->height,
                         verdanis::image_block::row_bytes(r.shape->width), r.shape->bytes()));
  }
}

}  // namespace

int run_info(const std::string& argument) {
  std::string said;
  const std::string path = picture_to_read(argument, said);
  std::vector<uint8_t> file;
  std::string error;
  if (!read_file(path, file, error)) {
    std::fprintf(stderr, "des: %s\n", error.c_str());
    if (!said.empty()) std::fputs(wrapped(said, 0).c_str(), stderr);
    return kBadFile;
  }
  // Unlike in run_decode, the kind of the file goes to the standard output, as part of the report
  // asked for; the status is still kBadFile.
  if (const std::optional<FileKind> kind = other_file_kind(file)) {
    print_line(formatted(tr("%s is %s, not a picture file of the program."), path.c_str(),
                         kind->text.c_str()));
    if (kind->png) {
      print_line(formatted(tr("To make a picture file of it: des encode %s FILE.DES (see des "
                              "--help)."),
                           path.c_str()));
    }
    return kBadFile;
  }
  // Not const, because the catalogue checks below add their own problems and notes to it.
  PictureReport r = examine_picture_file(file);
  // Stops before the fields are printed, as bytes read under a wrong marker would look like real
  // values. A file with no header at all passes this test, and its problems are listed at the end.
  if (r.header && r.header->marker != verdanis::picture_file::kMarker && !r.problems.empty()) {
    print_line(formatted(tr("%s is not a picture file of the program: it does not begin as one "
                            "(%zu bytes)."),
                         path.c_str(), file.size()));
    return kBadFile;
  }
  const CataloguedPicture* p = find_catalogued_picture(path);
  // The size is held against the catalogue only when the block is complete; a cut-off file already
  // has that as its problem.
  if (p != nullptr && r.shape && r.block_complete) {
    const Size size{static_cast<int>(r.shape->width), static_cast<int>(r.shape->height)};
    // A problem turns the verdict and the exit status, a warning becomes a note and changes
    // neither. The cover is looked at only when the size itself is accepted.
    if (const std::optional<std::string> problem = size_problem(p, size))
      r.problems.push_back(*problem);
    else if (const std::optional<std::string> warning = cover_warning(*p, size))
      r.notes.push_back(*warning);
  }

  // The plain answer first: what the picture is and whether the program can show it.
  if (!said.empty()) print_paragraph(said);
  // Kept as a std::string, since the temporary handed to tr is gone after this statement.
  const std::string what =
      p != nullptr ? tr(std::string(p->shows).c_str()) : tr("a picture the program does not read");
  print_line(formatted(r.problems.empty() ? tr("%s: %s; the program can show it.")
                                          : tr("%s: %s; the program cannot show it as it is."),
                       path.c_str(), what.c_str()));
  print_line("");

  print_line(formatted(tr("%s: %zu bytes"), path.c_str(), r.file_bytes));
  if (r.header) print_fields(r);
  if (p != nullptr) {
    print_line(formatted(tr("%s is %s, %s."), std::string(p->name).c_str(), role_text(*p).c_str(),
                         place_and_size_text(*p).c_str()));
    if (p->stored_inverted()) {
      print_line(
          tr("The program shows it inverted: the file holds the negative of what the "
             "screen shows (des decode and des encode turn it for you)."));
    }
  } else {
    print_line(
        tr("The program reads no picture of this name; des --help lists the names it "
           "reads."));
  }
  for (const std::string& note : r.notes)
    print_line(formatted(tr("Note: %s."), note.c_str()));
  for (const std::string& problem : r.problems)
    print_line(formatted(tr("Problem: %s."), problem.c_str()));
  // The same list chose the verdict above, so nothing may be added to it in between, or the two
  // would disagree.
  if (!r.problems.empty()) {
    print_line(tr("The program cannot use this file as it is."));
    return kBadFile;
  }
  print_line(tr("OK: the program can load and show this picture."));
  return kDone;
}

}  // namespace des
