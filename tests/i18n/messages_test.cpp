// The choice of the messages' language from the locale variables.
#include "i18n/messages.hpp"

#include <gtest/gtest.h>

namespace {

using verdanis::i18n::choose_language;
using verdanis::i18n::Language;
using verdanis::i18n::LocaleVariables;

// The first non-empty of LC_ALL, LC_MESSAGES and LANG gives the locale. LANGUAGE, a
// colon-separated list in order of preference, goes before it, except when that locale is plain C
// or POSIX.
TEST(MessagesLanguage, FrenchWhenTheLocaleOrLanguageAsksForIt) {
  constexpr Language fr = Language::French, en = Language::English;
  struct Case {
    LocaleVariables variables;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    Language expected;
  };
  // In "de:fr_FR:en" the entry de is passed over and fr_FR wins before en is reached; with "de"
  // alone the choice falls back to LANG. C.UTF-8 leaves LANGUAGE in force, and so does having no
  // locale variable set.
  const Case cases[] = {
      {{"", "", "", ""}, en},
      {{"", "", "", "fr_FR.UTF-8"}, fr},
      {{"", "", "", "fr"}, fr},
      {{"", "", "", "fr_BE@euro"}, fr},
      {{"", "", "", "de_DE.UTF-8"}, en},
      {{"", "", "", "fry_NL.UTF-8"}, en},  // Frisian, not French
      {{"", "", "fr_CA.UTF-8", "en_US.UTF-8"}, fr},
      {{"", "en_GB.UTF-8", "fr_CA.UTF-8", "fr_FR.UTF-8"}, en},
      {{"", "fr_FR.UTF-8", "", "en_US.UTF-8"}, fr},
      {{"fr", "", "", "C.UTF-8"}, fr},
      {{"fr", "", "", ""}, fr},
      {{"de:fr_FR:en", "", "", "C.UTF-8"}, fr},
      {{"en:fr", "", "", "fr_FR.UTF-8"}, en},
      {{"de", "", "", "fr_FR.UTF-8"}, fr},
      {{"fr", "C", "", "fr_FR.UTF-8"}, en},  // LC_ALL=C asks for untranslated output
      {{"fr", "", "", "POSIX"}, en},
  };
  for (const Case& c : cases) {
    const LocaleVariables& v = c.variables;
    EXPECT_EQ(choose_language(v), c.expected)
        << "LANGUAGE=" << v.language << " LC_ALL=" << v.lc_all << " LC_MESSAGES=" << v.lc_messages
        << " LANG=" << v.lang;
  }
}

TEST(MessagesFormatted, PrintsIntoAStringOfAnyLength) {
  EXPECT_EQ(verdanis::formatted("%s is %d x %d", "PLAN1.DES", 201, 200), "PLAN1.DES is 201 x 200");
  // All 5000 characters must come back, so a result cut to a smaller fixed buffer fails here.
  EXPECT_EQ(verdanis::formatted("%s", std::string(5000, 'a').c_str()).size(), 5000u);
}

}  // namespace
