// Folding of unit and dimension names for lookups that ignore case and
// character width, so that what a user types matches the listed name.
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
// case. Bytes that are not valid UTF-8 are kept as they stand, so folding
// never fails.
std::string FoldName(std::string_view text);

}  // namespace taz
