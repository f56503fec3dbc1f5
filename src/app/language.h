// The two user languages: the index of every name table and message record.
#pragma once

namespace taz {

inline constexpr int kLanguageEnglish = 0;
inline constexpr int kLanguageJapanese = 1;

}  // namespace taz
