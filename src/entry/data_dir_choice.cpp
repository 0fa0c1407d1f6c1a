/*
 * Picks the folders that pictures are read from by probing each candidate for the catalogue's file
 * names. An explicitly given folder is checked strictly and can fail with a message; the other
 * candidates are skipped silently when they hold no picture. A successful result has one or two
 * folders, in order of preference.
 */
#include "entry/data_dir_choice.hpp"

#include <filesystem>
#include <system_error>

#include "i18n/messages.hpp"
#include "platform/host/data_dir.hpp"
#include "platform/system/utf8_path.hpp"
#include "screen_base/picture_catalogue.hpp"

namespace verdanis {

std::vector<std::string> pictures_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const CataloguedPicture& picture : picture_catalogue()) {
    if (platform::read_data_dir_file(dir, picture.name, 0).status == platform::FileStatus::Found)
      names.emplace_back(picture.name);
  }
  return names;
}

bool holds_picture_files(const std::string& dir) {
  return !pictures_in(dir).empty();
}

std::optional<std::vector<std::string>> choose_picture_folders(
    const std::string& given, const std::string& user, const std::vector<std::string>& installed,
    std::string& error) {
  if (!given.empty()) {
    std::error_code failure;
    const std::filesystem::file_status status =
        std::filesystem::status(platform::path_from_utf8(given), failure);
    // The error_code overload of status does not throw, so a path whose status cannot be read also
    // ends up here as not existing.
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
    return std::vector<std::string>{given};
  }
  if (holds_picture_files(".")) return std::vector<std::string>{"."};
  std::vector<std::string> folders;
  // The user's folder goes in first, so its pictures win over installed ones of the same name.
  if (!user.empty() && holds_picture_files(user)) folders.push_back(user);
  for (const std::string& dir : installed) {
    if (holds_picture_files(dir)) {
      folders.push_back(dir);
      break;
    }
  }
  // Keeps the list from being empty, as run_entry calls front() on it without a check.
  if (folders.empty()) folders.push_back(".");
  return folders;
}

}  // namespace verdanis
