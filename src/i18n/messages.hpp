// The language of the programs' own messages (help, errors, reports on the terminal), chosen by
// the locale: French when the locale asks for French, English otherwise. The English text is in
// the code, marked with tr(); the French is in po/fr.po, compiled to a catalogue of the
// "verdanis" text domain. The screens never use these: they speak French whatever the locale.
#pragma once

#include <cstdio>
#include <string>

// The printf dialect formats are checked against: MinGW's C99 one on Windows (the program
// builds with __USE_MINGW_ANSI_STDIO), the C library's elsewhere.
#ifdef __MINGW_PRINTF_FORMAT
#define VERDANIS_PRINTF_FORMAT __MINGW_PRINTF_FORMAT
#else
#define VERDANIS_PRINTF_FORMAT printf
#endif

namespace verdanis::i18n {

inline constexpr const char* kTextDomain = "verdanis";

enum class Language { English, French };

// The variables that choose the language, as the environment holds them (empty when unset).
// When none is set, LANG stands for the system's own language where it has one (Windows).
struct LocaleVariables {
  std::string language;  // LANGUAGE: languages by preference, separated by ':'
  std::string lc_all;
  std::string lc_messages;
  std::string lang;
};
LocaleVariables locale_variables_from_environment();

// LC_ALL, else LC_MESSAGES, else LANG names the locale; a locale of exactly C or POSIX means
// English (the usual way to ask a program for untranslated output). Otherwise the first entry
// of LANGUAGE that is French or English decides, and failing that the locale's language.
Language choose_language(const LocaleVariables& variables);

// The folder of the catalogues: <folder of the program>/locale when the program runs from its
// build tree, else the installed one.
std::string catalogue_directory();

// Chooses the language from the environment and makes tr() answer in it. Call it first in
// main, before any thread starts. French works even where no French locale is generated.
Language use_messages();

}  // namespace verdanis::i18n

namespace verdanis {

// `english` in the language chosen by use_messages(); itself before that, and in English.
// (gettext stays out of this header: on Windows its libintl.h redefines printf and friends.)
[[gnu::format_arg(1)]] const char* tr(const char* english);
// The singular or plural form for `n`.
[[gnu::format_arg(1)]] [[gnu::format_arg(2)]] const char* trn(const char* one, const char* many,
                                                              unsigned long n);

// printf into a string, for a translated format: formatted(tr("%s is %d wide"), name, width).
[[gnu::format(VERDANIS_PRINTF_FORMAT, 1, 2)]] std::string formatted(const char* format, ...);

}  // namespace verdanis
