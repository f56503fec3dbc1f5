// The settings in force while the program runs. Start-up owns the one record
// of a run and hands it to the windows and the settings store; nothing else
// keeps a copy.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "app/language.h"
#include "app/locale_language.h"

namespace taz {

struct SettingsRecord {
  // 0 English, 1 Japanese; the user's locale decides where the settings
  // file does not (LocaleLanguage).
  std::int16_t Language = LocaleLanguage();
  std::int16_t Dimension = 0;
  float FormColor = -1;  // read from the file, used nowhere else
  // Convert while the user types; kept as LIVE_CONVERSION only once the user
  // has turned it on.
  bool LiveConversion = false;
  // Convert in double precision from the exact definitions and show up to
  // 15 digits; kept as PRECISE only once the user has turned it on.
  bool Precise = false;
  // Keep a history of the conversions the user makes (Tazmerin.history);
  // kept as HISTORY only once the user has turned it off.
  bool History = true;
  // The unit pair last used in each dimension, by dimension index: the
  // codes of the first and the second unit list. A dimension without one
  // shows its first units. Kept as UNITS_n once the user has changed it.
  std::map<int, std::array<std::int16_t, 2>> UnitPairs;
};

// The language whose texts `settings` shows (see LanguageIndex).
inline int LanguageOf(const SettingsRecord& settings) {
  return LanguageIndex(settings.Language);
}

}  // namespace taz
