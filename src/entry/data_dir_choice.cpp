#include "entry/data_dir_choice.hpp"

#include <filesystem>
#include <system_error>

#include "i18n/messages.hpp"
#include "platform/host/data_dir.hpp"
#include "platform/system/executable_path.hpp"
#include "platform/system/utf8_path.hpp"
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
    std::error_code failure;
    const std::filesystem::file_status status =
        std::filesystem::status(platform::path_from_utf8(given), failure);
    if (!std::filesystem::exists(status)) {
      error = formatted(tr("the picture folder %s does not exist"), given.c_str());
      return std::nullopt;
    }
    if (!std::filesystem::is_directory(status)) {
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
  dirs.push_back(platform::executable_directory() + "/" + VERDANIS_DATA_DIR_FROM_BIN);
  if (const std::string installed = VERDANIS_INSTALLED_DATA_DIR; !installed.empty())
    dirs.push_back(installed);
  return dirs;
}

}  // namespace verdanis
