// The program's pictures as the des tool sees them, read from the program's own catalogue:
// where each is shown and how large it may be there, in a teacher's words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "screen_base/picture_catalogue.hpp"

namespace des {

using verdanis::CataloguedPicture;
using verdanis::find_catalogued_picture;

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// How large a picture may be where it is shown: what fits on the screen from its place, and
// what fits in the bytes the program keeps for it.
struct SizeLimits {
  int max_width = 0;
  int max_height = 0;
  size_t max_bytes = 0;
  // The tallest picture of max_width that fits in max_bytes (at most max_height).
  int full_width_height() const;
  bool allow(Size size) const;
};
SizeLimits size_limits(const CataloguedPicture& p);
// Any picture of the program: the whole screen and the largest buffer.
SizeLimits any_picture_limits();

// The role of `p` in the user's language ("a lesson picture").
std::string role_text(const CataloguedPicture& p);

// Where `p` is shown and the size it must or may have, as one clause in the user's language:
// "shown at (0,0); it must be 201 × 200 pixels".
std::string place_and_size_text(const CataloguedPicture& p);

// Why a picture of `size` cannot be `p` (or, with `p` null, any picture of the program), in
// one sentence that names the size needed; nothing when it fits. `drawn` is the size of the
// teacher's PNG when it differs from the size on the screen (encode --aspect).
std::optional<std::string> size_problem(const CataloguedPicture* p, Size size,
                                        std::optional<Size> drawn = std::nullopt);

// The screen size to resize a picture of `size` to for `p` (or any picture): the size the
// role needs when it has one, else the largest of the same proportions that fits.
Size resize_target(const CataloguedPicture* p, Size size);

// A warning for a picture that fits `p` but leaves part of the area the program copies
// unpainted.
std::optional<std::string> cover_warning(const CataloguedPicture& p, Size size);

// The pictures as `des --help` lists them, for a teacher.
std::string pictures_help();
// The pictures one line each, for scripts: file, buffer, capacity, x, y, put action (copy or
// inverted) and the area covered (WxH, or none), after one comment line that names them.
std::string catalogue_table();

}  // namespace des
