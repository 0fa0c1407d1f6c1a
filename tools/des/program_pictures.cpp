/*
 * Holds a fixed table of picture files and judges pictures against it. find_program_picture leads
 * from a path to the entry that lists its file name, and check_fit compares a picture's size and
 * bytes with that entry. The table is built on the first call and lasts until the program ends, so
 * the pointers handed out stay valid.
 */
#include "program_pictures.hpp"

#include "platform/data_dir.hpp"

namespace des {

const std::vector<ProgramPicture>& program_pictures() {
  // Values go by position: names, role, buffer, capacity, x, y, then the copied width and height.
  // The place also sets the room on the screen: at (280,54), 360 × 146 pixels remain.
  static const std::vector<ProgramPicture> table{
      {{"PLAN1.DES", "PLAN2.DES", "PLAN3.DES", "PLAN4.DES", "POIS1.DES", "POIS2.DES", "POIS4.DES",
        "POIS5.DES"},
       "a lesson picture",
       "load_buffer",
       kLargestBuffer,
       0,
       0,
       201,
       200},
      {{"MICRO1.DES", "MICRO2.DES", "MICRO3.DES", "MICRO4.DES"},
       "a microscope view",
       "a microscope buffer",
       4800,
       280,
       54,
       198,
       91},
      {{"VERDANIS.DES"}, "the title picture", "load_buffer", kLargestBuffer, 13, 17, 0, 0},
      {{"phytover.DES"}, "the backdrop of the opening", "load_buffer", kLargestBuffer, 0, 10, 0, 0},
      {{"pois11.des", "pois22.des", "pois44.des"},
       "a frame of the opening",
       "a microscope buffer",
       4800,
       440,
       0,
       0,
       0},
      {{"pois55.des"}, "the last frame of the opening", "list_backing_buffer", 4000, 440, 0, 0, 0},
  };
  return table;
}

const ProgramPicture* find_program_picture(std::string_view path) {
  // Only the part after the last slash is compared, so "lessons/plan1.des" finds the entry of
  // PLAN1.DES. A path without a slash is compared whole.
  const size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const ProgramPicture& p : program_pictures()) {
    for (const std::string_view n : p.names) {
      if (verdanis::platform::same_name_ignoring_case(n, name)) return &p;
    }
  }
  return nullptr;
}

FitCheck check_fit(const ProgramPicture& p, int width, int height, size_t block_bytes) {
  FitCheck check;
  // Bytes and pixels are tested separately, so one picture can collect both problems.
  if (block_bytes > p.capacity) {
    check.problems.push_back("its " + std::to_string(block_bytes) + " bytes do not fit in " +
                             p.buffer + ", which holds " + std::to_string(p.capacity) +
                             ": the program could not load it");
  }
  if (width > p.max_width() || height > p.max_height()) {
    check.problems.push_back("it is shown at (" + std::to_string(p.x) + "," + std::to_string(p.y) +
                             "), where at most " + std::to_string(p.max_width()) + " x " +
                             std::to_string(p.max_height()) +
                             " pixels fit on the screen: the program could not show it");
  }
  // The warning is kept for pictures that can be loaded and shown. A copied area of 0 × 0 never
  // triggers it, while 150 × 91 for an area of 198 × 91 does.
  if (check.problems.empty() && (width < p.cover_width || height < p.cover_height)) {
    check.warning = "the program copies " + std::to_string(p.cover_width) + " x " +
                    std::to_string(p.cover_height) +
                    " pixels from where it shows it; the part your picture does not cover will "
                    "show whatever was on the screen before";
  }
  return check;
}

}  // namespace des
