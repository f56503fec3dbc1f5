// Arbitrary bytes as the names people type into the companion and the
// window's unit search. Beyond crashes and sanitizer reports it checks what
// users rely on: folding gives a canonical form, every unit offered is one
// of the catalogue, a resolved pair is of one dimension, and what a message
// repeats is readable text that stands for what was typed.
//
// The input is FROM, a tab, then TO (TO empty without a tab); the first byte
// of FROM also picks the language of the messages.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/name_folding.h"
#include "catalogue/unit_lookup.h"
#include "catalogue/unit_search.h"
#include "catalogue/unit_table.h"
#include "cli/cli_messages.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsUnitCode(std::int16_t code) {
  return std::any_of(taz::kUnits.begin(), taz::kUnits.end(),
                     [&](const taz::UnitRow& row) { return row.code == code; });
}

bool AllUnitCodes(std::span<const std::int16_t> codes) {
  return std::all_of(codes.begin(), codes.end(), IsUnitCode);
}

bool Unique(std::vector<std::int16_t> codes) {
  std::sort(codes.begin(), codes.end());
  return std::adjacent_find(codes.begin(), codes.end()) == codes.end();
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length;
    taz::DecodeUtf8At(text, i, length);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Characters that reorder or hide what a terminal shows: bidirectional
// controls, zero-width characters, the line and paragraph separators, tags.
bool MovesText(char32_t c) {
  return c == 0x00AD || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF || (c >= 0xE0000 && c <= 0xE007F);
}

// Valid UTF-8 without control characters other than the line feeds and
// tabs that lay out a message's list of candidates, and none that moves text.
bool IsPrintable(std::string_view text, bool layout) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length;
    const char32_t c = taz::DecodeUtf8At(text, i, length);
    if (length == 0) return false;
    if (c < 0x20 && !(layout && (c == '\n' || c == '\t'))) return false;
    if (c >= 0x7F && c <= 0x9F) return false;
    if (MovesText(c)) return false;
    i += length;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The text a quoted text stands for, with its escapes undone; false when an
// escape is not one Quoted writes.
bool Unquote(std::string_view quoted, std::string& text) {
  text.clear();
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '"') return false;  // a quote inside must be escaped
    if (quoted[i] != '\\') {
      text += quoted[i];
      continue;
    }
    if (++i == quoted.size()) return false;
    const char e = quoted[i];
    if (e == '"' || e == '\\') {
      text += e;
    } else if (e == 't' || e == 'n' || e == 'r') {
      text += e == 't' ? '\t' : e == 'n' ? '\n' : '\r';
    } else if (e == 'x' || e == 'u' || e == 'U') {
      const std::size_t count = e == 'x' ? 2 : e == 'u' ? 4 : 8;
      const std::string_view digits = quoted.substr(i + 1, count);
      if (digits.size() != count) return false;
      char32_t value = 0;
      for (const char d : digits) {
        if (HexDigit(d) < 0) return false;
        value = value * 16 + static_cast<char32_t>(HexDigit(d));
      }
      if (e == 'x') {
        text += static_cast<char>(value);  // a byte: an ASCII control or no UTF-8
      } else {
        AppendUtf8(text, value);  // a C1 control or one that moves text
      }
      i += count;
    } else {
      return false;
    }
  }
  return true;
}

void CheckQuoted(std::string_view input) {
  const std::string quoted = taz::Quoted(input);
  Check(IsPrintable(quoted, false));
  // Two quotes and 64 characters of at most ten bytes each ("\U000e0001"),
  // and "…".
  Check(quoted.size() <= 2 + 64 * 10 + 3);
  Check(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"');
  std::string_view inner = std::string_view(quoted).substr(1, quoted.size() - 2);
  std::string text;
  if (Unquote(inner, text) && text == input) return;
  // Cut: what stands before the "…" is the start of the input.
  constexpr std::string_view kEllipsis = "…";
  Check(inner.ends_with(kEllipsis));
  inner.remove_suffix(kEllipsis.size());
  Check(Unquote(inner, text));
  Check(text.size() < input.size() && input.starts_with(text));
}

void CheckFolding(std::string_view input) {
  const std::string folded = taz::FoldName(input);
  const std::string kept = taz::FoldNameKeepingCase(input);
  Check(std::none_of(folded.begin(), folded.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
  std::string lowered = kept;
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  Check(lowered == folded);
  if (!IsValidUtf8(input)) return;
  Check(IsValidUtf8(folded));
  // Folding a folded name changes nothing, except where one pass cannot see
  // what the next does: a "^" left before a "^2" and a voiced mark that a
  // dropped blank kept from its kana ("カ ﾞ") fold again.
  const bool foldsAgain = folded.find('^') != std::string::npos ||
                          folded.find("\u3099") != std::string::npos ||
                          folded.find("\u309A") != std::string::npos;
  if (!foldsAgain) {
    Check(taz::FoldName(folded) == folded);
    Check(taz::FoldNameKeepingCase(kept) == kept);
  }
}

void CheckUnits(const taz::UnitLookup& lookup, std::string_view text) {
  const taz::UnitMatches matches = lookup.Find(text);
  Check((matches.kind == taz::MatchKind::kNone) == matches.codes.empty());
  Check(AllUnitCodes(matches.codes));
  Check(std::is_sorted(matches.codes.begin(), matches.codes.end()));

  static const std::vector<std::int16_t> all = [] {
    std::vector<std::int16_t> codes;
    for (const taz::UnitRow& row : taz::kUnits) codes.push_back(row.code);
    return codes;
  }();
  const std::vector<std::int16_t> found = taz::SearchUnits(text, all);
  Check(AllUnitCodes(found) && Unique(found));
  const std::vector<std::int16_t> first = taz::SearchUnits(text, all, 3);
  Check(first.size() == std::min<std::size_t>(3, found.size()));
  Check(std::equal(first.begin(), first.end(), found.begin()));
  // Only the candidates given, in their order of preference.
  const std::int16_t some[] = {3004, 100, 100, 1015, 1, -5};
  const std::vector<std::int16_t> among = taz::SearchUnits(text, some);
  Check(Unique(among));
  for (const std::int16_t code : among) Check(IsUnitCode(code));

  const std::vector<std::int16_t> suggested = lookup.Suggestions(text, 10);
  Check(suggested.size() <= 10 && AllUnitCodes(suggested) && Unique(suggested));
}

void CheckPair(const taz::UnitLookup& lookup, std::string_view from, std::string_view to,
               int language) {
  const taz::PairResolution pair = lookup.ResolvePair(from, to);
  Check(AllUnitCodes(pair.candidates) && Unique(pair.candidates));
  const std::string_view texts[2] = {from, to};
  switch (pair.problem) {
    case taz::PairProblem::kNone: {
      Check(pair.candidates.empty());
      Check(IsUnitCode(pair.source) && IsUnitCode(pair.target));
      Check(taz::DimensionOfCode(pair.source) == taz::DimensionOfCode(pair.target));
      const taz::UnitMatches source = lookup.Find(from), target = lookup.Find(to);
      Check(std::find(source.codes.begin(), source.codes.end(), pair.source) != source.codes.end());
      Check(std::find(target.codes.begin(), target.codes.end(), pair.target) != target.codes.end());
      return;
    }
    case taz::PairProblem::kUnknown:
      Check(pair.side == 0 || pair.side == 1);
      Check(lookup.Find(texts[pair.side]).codes.empty());
      Check(pair.candidates.size() <= 10);
      break;
    case taz::PairProblem::kAmbiguous:
      Check(pair.side == 0 || pair.side == 1);
      Check(pair.candidates.size() >= 2);
      break;
    case taz::PairProblem::kTwoDimensions:
      Check(pair.candidates.size() >= 2);
      break;
  }
  Check(IsPrintable(taz::DescribePairProblem(pair, from, to, language), true));
}

void CheckDimension(const taz::UnitLookup& lookup, std::string_view text, int language) {
  const taz::DimensionResolution found = lookup.FindDimension(text);
  Check(found.index >= -1 && found.index < taz::kDimensionCount);
  for (const int d : found.candidates) Check(d >= 0 && d < taz::kDimensionCount);
  if (found.index < 0) {
    Check(IsPrintable(taz::DescribeUnknownDimension(text, found, language), true));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const taz::UnitLookup lookup;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t tab = input.find('\t');
  const std::string_view from = input.substr(0, tab);
  const std::string_view to =
      tab == std::string_view::npos ? std::string_view() : input.substr(tab + 1);
  const int language = !from.empty() && (from[0] & 1) != 0 ? 1 : 0;

  CheckQuoted(input);
  CheckFolding(input);
  CheckUnits(lookup, from);
  CheckDimension(lookup, from, language);
  CheckPair(lookup, from, to, language);
  return 0;
}
