// Where the program finds each of its pictures, as des looks for them: the teacher's own
// folder first, then the installed pictures.
#pragma once

#include <optional>
#include <string>

#include "program_catalogue.hpp"

namespace des {

struct PictureFolders {
  std::string own;        // the teacher's own folder ("" when home is unknown); may not exist
  std::string installed;  // the installed pictures ("" when none are installed)
};

// The folders of this machine, found as the program finds them.
PictureFolders picture_folders();

// The catalogue entry of `argument` when it is one of the program's file names as such (any
// case), never a path: a name with a folder in it is no picture name.
const CataloguedPicture* picture_named(const std::string& argument);

// The file the program would read for `p`: where it is and whether it is the teacher's own.
struct FoundPicture {
  std::string path;
  std::string folder;
  bool own = false;
};
std::optional<FoundPicture> find_shown_picture(const CataloguedPicture& p,
                                               const PictureFolders& folders);

// The file to read for `argument`: itself when there is such a file here; for one of the
// program's names that is not, the picture the program would show, with `said` telling the
// folder it came from (or, when there is none, the folders looked in).
std::string picture_to_read(const std::string& argument, std::string& said);

// The size of the place `p` fills on the screen: the area the program keeps of it, else the
// size of the picture the program shows there now; nothing when neither is known.
std::optional<Size> place_size(const CataloguedPicture& p, const PictureFolders& folders);

}  // namespace des
