#include "app/locale_language.h"

#include <cstdlib>
#include <string_view>

namespace taz {

std::int16_t LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  constexpr std::int16_t kEnglish = 0;
  constexpr std::int16_t kJapanese = 1;
  for (const char* variable : {lcAll, lcMessages, lang}) {
    if (variable == nullptr || *variable == '\0') continue;
    const std::string_view name(variable);
    if (name == "C" || name.starts_with("C.") || name == "POSIX") return kJapanese;
    return name.starts_with("ja") ? kJapanese : kEnglish;
  }
  return kJapanese;
}

std::int16_t LocaleLanguage() {
  return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace taz
