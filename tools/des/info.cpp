#include <cstdio>

#include "commands.hpp"
#include "file_io.hpp"
#include "picture_report.hpp"
#include "program_catalogue.hpp"

namespace des {

namespace {

void print_fields(const PictureReport& r) {
  const auto& h = *r.header;
  std::printf("  marker    0x%02X\n", h.marker);
  std::printf("  segment   0x%04X  (where the picture was saved from; the program ignores it)\n",
              h.segment);
  std::printf("  offset    0x%04X  (likewise)\n", h.offset);
  std::printf("  length    %u bytes of data\n", h.length);
  if (r.shape) {
    std::printf("  picture   %zu x %zu pixels, %zu bytes a row, %zu bytes in all\n", r.shape->width,
                r.shape->height, verdanis::image_block::row_bytes(r.shape->width),
                r.shape->bytes());
  }
}

}  // namespace

int run_info(const std::string& path) {
  std::vector<uint8_t> file;
  std::string error;
  if (!read_file(path, file, error)) {
    std::fprintf(stderr, "des: %s\n", error.c_str());
    return kBadFile;
  }
  PictureReport r = examine_picture_file(file);
  std::printf("%s: %zu bytes\n", path.c_str(), r.file_bytes);
  if (r.header) print_fields(r);

  if (const CataloguedPicture* p = find_catalogued_picture(path); p != nullptr) {
    std::printf("As %s, it is loaded into %s (%zu bytes) and shown at (%d,%d).\n",
                std::string(p->role).c_str(), std::string(p->buffer_name).c_str(), p->capacity,
                p->x, p->y);
    if (r.shape && r.block_complete) {
      FitCheck fit = check_fit(*p, static_cast<int>(r.shape->width),
                               static_cast<int>(r.shape->height), r.shape->bytes());
      for (std::string& problem : fit.problems)
        r.problems.push_back(std::move(problem));
      if (fit.warning) r.notes.push_back(*fit.warning);
    }
  }
  for (const std::string& note : r.notes)
    std::printf("Note: %s.\n", note.c_str());
  for (const std::string& problem : r.problems)
    std::printf("Problem: %s.\n", problem.c_str());
  if (!r.problems.empty()) {
    std::printf("The program cannot use this file as it is.\n");
    return kBadFile;
  }
  std::printf("OK: the program can load and show this picture.\n");
  return kDone;
}

}  // namespace des
