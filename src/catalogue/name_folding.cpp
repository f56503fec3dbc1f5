#include "catalogue/name_folding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace taz {
namespace {

// Full-width forms of U+FF61..U+FF9F (half-width katakana and punctuation).
// The two voiced marks map to the combining marks, which the composition
// below joins to the kana before them.
constexpr std::array<char16_t, 0x3F> kHalfWidthKana{
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x3099, 0x309A,
};

constexpr char32_t kCombiningVoiced = 0x3099;      // dakuten
constexpr char32_t kCombiningSemiVoiced = 0x309A;  // handakuten

// The katakana with `mark` joined, or 0 when the pair has no composed form.
char32_t Compose(char32_t kana, char32_t mark) {
  const bool hRow = kana == 0x30CF || kana == 0x30D2 || kana == 0x30D5 || kana == 0x30D8 ||
                    kana == 0x30DB;  // ハヒフヘホ
  if (mark == kCombiningSemiVoiced) return hRow ? kana + 2 : 0;
  if (mark != kCombiningVoiced) return 0;
  if (hRow) return kana + 1;
  // カ..チ step by two, ツテト after the small ッ; each voiced form follows.
  if (kana >= 0x30AB && kana <= 0x30C1 && (kana - 0x30AB) % 2 == 0) return kana + 1;
  if (kana == 0x30C4 || kana == 0x30C6 || kana == 0x30C8) return kana + 1;
  if (kana == 0x30A6) return 0x30F4;                      // ヴ
  if (kana >= 0x30EF && kana <= 0x30F2) return kana + 8;  // ヷヸヹヺ
  return 0;
}

char32_t FoldCodePoint(char32_t c, bool keepCase) {
  if (c >= 'A' && c <= 'Z') return keepCase ? c : c + ('a' - 'A');
  if (c >= 0xFF01 && c <= 0xFF5E) return FoldCodePoint(c - 0xFEE0, keepCase);  // full-width ASCII
  if (c == 0x3000) return ' ';
  if (c >= 0x3041 && c <= 0x3096) return c + 0x60;  // hiragana: the katakana of the names
  if (c == 0x309D || c == 0x309E) return c + 0x60;  // ゝゞ
  if (c == 0x00BA) return 0x00B0;  // the ordinal indicator, often typed for the degree sign
  if (c == 0x014C || c == 0x016A) return c + 1;  // Ō Ū of Hepburn romaji: no symbol has them
  if (c == 0x00B2) return '2';
  if (c == 0x00B3) return '3';
  if (c == 0x00B5) return 0x03BC;  // micro sign: Greek small mu
  if (c == 0x2126) return 0x03A9;  // ohm sign: Greek capital omega
  if (c >= 0xFF61 && c <= 0xFF9F) return kHalfWidthKana[c - 0xFF61];
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Kana (of either kind, folded by now) and kanji mark a Japanese name.
bool IsJapaneseLetter(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}

// The marks of exponents and the blanks between Japanese words, which people
// type or leave out at will.
std::string DropOptionalMarks(std::string&& text, bool japanese) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') continue;
    if (c == ' ' && japanese) continue;
    out += c;
  }
  return out;
}

std::string Fold(std::string_view text, bool keepCase) {
  std::string out;
  out.reserve(text.size());
  // The last code point is held back until we know whether a voiced mark
  // follows it.
  char32_t pending = 0;
  bool hasPending = false;
  bool japanese = false;
  const auto flush = [&] {
    if (hasPending) AppendUtf8(out, pending);
    hasPending = false;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t length;
    const char32_t decoded = DecodeUtf8At(text, i, length);
    if (length == 0) {
      flush();
      out += text[i++];
      continue;
    }
    i += length;
    const char32_t c = FoldCodePoint(decoded, keepCase);
    japanese = japanese || IsJapaneseLetter(c);
    if (hasPending && (c == kCombiningVoiced || c == kCombiningSemiVoiced)) {
      if (const char32_t composed = Compose(pending, c)) {
        pending = composed;
        continue;
      }
    }
    flush();
    pending = c;
    hasPending = true;
  }
  flush();
  return DropOptionalMarks(std::move(out), japanese);
}

// "K" is the kilo as often typed ("KB").
constexpr std::string_view kPrefixLetters = "yzafpnumcdhkKMGTPEZY";

// Symbols that follow a prefix in the names people type; a letter run made
// of a prefix and one of these is read as prefixed ("mW", "kgf" is not).
constexpr std::array<std::string_view, 33> kPrefixedSymbols{
    "m",      "g",  "t",  "s",  "l",  "L",  "W",   "J",   "N",   "A",  "V",
    "\u03A9", "H",  "C",  "T",  "Wb", "Pa", "bar", "cal", "Cal", "eV", "mHg",
    "mol",    "Hz", "Bq", "Sv", "K",  "b",  "B",   "bit", "bps", "F",  "sec",
};

// Unit symbols whose other case is another unit (b the bit, B the byte).
constexpr std::array<std::string_view, 6> kCaseDistinctSymbols{"t", "T", "g", "G", "b", "B"};

// Symbols of bits, whose "b" would be a byte as "B".
constexpr std::array<std::string_view, 2> kBitSymbols{"bit", "bps"};

// Letter runs that look prefixed but are units of their own.
constexpr std::array<std::string_view, 3> kUnprefixedSymbols{"ft", "ct", "pt"};

template <std::size_t N>
bool IsOneOf(std::string_view text, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

bool IsSymbolLetter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0x03BC || c == 0x03A9;
}

// Marks the letters of one run, `run` being kept[begin, end).
void MarkRun(std::string_view run, std::string& marks, std::size_t begin) {
  const auto markAll = [&](std::size_t from) {
    std::fill(marks.begin() + static_cast<std::ptrdiff_t>(begin + from),
              marks.begin() + static_cast<std::ptrdiff_t>(begin + run.size()), '^');
  };
  if (IsOneOf(run, kCaseDistinctSymbols)) return markAll(0);
  if (IsOneOf(run, kUnprefixedSymbols)) return;
  if (IsOneOf(run, kBitSymbols)) {
    marks[begin] = '^';
    return;
  }
  std::size_t prefixLength = 0;
  if (run.size() > 1 && kPrefixLetters.find(run[0]) != std::string_view::npos) {
    prefixLength = 1;
  } else if (run.size() > 2 && run.substr(0, 2) == "\u03BC") {
    prefixLength = 2;  // μ
  }
  if (prefixLength == 0) return;
  const std::string_view symbol = run.substr(prefixLength);
  if (!IsOneOf(symbol, kPrefixedSymbols)) return;
  const char prefix = run[0];
  if (prefix == 'm' || prefix == 'M' || prefix == 'p' || prefix == 'P') marks[begin] = '^';
  if (IsOneOf(symbol, kCaseDistinctSymbols)) markAll(prefixLength);
  if (IsOneOf(symbol, kBitSymbols)) marks[begin + prefixLength] = '^';
}

}  // namespace

std::string CaseSignificantLetters(std::string_view kept) {
  // "M" alone is the mega prefix, the molar, the nautical mile: never the
  // metre.
  if (kept == "m") return "^";
  std::string marks(kept.size(), '.');
  std::size_t runBegin = 0;
  bool inRun = false;
  std::size_t i = 0;
  while (i <= kept.size()) {
    std::size_t length = 1;
    const bool letter =
        i < kept.size() && IsSymbolLetter(DecodeUtf8At(kept, i, length)) && length > 0;
    if (letter && !inRun) {
      runBegin = i;
      inRun = true;
    } else if (!letter && inRun) {
      MarkRun(kept.substr(runBegin, i - runBegin), marks, runBegin);
      inRun = false;
    }
    i += std::max<std::size_t>(length, 1);
  }
  return marks;
}

bool CaseAgrees(std::string_view typed, std::string_view kept, std::string_view significant,
                std::size_t at) {
  if (significant.empty()) return true;
  for (std::size_t j = 0; j < typed.size(); ++j) {
    if (typed[j] != kept[at + j] && significant[at + j] == '^') return false;
  }
  return true;
}

std::string FoldName(std::string_view text) {
  return Fold(text, false);
}

std::string FoldNameKeepingCase(std::string_view text) {
  return Fold(text, true);
}

char32_t DecodeUtf8At(std::string_view text, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  length = 0;
  std::size_t need;
  char32_t c;
  if (lead < 0x80) {
    length = 1;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    need = 2, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 3, c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 4, c = lead & 0x07;
  } else {
    return 0;
  }
  if (i + need > text.size()) return 0;
  for (std::size_t k = 1; k < need; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if ((need == 3 && c < 0x800) || (need == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF)) {
    return 0;
  }
  length = need;
  return c;
}

}  // namespace taz
