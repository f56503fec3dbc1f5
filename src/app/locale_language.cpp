/*
 * Picks the start-up language from the locale variables, in their order of precedence.
 */
#include "app/locale_language.h"

#include <cstdlib>
#include <string_view>

#include "app/language.h"

namespace taz {

std::int16_t LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* variable : {lcAll, lcMessages, lang}) {
    // Unset and empty variables are passed over; the first other one decides alone, so LC_ALL
    // "en_US" beats LANG "ja_JP" and gives English.
    if (variable == nullptr || *variable == '\0') continue;
    const std::string_view name(variable);
    if (name == "C" || name.starts_with("C.") || name == "POSIX") return kLanguageJapanese;
    return name.starts_with("ja") ? kLanguageJapanese : kLanguageEnglish;
  }
  return kLanguageJapanese;
}

std::int16_t LocaleLanguage() {
  return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace taz
