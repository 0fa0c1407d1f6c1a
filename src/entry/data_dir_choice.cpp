#include "entry/data_dir_choice.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "i18n/messages.hpp"
#include "platform/host/data_dir.hpp"
#include "screen_base/picture_catalogue.hpp"

namespace verdanis {

bool holds_picture_files(const std::string& dir) {
  for (const CataloguedPicture& picture : picture_catalogue()) {
    if (platform::read_data_dir_file(dir, picture.name, 0).status == platform::FileStatus::Found)
      return true;
  }
  return false;
}

std::optional<std::string> choose_data_dir(const std::string& given,
                                           const std::vector<std::string>& installed,
                                           std::string& error) {
  if (!given.empty()) {
    struct stat info {};
    if (::stat(given.c_str(), &info) != 0) {
      error = formatted(tr("the picture folder %s does not exist"), given.c_str());
      return std::nullopt;
    }
    if (!S_ISDIR(info.st_mode)) {
      error = formatted(tr("the picture folder %s is not a folder"), given.c_str());
      return std::nullopt;
    }
    if (!holds_picture_files(given)) {
      error = formatted(
          tr("the folder %s holds none of the program's picture files (VERDANIS.DES, PLAN1.DES, "
             "...)"),
          given.c_str());
      return std::nullopt;
    }
    return given;
  }
  if (holds_picture_files(".")) return std::string(".");
  for (const std::string& dir : installed) {
    if (holds_picture_files(dir)) return dir;
  }
  return std::string(".");
}

std::vector<std::string> installed_data_dirs() {
  std::vector<std::string> dirs;
  char exe[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    std::string path(exe, static_cast<size_t>(n));
    path.erase(path.find_last_of('/') + 1);
    dirs.push_back(path + VERDANIS_DATA_DIR_FROM_BIN);
  }
  dirs.push_back(VERDANIS_INSTALLED_DATA_DIR);
  return dirs;
}

}  // namespace verdanis
