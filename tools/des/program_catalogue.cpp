#include "program_catalogue.hpp"

#include <algorithm>

namespace des {

namespace {

std::string size_text(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

std::string place_text(const CataloguedPicture& p) {
  std::string text(1, '(');
  text += std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return text;
}

// Pictures that the help can describe in one go: same role, place and limits.
bool same_rules(const CataloguedPicture& a, const CataloguedPicture& b) {
  return a.role == b.role && a.capacity == b.capacity && a.x == b.x && a.y == b.y &&
         a.action == b.action && a.cover_width == b.cover_width && a.cover_height == b.cover_height;
}

}  // namespace

size_t largest_buffer() {
  size_t largest = 0;
  for (const CataloguedPicture& p : verdanis::picture_catalogue())
    largest = std::max(largest, p.capacity);
  return largest;
}

FitCheck check_fit(const CataloguedPicture& p, int width, int height, size_t block_bytes) {
  FitCheck check;
  if (block_bytes > p.capacity) {
    check.problems.push_back("its " + std::to_string(block_bytes) + " bytes do not fit in " +
                             std::string(p.buffer_name) + ", which holds " +
                             std::to_string(p.capacity) + ": the program could not load it");
  }
  if (width > p.max_width() || height > p.max_height()) {
    check.problems.push_back("it is shown at " + place_text(p) + ", where at most " +
                             size_text(p.max_width(), p.max_height()) +
                             " pixels fit on the screen: the program could not show it");
  }
  if (check.problems.empty() && (width < p.cover_width || height < p.cover_height)) {
    check.warning = "the program copies " + size_text(p.cover_width, p.cover_height) +
                    " pixels from where it shows it; the part your picture does not cover will "
                    "show whatever was on the screen before";
  }
  return check;
}

std::string pictures_help() {
  std::string text = "The program's pictures (width x height in screen pixels):\n";
  const auto pictures = verdanis::picture_catalogue();
  for (auto group = pictures.begin(); group != pictures.end();) {
    const CataloguedPicture& p = *group;
    text += ' ';
    for (; group != pictures.end() && same_rules(p, *group); ++group) {
      text += ' ';
      text += group->name;
    }
    text += "\n      ";
    text += p.role;
    text += ", shown at ";
    text += place_text(p);
    if (p.cover_width > 0) {
      text += "; make it ";
      text += size_text(p.cover_width, p.cover_height);
      text += " (the part the program keeps)";
    }
    text += "\n      at most ";
    text += size_text(p.max_width(), p.max_height());
    text += " and ";
    text += std::to_string(p.capacity);
    text += " bytes";
    if (p.stored_inverted()) text += "; shown inverted (the file holds its negative)";
    text += '\n';
  }
  text +=
      "  A picture takes 4 + height x (width / 8, rounded up) bytes; no buffer of the program\n"
      "  holds more than ";
  text += std::to_string(largest_buffer());
  text += ", so a full-screen ";
  text += size_text(verdanis::kScreenWidth, verdanis::kScreenHeight);
  text += " picture is too large.\n";
  return text;
}

std::string catalogue_table() {
  std::string text = "# file buffer capacity x y put cover\n";
  for (const CataloguedPicture& p : verdanis::picture_catalogue()) {
    text += p.name;
    text += ' ';
    text += p.buffer_name;
    text += ' ';
    text += std::to_string(p.capacity);
    text += ' ';
    text += std::to_string(p.x);
    text += ' ';
    text += std::to_string(p.y);
    text += p.stored_inverted() ? " inverted " : " copy ";
    text += p.cover_width > 0 ? std::to_string(p.cover_width) + "x" + std::to_string(p.cover_height)
                              : std::string("none");
    text += '\n';
  }
  return text;
}

}  // namespace des
