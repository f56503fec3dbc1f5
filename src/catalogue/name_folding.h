// Folding of unit and dimension names for lookups that ignore case, kana
// and character width, so that what a user types matches the listed name.
// Used by the companion's unit lookup and the window's unit search.
#pragma once

#include <string>
#include <string_view>

namespace taz {

// The UTF-8 text with full-width ASCII ("ＢＴＵ") and the full-width space
// turned into ASCII, half-width katakana ("ﾒｰﾄﾙ", "ｶﾞﾛﾝ", "･") turned into
// full-width katakana with their voiced marks composed ("メートル", "ガロン",
// "・"), a full-width kana followed by a combining voiced mark composed too,
// the micro sign (U+00B5) and the ohm sign (U+2126) turned into the Greek
// letters the names are written with ("μ", "Ω"), and ASCII letters in lower
// case. Hiragana become katakana ("つぼ" and "ツボ" fold alike), "²" and
// "³" become "2" and "3", a "^" before a digit is dropped ("m^2", "m²" and
// "m2" fold alike), and a text that holds kana or kanji loses its blanks
// ("ｷﾛ ｸﾞﾗﾑ" folds as "キログラム"). Bytes that are not valid UTF-8 are kept as
// they stand, so folding never fails.
std::string FoldName(std::string_view text);

// FoldName with ASCII letters left in their case: for symbols whose case
// matters ("T" is not "t"), still found in any width ("Ｔ").
std::string FoldNameKeepingCase(std::string_view text);

// Which letters of a symbol keep their case: for each byte of `kept` (a
// symbol folded by FoldNameKeepingCase), '^' where the byte belongs to a
// letter whose other case means something else, '.' elsewhere. Those are a
// prefix m/M (milli, mega) or p/P (pico, peta) before a unit symbol ("mW",
// "MΩ", "pg") and the unit symbols t/T (tonne, tesla) and g/G (gram, gauss
// or gravity) and b/B (bit, byte), alone or after a prefix ("kt", "mg",
// "Mb", the "b" of "Mbit" and "kbps"). "ft", "ct" and "pt"
// are the foot, the carat and the pint, not prefixed tonnes; the metre's
// "m" alone keeps its case too ("M" is mega, or the molar). A letter is
// an ASCII letter, μ or Ω; a symbol's letters run between other characters
// ("mol/l" is "mol" and "l").
std::string CaseSignificantLetters(std::string_view kept);

// Whether `typed` (folded keeping its case) stands for the bytes of `kept`
// from `at` on: equal but for the case of ASCII letters, and in the same
// case where `significant` (from CaseSignificantLetters, or empty for a word)
// marks the name's letter. `kept` must hold `typed` from `at` in lower case.
bool CaseAgrees(std::string_view typed, std::string_view kept, std::string_view significant,
                std::size_t at);

// The code point of the UTF-8 sequence at text[i] and its `length` in bytes;
// `length` 0 for a byte that does not start a valid sequence (overlong
// forms, surrogates, past U+10FFFF, cut off). `i` must be inside the text.
char32_t DecodeUtf8At(std::string_view text, std::size_t i, std::size_t& length);

}  // namespace taz
