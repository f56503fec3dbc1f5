/*
 * Checks how the interface language, 0 for English and 1 for Japanese, is chosen from three locale
 * variables. The first test hands values straight to the choosing function; the second sets the
 * real environment and reads the language a fresh SettingsRecord starts with.
 */
#include "app/locale_language.h"

#include <gtest/gtest.h>

#include "app/settings_record.h"
#include "support/scoped_variable.h"

namespace taz {
namespace {

// LC_ALL outranks LC_MESSAGES, which outranks LANG; null and empty both pass the decision on. C
// and POSIX do count as given: LC_ALL "C" with LANG "en_US.UTF-8" yields 1, because the search
// ends at LC_ALL.
TEST(LocaleLanguage, TheFirstVariableGivenNamesTheLocale) {
  const struct {
    const char* name;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int expected;
  } cases[] = {
      {"none", nullptr, nullptr, nullptr, 1},
      {"all empty", "", "", "", 1},
      {"Japanese", nullptr, nullptr, "ja_JP.UTF-8", 1},
      {"Japanese without a territory", nullptr, nullptr, "ja", 1},
      {"Japanese EUC", nullptr, nullptr, "ja_JP.eucJP", 1},
      {"English", nullptr, nullptr, "en_US.UTF-8", 0},
      {"German", nullptr, nullptr, "de_DE.UTF-8", 0},
      {"C", nullptr, nullptr, "C", 1},
      {"C with a codeset", nullptr, nullptr, "C.UTF-8", 1},
      {"POSIX", nullptr, nullptr, "POSIX", 1},
      {"LC_ALL before LANG", "en_GB.UTF-8", nullptr, "ja_JP.UTF-8", 0},
      {"LC_ALL C before LANG", "C", nullptr, "en_US.UTF-8", 1},
      {"LC_MESSAGES before LANG", nullptr, "ja_JP.UTF-8", "en_US.UTF-8", 1},
      {"LC_ALL before LC_MESSAGES", "fr_FR.UTF-8", "ja_JP.UTF-8", nullptr, 0},
      {"an empty LC_ALL is not given", "", "en_US.UTF-8", "ja_JP.UTF-8", 0},
      {"an empty LC_MESSAGES is not given", nullptr, "", "ja_JP.UTF-8", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected) << c.name;
  }
}

TEST(LocaleLanguage, TheSettingsInForceStartInTheEnvironmentsLanguage) {
  {
    // The two that outrank LANG are held at null, or a value from the environment of the test run
    // would decide instead.
    const testing::ScopedVariable all("LC_ALL", nullptr);
    const testing::ScopedVariable messages("LC_MESSAGES", nullptr);
    const testing::ScopedVariable lang("LANG", "en_US.UTF-8");
    EXPECT_EQ(SettingsRecord{}.Language, 0);
  }
  {
    // LC_ALL alone settles the outcome, so the other two may hold anything.
    const testing::ScopedVariable all("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(SettingsRecord{}.Language, 1);
  }
  {
    const testing::ScopedVariable all("LC_ALL", nullptr);
    const testing::ScopedVariable messages("LC_MESSAGES", nullptr);
    const testing::ScopedVariable lang("LANG", nullptr);
    EXPECT_EQ(SettingsRecord{}.Language, 1);
  }
}

}  // namespace
}  // namespace taz
