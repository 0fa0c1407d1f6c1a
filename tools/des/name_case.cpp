/*
 * Scans the folder of a file for others whose names differ from its own only in letter case, then
 * asks the data folder lookup which of them the program would take. The answer picks one of two
 * warnings: the user's file is the one read, or another is.
 */
#include "name_case.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "i18n/messages.hpp"
#include "platform/file_names.hpp"
#include "platform/host/data_dir.hpp"

namespace des {

using verdanis::formatted;
using verdanis::trn;

std::optional<std::string> case_warning(const std::string& path, const CataloguedPicture* p) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  // A bare name such as plan2.des has no parent path, and an empty path could not be listed, so
  // the current folder is named outright.
  const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
  const std::string own = file.filename().string();
  std::vector<std::string> others;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no entries, and so no warning,
  // instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // Where names differ only in case the file system may keep one file (Windows): the file
    // just written, under its old name, is no other file.
    std::error_code not_same;
    // The cheap name tests come first, so the file system is asked only about real candidates.
    if (name != own && verdanis::platform::same_name_ignoring_case(name, own) &&
        !fs::equivalent(entry.path(), file, not_same))
      others.push_back(name);
  }
  if (others.empty()) return std::nullopt;
  // Directory order is unspecified; sorting keeps the message the same from run to run.
  std::sort(others.begin(), others.end());
  std::string listed;
  for (const std::string& name : others)
    listed += (listed.empty() ? "" : ", ") + name;

  const std::string asked = p != nullptr ? std::string(p->name) : own;
  const std::optional<std::string> read = verdanis::platform::find_data_dir_entry(folder, asked);
  // For plan2.des beside PLAN2.DES, with the catalogue asking for PLAN2.DES, the lookup gives
  // PLAN2.DES and the second warning follows. An empty result equals no name, so it leads there
  // too.
  if (read == own) {
    return formatted(trn("this folder also holds %s, whose name differs only in case; the program "
                         "reads yours, %s: remove the other to avoid mistakes",
                         "this folder also holds %s, whose names differ only in case; the program "
                         "reads yours, %s: remove the others to avoid mistakes",
                         others.size()),
                     listed.c_str(), own.c_str());
  }
  return formatted(trn("this folder also holds %s, whose name differs only in case; the program "
                       "reads %s, not yours: remove it, or name yours %s",
                       "this folder also holds %s, whose names differ only in case; the program "
                       "reads %s, not yours: remove them, or name yours %s",
                       others.size()),
                   listed.c_str(), read.value_or(others.front()).c_str(), asked.c_str());
}

}  // namespace des
