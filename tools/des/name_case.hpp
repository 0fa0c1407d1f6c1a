// Names that differ only in case: the program takes the exact name it asks for first, so a
// second file of the same name in other letters is easily the one it does not read.
#pragma once

#include <optional>
#include <string>

#include "program_catalogue.hpp"

namespace des {

// A warning, in the user's language, when the folder of `path` holds other files whose names
// differ from its name only in case, saying which of them the program reads as `p` (or, with
// `p` null, under the name of `path`); nothing when there are none.
std::optional<std::string> case_warning(const std::string& path, const CataloguedPicture* p);

}  // namespace des
