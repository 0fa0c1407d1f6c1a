// The program's pictures as the des tool sees them, read from the program's own catalogue: the
// buffer each is loaded into and where it is shown, which bound the size of the picture.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "shell/picture_catalogue.hpp"

namespace des {

using verdanis::CataloguedPicture;
using verdanis::find_catalogued_picture;

// The largest buffer that any picture file is loaded into.
size_t largest_buffer();

// Why a picture of this size would not work as `p` (empty: it works), and a warning for a
// picture that works but leaves part of the area the program copies unpainted.
struct FitCheck {
  std::vector<std::string> problems;
  std::optional<std::string> warning;
};
FitCheck check_fit(const CataloguedPicture& p, int width, int height, size_t block_bytes);

// The pictures as `des --help` lists them, for a teacher.
std::string pictures_help();
// The pictures one line each, for scripts: file, buffer, capacity, x, y, put action (copy or
// inverted) and the area covered (WxH, or none), after one comment line that names them.
std::string catalogue_table();

}  // namespace des
