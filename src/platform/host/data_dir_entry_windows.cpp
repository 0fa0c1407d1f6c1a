#include <windows.h>

#include "platform/host/data_dir_entry.hpp"
#include "platform/system/wide_text.hpp"

namespace verdanis::platform {

namespace {

HANDLE as_handle(intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

std::vector<std::string> data_dir_entry_names(const std::string& dir) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileExW(wide_from_utf8(dir + "\\*").c_str(), FindExInfoBasic,
                                         &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(utf8_from_wide(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

DataDirEntry::DataDirEntry(const std::string& dir, const std::string& entry) {
  // FILE_FLAG_OPEN_REPARSE_POINT opens a link or junction itself rather than where it leads,
  // so that it can be recognised and refused; a device (a name like CON or COM1) is no disk
  // file, and a folder is refused by its attribute.
  const HANDLE file = CreateFileW(
      wide_from_utf8(dir + "\\" + entry).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  BY_HANDLE_FILE_INFORMATION info{};
  constexpr DWORD kRefused =
      FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & kRefused) != 0) {
    CloseHandle(file);
    return;
  }
  handle_ = reinterpret_cast<intptr_t>(file);
  size_ =
      static_cast<size_t>((static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
}

DataDirEntry::~DataDirEntry() {
  if (is_open()) CloseHandle(as_handle(handle_));
}

size_t DataDirEntry::read(uint8_t* into, size_t count) {
  DWORD got = 0;
  const DWORD asked = count > MAXDWORD ? MAXDWORD : static_cast<DWORD>(count);
  if (!ReadFile(as_handle(handle_), into, asked, &got, nullptr)) return 0;
  return got;
}

}  // namespace verdanis::platform
