#include "i18n/messages.hpp"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/system/environment.hpp"
#include "platform/system/executable_path.hpp"
#include "platform/system/user_language.hpp"
#include "platform/system/utf8_path.hpp"

namespace verdanis::i18n {

namespace {

// Unset and empty come out the same. The value is copied because use_messages later changes the
// environment.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// "fr", "fr_FR", "fr_CA.UTF-8", "fr_BE@euro" and the like.
bool names_language(std::string_view name, std::string_view language) {
  if (!name.starts_with(language)) return false;
  // The prefix alone is not enough: "fro" leaves "o" and is refused as "fr".
  const std::string_view rest = name.substr(language.size());
  return rest.empty() || rest[0] == '_' || rest[0] == '.' || rest[0] == '@';
}

bool is_plain_c(std::string_view name) {
  return name == "C" || name == "POSIX";
}

bool has_catalogue(const std::string& directory) {
  const std::string file = directory + "/fr/LC_MESSAGES/" + kTextDomain + ".mo";
  std::error_code error;
  return std::filesystem::is_regular_file(platform::path_from_utf8(file), error);
}

}  // namespace

LocaleVariables locale_variables_from_environment() {
  LocaleVariables v{variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"),
                    variable("LANG")};
  // Where none is set, as usual on Windows, the language of the system's own screens decides.
  if (v.language.empty() && v.lc_all.empty() && v.lc_messages.empty() && v.lang.empty())
    v.lang = platform::user_interface_language();
  return v;
}

Language choose_language(const LocaleVariables& v) {
  const std::string& locale = !v.lc_all.empty()        ? v.lc_all
                              : !v.lc_messages.empty() ? v.lc_messages
                                                       : v.lang;
  // Tested before LANGUAGE, so LANG=C gives English even with LANGUAGE=fr.
  if (is_plain_c(locale)) return Language::English;
  std::string_view list = v.language;
  while (!list.empty()) {
    const size_t colon = list.find(':');
    // Without a colon, substr takes the whole rest. With "de:fr:en", "de" matches nothing and is
    // passed over, then "fr" decides.
    const std::string_view entry = list.substr(0, colon);
    if (names_language(entry, "fr")) return Language::French;
    if (names_language(entry, "en") || is_plain_c(entry)) return Language::English;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return names_language(locale, "fr") ? Language::French : Language::English;
}

std::string catalogue_directory() {
  const std::string here = platform::executable_directory();
  for (const std::string& directory : {here + "/locale", here + "/" VERDANIS_BIN_TO_LOCALEDIR}) {
    if (has_catalogue(directory)) return directory;
  }
  return VERDANIS_LOCALEDIR;
}

Language use_messages() {
  const Language language = choose_language(locale_variables_from_environment());
  // The catalogue is chosen through LANGUAGE, which gettext heeds under any locale but C. The
  // C.UTF-8 locale is built into the C library, so it stands in when the user's locale is not
  // generated on this machine. Only the messages' category is set: numbers keep their C form.
  const char* locale = ::setlocale(LC_MESSAGES, "");
  if (locale == nullptr || is_plain_c(locale)) ::setlocale(LC_MESSAGES, "C.UTF-8");
  platform::set_environment_variable("LANGUAGE", language == Language::French ? "fr" : "en");
  ::bindtextdomain(kTextDomain, catalogue_directory().c_str());
  ::bind_textdomain_codeset(kTextDomain, "UTF-8");
  ::textdomain(kTextDomain);
  return language;
}

}  // namespace verdanis::i18n

namespace verdanis {

const char* tr(const char* english) {
  return ::gettext(english);
}

const char* trn(const char* one, const char* many, unsigned long n) {
  return ::ngettext(one, many, n);
}

}  // namespace verdanis
