/*
 * Asks Windows for the program's wide path and returns the part before the last separator as
 * UTF-8.
 */
#include <windows.h>

#include <string>

#include "platform/system/executable_path.hpp"
#include "platform/system/wide_text.hpp"

namespace verdanis::platform {

std::string executable_directory() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  // A length that fills the buffer means the path was cut short.
  if (length == 0 || length >= path.size()) return ".";
  path.resize(length);
  const size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return ".";
  return utf8_from_wide(path.substr(0, separator));
}

}  // namespace verdanis::platform
