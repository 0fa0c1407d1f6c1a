/*
 * Works out how large a picture may be and words the answers for the user, all from the program's
 * picture catalogue. Limits come from one entry or, when no picture is named, from the loosest
 * values of the whole catalogue, and the size checks, the resizing and the help share them. A
 * cover_width above 0 marks an entry with a required size; the limits do not enforce it, so
 * cover_warning reports pictures that fit but differ from it.
 */
#include "program_catalogue.hpp"

#include <algorithm>
#include <cmath>

#include "console/image_block_format.hpp"
#include "i18n/messages.hpp"
#include "wrapped_text.hpp"

namespace des {

using verdanis::formatted;
using verdanis::tr;

namespace {

size_t bytes_of(Size size) {
  return verdanis::image_block::block_bytes(size.width, size.height);
}

// Pictures that the help can describe in one go: same role, place and limits.
bool same_rules(const CataloguedPicture& a, const CataloguedPicture& b) {
  // The buffer's name is not compared, because the help does not print it.
  return a.role == b.role && a.capacity == b.capacity && a.x == b.x && a.y == b.y &&
         a.action == b.action && a.cover_width == b.cover_width && a.cover_height == b.cover_height;
}

}  // namespace

// With 640 × 200 pixels and 10400 bytes, a full row takes 80 bytes, so (10400 - 4) / 80 gives 129
// rows, fewer than the 200 that the screen has room for.
int SizeLimits::full_width_height() const {
  const size_t row = verdanis::image_block::row_bytes(max_width);
  // A byte limit smaller than the block's header would make the unsigned subtraction wrap to a
  // huge number of rows.
  const size_t rows = max_bytes < verdanis::image_block::kHeaderBytes
                          ? 0
                          : (max_bytes - verdanis::image_block::kHeaderBytes) / row;
  return static_cast<int>(std::min<size_t>(rows, static_cast<size_t>(max_height)));
}

bool SizeLimits::allow(Size size) const {
  // The byte test is needed besides the other two: 640 × 200 fits the screen but takes 16004
  // bytes.
  return size.width <= max_width && size.height <= max_height && bytes_of(size) <= max_bytes;
}

SizeLimits size_limits(const CataloguedPicture& p) {
  return {p.max_width(), p.max_height(), p.capacity};
}

SizeLimits any_picture_limits() {
  size_t largest = 0;
  for (const CataloguedPicture& p : verdanis::picture_catalogue())
    largest = std::max(largest, p.capacity);
  // The whole screen and the largest buffer need not belong to the same picture, so a size allowed
  // here may still be refused for a particular one.
  return {verdanis::kScreenWidth, verdanis::kScreenHeight, largest};
}

std::string role_text(const CataloguedPicture& p) {
  // The role's text is itself the key for its translation, so the two must change together.
  return tr(std::string(p.role).c_str());
}

std::string place_and_size_text(const CataloguedPicture& p) {
  if (p.cover_width > 0) {
    return formatted(tr("shown at (%d,%d); it must be %d × %d pixels"), p.x, p.y, p.cover_width,
                     p.cover_height);
  }
  const SizeLimits limits = size_limits(p);
  // True when the bytes run out before the screen does. At (440,0) with 4800 bytes, 200 pixels
  // take 25 bytes a row, so 191 rows fit at full width and the full 200 only when narrower.
  if (limits.full_width_height() < limits.max_height) {
    return formatted(tr("shown at (%d,%d); it may be at most %d × %d pixels, or up to %d pixels "
                        "tall when narrower"),
                     p.x, p.y, limits.max_width, limits.full_width_height(), limits.max_height);
  }
  return formatted(tr("shown at (%d,%d); it may be at most %d × %d pixels"), p.x, p.y,
                   limits.max_width, limits.max_height);
}

std::optional<std::string> size_problem(const CataloguedPicture* p, Size size,
                                        std::optional<Size> drawn) {
  const SizeLimits limits = p != nullptr ? size_limits(*p) : any_picture_limits();
  // A picture smaller than a required cover size passes here; cover_warning deals with it.
  if (limits.allow(size)) return std::nullopt;
  // The size on the screen is the one that was refused, but the user knows the size of the
  // drawing, so both are named when they differ.
  const std::string yours =
      drawn ? formatted(tr("yours is %d × %d, which makes %d × %d on the screen"), drawn->width,
                        drawn->height, size.width, size.height)
            : formatted(tr("yours is %d × %d"), size.width, size.height);
  if (p != nullptr && p->cover_width > 0) {
    return formatted(tr("%s is shown at (%d,%d) and must be %d × %d; %s"),
                     std::string(p->name).c_str(), p->x, p->y, p->cover_width, p->cover_height,
                     yours.c_str());
  }
  if (p != nullptr) {
    return formatted(tr("%s is shown at (%d,%d), where it may be at most %d × %d, or up to %d "
                        "tall when narrower; %s"),
                     std::string(p->name).c_str(), p->x, p->y, limits.max_width,
                     limits.full_width_height(), limits.max_height, yours.c_str());
  }
  return formatted(tr("a picture of the program may be at most %d × %d, or up to %d tall when "
                      "narrower; %s"),
                   limits.max_width, limits.full_width_height(), limits.max_height, yours.c_str());
}

Size resize_target(const CataloguedPicture* p, Size size) {
  // A required size is returned as it is, even when its proportions differ from the picture's.
  if (p != nullptr && p->cover_width > 0) return {p->cover_width, p->cover_height};
  const SizeLimits limits = p != nullptr ? size_limits(*p) : any_picture_limits();
  // The 1.0 keeps a small picture from being enlarged. Both sides of size must be above 0, as they
  // are divisors here and below.
  const double scale = std::min(
      {1.0, double(limits.max_width) / size.width, double(limits.max_height) / size.height});
  Size target{std::max(1, int(std::floor(size.width * scale))),
              std::max(1, int(std::floor(size.height * scale)))};
  // Only the byte limit can still fail here. For 1280 × 400 under 640 × 200 and 10400 bytes, the
  // start is 640 × 200, and the height drops until 512 × 160 takes 10244 bytes. The width is
  // worked out from the original size each time, so rounding errors do not add up.
  while (!limits.allow(target) && target.height > 1) {
    --target.height;
    target.width = std::clamp(int(std::floor(double(target.height) * size.width / size.height)), 1,
                              limits.max_width);
  }
  return target;
}

std::optional<std::string> cover_warning(const CataloguedPicture& p, Size size) {
  if (p.cover_width == 0) return std::nullopt;
  // Tested first, so a picture too small one way and too large the other gets this warning: 150 ×
  // 120 for an area of 198 × 91 is reported as leaving a part uncovered.
  if (size.width < p.cover_width || size.height < p.cover_height) {
    return formatted(tr("the program copies %d × %d pixels from where it shows it; the part your "
                        "picture does not cover will show whatever was on the screen before"),
                     p.cover_width, p.cover_height);
  }
  if (size.width > p.cover_width || size.height > p.cover_height) {
    return formatted(tr("the program keeps only the %d × %d pixels at its top left; the rest "
                        "is drawn over the screen around them when the picture is first shown"),
                     p.cover_width, p.cover_height);
  }
  return std::nullopt;
}

std::string pictures_help() {
  std::string text = tr("The program's pictures (width × height in screen pixels):\n");
  const auto pictures = verdanis::picture_catalogue();
  // The inner loop does the advancing. An entry has the same rules as itself, so each pass takes
  // at least one. Only neighbours are grouped, so the catalogue's order decides how the help is
  // divided.
  for (auto group = pictures.begin(); group != pictures.end();) {
    const CataloguedPicture& p = *group;
    std::string names;
    for (; group != pictures.end() && same_rules(p, *group); ++group) {
      names += names.empty() ? "" : " ";
      names += group->name;
    }
    text += wrapped(names, 2);
    text += wrapped(role_text(p) + ", " + place_and_size_text(p), 6);
    if (p.stored_inverted())
      text +=
          wrapped(tr("the program shows it inverted; des encode and decode turn it for you"), 6);
  }
  const SizeLimits any = any_picture_limits();
  text += wrapped(formatted(tr("A picture takes 4 + height × (width / 8, rounded up) bytes; none "
                               "may take more than %zu, so a picture of the whole screen (%d × "
                               "%d) is too large."),
                            any.max_bytes, any.max_width, any.max_height),
                  2);
  return text;
}

std::string catalogue_table() {
  // The words of this table are not translated, since scripts read them; the fields below must
  // keep the order of this heading.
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
    // An entry without a copied area still fills its last column, with "none".
    text += p.cover_width > 0 ? std::to_string(p.cover_width) + "x" + std::to_string(p.cover_height)
                              : std::string("none");
    text += '\n';
  }
  return text;
}

}  // namespace des
