// The language a first start opens in, from the user's locale.
#pragma once

#include <cstdint>

namespace taz {

// The first of `lcAll`, `lcMessages` and `lang` that is given and not empty
// names the locale: one starting with "ja" is Japanese (1), any other named
// locale English (0); none at all, "C", "C.<codeset>" or "POSIX" keeps
// Japanese, the program's own default. Null pointers count as not given.
std::int16_t LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The same for this process: LC_ALL, LC_MESSAGES and LANG of its environment.
std::int16_t LocaleLanguage();

}  // namespace taz
