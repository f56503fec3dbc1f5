// The program's texts in both languages: one catalogue, one row per text
// (text_rows.inc), read by key and language by every layer. Unit and
// dimension names stay in the unit table. Constant data: nothing is filled
// at start-up.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "app/language.h"

namespace taz {

enum class TextKey : int {
#define TAZ_TEXT(key, english, japanese) key,
#define TAZ_TEXT_ALIKE(key, text) key,
#include "app/text_rows.inc"
#undef TAZ_TEXT_ALIKE
#undef TAZ_TEXT
};

struct TextRow {
  TextKey key;
  std::string_view english;
  std::string_view japanese;
  bool alike;  // the same text in every language
};

inline constexpr TextRow kTextRows[] = {
#define TAZ_TEXT(key, english, japanese) {TextKey::key, english, japanese, false},
#define TAZ_TEXT_ALIKE(key, text) {TextKey::key, text, text, true},
#include "app/text_rows.inc"
#undef TAZ_TEXT_ALIKE
#undef TAZ_TEXT
};

// The text of `key` in `language`: Japanese for kLanguageJapanese, English
// for any other index.
constexpr std::string_view Text(TextKey key, int language) {
  const TextRow& row = kTextRows[static_cast<std::size_t>(key)];
  return LanguageIndex(language) == kLanguageJapanese ? row.japanese : row.english;
}

// A text the program shows alike in both languages, for a window that shows
// it before or whatever the language is (the splash, the version window's
// notices). It does not compile for a text that is translated.
consteval std::string_view AlikeText(TextKey key) {
  const TextRow& row = kTextRows[static_cast<std::size_t>(key)];
  if (!row.alike) throw "this text differs between the languages: read it with Text(key, language)";
  return row.english;
}

// `pattern` with "%1" ... "%9" replaced by the arguments in that order, in
// one pass: what an argument brings in ("%2" in a file name) stays as it is.
// A placeholder without its argument, and any other "%", stay as written.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The text of `key` in `language` with its placeholders filled in.
inline std::string Text(TextKey key, int language,
                        std::initializer_list<std::string_view> arguments) {
  return FormatText(Text(key, language), arguments);
}

namespace text_checks {

// The placeholders a text holds, one bit each: "%1" 1, "%2" 2, "%3" 4, ...
constexpr unsigned Placeholders(std::string_view text) {
  unsigned found = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
      found |= 1U << (text[i + 1] - '1');
    }
  }
  return found;
}

// Whether a text underlines an access key ("&Swap", "入替(&S)"; "&&" is a
// plain ampersand).
constexpr bool HasAccessKey(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

// Whether a row is sound: both languages present, with the same
// placeholders, an access key in both or in neither, and a translated row
// (TAZ_TEXT) whose Japanese is not its English word for word: a text shown
// alike in both languages says so (TAZ_TEXT_ALIKE), and any other is a
// translation left out.
constexpr bool IsSoundRow(const TextRow& row) {
  return !row.english.empty() && !row.japanese.empty() &&
         Placeholders(row.english) == Placeholders(row.japanese) &&
         HasAccessKey(row.english) == HasAccessKey(row.japanese) &&
         (row.alike || row.english != row.japanese);
}

// The index of the first row that is not sound; -1 when every row is. The
// compiler shows the index when it fails.
constexpr int FirstUnsoundRow() {
  for (std::size_t i = 0; i < std::size(kTextRows); ++i) {
    if (!IsSoundRow(kTextRows[i])) return static_cast<int>(i);
  }
  return -1;
}

// Fails to compile naming the row: "in instantiation of UnsoundRow<12>" is
// the thirteenth row of text_rows.inc.
template <int row>
struct UnsoundRow {
  static_assert(row == -1,
                "a text lacks a language, a placeholder or an access key in one of them, or "
                "is the same in both without TAZ_TEXT_ALIKE");
};

}  // namespace text_checks

static_assert(sizeof(text_checks::UnsoundRow<text_checks::FirstUnsoundRow()>) > 0);

}  // namespace taz
