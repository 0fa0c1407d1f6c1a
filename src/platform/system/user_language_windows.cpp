/*
 * Turns the user's Windows display language into a locale name, going from language identifier to
 * UTF-16 name to UTF-8 text.
 */
#include <windows.h>

#include <algorithm>

#include "platform/system/user_language.hpp"
#include "platform/system/wide_text.hpp"

namespace verdanis::platform {

std::string user_interface_language() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID language = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  // Zero means the lookup failed, and the caller gets an empty name.
  if (LCIDToLocaleName(language, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
  std::string locale = utf8_from_wide(name);  // "fr-FR": gettext's form is "fr_FR"
  std::replace(locale.begin(), locale.end(), '-', '_');
  return locale;
}

}  // namespace verdanis::platform
