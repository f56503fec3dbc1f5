// The two user languages: the index of every name table and message record.
#pragma once

namespace taz {

inline constexpr int kLanguageEnglish = 0;
inline constexpr int kLanguageJapanese = 1;

// The half of a two-language table that `language` reads: Japanese stays
// Japanese, anything else is English (the index may briefly be 2 while the
// language panel switches).
inline constexpr int LanguageIndex(int language) {
  return language == kLanguageJapanese ? kLanguageJapanese : kLanguageEnglish;
}

}  // namespace taz
