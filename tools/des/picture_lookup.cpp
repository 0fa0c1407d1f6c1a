/*
 * Finds the file behind a catalogued picture by searching the user's own folder before the
 * installed one, and works out the size of its place. picture_folders() settles the two folders,
 * find_shown_picture() applies the order of search, and the other lookups build on it. An empty
 * folder name means that there is no such folder.
 */
#include "picture_lookup.hpp"

#include <filesystem>
#include <system_error>

#include "console/image_block_format.hpp"
#include "console/picture_file_format.hpp"
#include "i18n/messages.hpp"
#include "platform/host/data_dir.hpp"
#include "platform/host/picture_folders.hpp"

namespace des {

namespace platform = verdanis::platform;
using verdanis::formatted;
using verdanis::tr;

namespace {

// One catalogued name is enough, so a folder with only part of the pictures still counts.
bool holds_a_picture(const std::string& folder) {
  for (const CataloguedPicture& p : verdanis::picture_catalogue()) {
    if (platform::find_data_dir_entry(folder, p.name)) return true;
  }
  return false;
}

}  // namespace

PictureFolders picture_folders() {
  PictureFolders folders{platform::user_picture_dir(), {}};
  // The first folder that holds a picture wins, so the order of the list matters; if none does,
  // installed stays empty.
  for (const std::string& dir : platform::installed_data_dirs()) {
    if (holds_a_picture(dir)) {
      folders.installed = dir;
      break;
    }
  }
  return folders;
}

const CataloguedPicture* picture_named(const std::string& argument) {
  // The name is tested before the catalogue is asked, so an argument with a folder in it gives
  // null.
  if (!platform::is_plain_file_name(argument)) return nullptr;
  return find_catalogued_picture(argument);
}

std::optional<FoundPicture> find_shown_picture(const CataloguedPicture& p,
                                               const PictureFolders& folders) {
  for (const std::string* folder : {&folders.own, &folders.installed}) {
    // Without this an empty folder would lead to a path at the root, "/" and the name.
    if (folder->empty()) continue;
    // The path uses the spelling found in the folder, which may differ in case from the
    // catalogue's. Comparing addresses tells which folder it was, even if both hold the same text.
    if (const std::optional<std::string> entry = platform::find_data_dir_entry(*folder, p.name))
      return FoundPicture{*folder + "/" + *entry, *folder, folder == &folders.own};
  }
  return std::nullopt;
}

std::string picture_to_read(const std::string& argument, std::string& said) {
  std::error_code error;
  const CataloguedPicture* p = picture_named(argument);
  // A file that exists here wins over the catalogue, and said is then left untouched.
  if (p == nullptr || std::filesystem::exists(argument, error)) return argument;
  const PictureFolders folders = picture_folders();
  if (const std::optional<FoundPicture> found = find_shown_picture(*p, folders)) {
    said = formatted(found->own ? tr("There is no %s here: this is the one the program shows, "
                                     "your own, from %s.")
                                : tr("There is no %s here: this is the one the program shows, "
                                     "from the installed pictures in %s."),
                     argument.c_str(), found->folder.c_str());
    return found->path;
  }
  said = formatted(tr("There is no %s here, in your own folder (%s) or among the installed "
                      "pictures (%s)."),
                   argument.c_str(), folders.own.c_str(),
                   folders.installed.empty() ? tr("none found") : folders.installed.c_str());
  // The argument goes back unchanged, so the caller still has a path to try, with said explaining
  // where the search went.
  return argument;
}

std::optional<Size> place_size(const CataloguedPicture& p, const PictureFolders& folders) {
  // An area given by the catalogue settles the size without touching a file.
  if (p.cover_width > 0) return Size{p.cover_width, p.cover_height};
  const std::optional<FoundPicture> shown = find_shown_picture(p, folders);
  if (!shown) return std::nullopt;
  // Only the file header and the next four bytes are needed: the block starts with its width and
  // height, two bytes each.
  const platform::FileRead read =
      platform::read_data_dir_file(shown->folder, p.name, verdanis::picture_file::kHeaderBytes + 4);
  if (read.bytes.size() < verdanis::picture_file::kHeaderBytes + 4) return std::nullopt;
  const std::optional<verdanis::image_block::Shape> shape = verdanis::image_block::read_shape(
      std::span<const uint8_t>(read.bytes).subspan(verdanis::picture_file::kHeaderBytes));
  if (!shape || shape->empty()) return std::nullopt;
  const Size size{static_cast<int>(shape->width), static_cast<int>(shape->height)};
  // A size outside the limits for this picture is treated as unknown, as is a file that is too
  // short.
  if (!size_limits(p).allow(size)) return std::nullopt;
  return size;
}

}  // namespace des
