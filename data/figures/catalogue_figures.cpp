// Fills in the catalogue's figures in a document: every @TAZ_CATALOGUE_...@
// name of the template is replaced by what the unit table holds today, so the
// help, the manual pages and the desktop files never state a stale count.
// Any other @NAME@ is left as it is, for configure_file or the installation
// to fill in; a @TAZ_CATALOGUE_...@ name it does not know is an error.
//   catalogue_figures TEMPLATE OUTPUT
//
// The names:
//   TAZ_CATALOGUE_DIMENSIONS         the number of dimensions
//   TAZ_CATALOGUE_UNITS              the number of units (the Japanese list
//                                    holds every one)
//   TAZ_CATALOGUE_DIMENSIONS_AFTER_SPEED  the dimensions after SPEED, which
//                                    ends the ones a text names one by one
//   TAZ_CATALOGUE_HELP_TABLE_EN      the rows of the help's dimension table,
//   TAZ_CATALOGUE_HELP_TABLE_JA      one line each, in each language
//   TAZ_CATALOGUE_LAST_DIMENSION     the last dimension's number
//   TAZ_CATALOGUE_LAST_DIMENSION_EN  its name in each language
//   TAZ_CATALOGUE_LAST_DIMENSION_JA
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/language.h"
#include "catalogue/name_tables.h"
#include "catalogue/unit_table.h"

namespace {

constexpr std::string_view kPrefix = "@TAZ_CATALOGUE_";
// How many of a list's first names the help's table shows.
constexpr std::size_t kFirstUnitsShown = 3;

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#x27;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string FirstUnits(int language, int dimension) {
  const auto names =
      taz::UnitNames[static_cast<std::size_t>(language)][static_cast<std::size_t>(dimension)];
  std::string out;
  for (std::size_t i = 0; i < std::min(names.size(), kFirstUnitsShown); ++i) {
    if (i > 0) out += ", ";
    out += Escaped(names[i]);
  }
  return out;
}

std::string Cell(std::string_view text) {
  return "<td>" + std::string(text) + "</td>";
}

std::string NumberCell(int number) {
  return "<td align=\"right\">" + std::to_string(number) + "</td>";
}

// One row per dimension: its number, its name in `language` and in the other
// language, the lengths of its lists (`language`'s first) and the first
// names of `language`'s list.
std::string HelpTable(int language) {
  const int other =
      language == taz::kLanguageJapanese ? taz::kLanguageEnglish : taz::kLanguageJapanese;
  std::string out;
  for (int d = 0; d < taz::kDimensionCount; ++d) {
    const auto index = static_cast<std::size_t>(d);
    if (d > 0) out += "\n";
    out += "<tr>" + NumberCell(d) +
           Cell(Escaped(taz::DimensionNames[static_cast<std::size_t>(language)][index])) +
           Cell(Escaped(taz::DimensionNames[static_cast<std::size_t>(other)][index])) +
           NumberCell(taz::UnitCount(language, d)) + NumberCell(taz::UnitCount(other, d)) +
           Cell(FirstUnits(language, d)) + "</tr>";
  }
  return out;
}

std::ptrdiff_t DimensionsAfter(std::string_view english) {
  const auto row = std::find_if(taz::kDimensions.begin(), taz::kDimensions.end(),
                                [&](const taz::DimensionRow& r) { return r.english == english; });
  if (row == taz::kDimensions.end()) {
    throw std::runtime_error("no dimension is named " + std::string(english));
  }
  return std::distance(row, taz::kDimensions.end()) - 1;
}

std::string LastDimensionName(int language) {
  return Escaped(taz::DimensionNames[static_cast<std::size_t>(language)]
                                    [static_cast<std::size_t>(taz::kDimensionCount - 1)]);
}

const std::map<std::string, std::function<std::string()>, std::less<>>& Figures() {
  static const std::map<std::string, std::function<std::string()>, std::less<>> figures = {
      {"DIMENSIONS", [] { return std::to_string(taz::kDimensionCount); }},
      {"UNITS", [] { return std::to_string(taz::kUnits.size()); }},
      {"DIMENSIONS_AFTER_SPEED", [] { return std::to_string(DimensionsAfter("SPEED")); }},
      {"HELP_TABLE_EN", [] { return HelpTable(taz::kLanguageEnglish); }},
      {"HELP_TABLE_JA", [] { return HelpTable(taz::kLanguageJapanese); }},
      {"LAST_DIMENSION", [] { return std::to_string(taz::kDimensionCount - 1); }},
      {"LAST_DIMENSION_EN", [] { return LastDimensionName(taz::kLanguageEnglish); }},
      {"LAST_DIMENSION_JA", [] { return LastDimensionName(taz::kLanguageJapanese); }},
  };
  return figures;
}

// `text` with every catalogue name filled in; false with `unknown` set when
// it holds a name of that kind this program does not know.
bool Fill(std::string_view text, std::string& out, std::string& unknown) {
  std::size_t at = 0;
  while (true) {
    const std::size_t start = text.find(kPrefix, at);
    if (start == std::string_view::npos) break;
    const std::size_t nameStart = start + kPrefix.size();
    const std::size_t end = text.find('@', nameStart);
    const std::string_view name = end == std::string_view::npos
                                      ? text.substr(nameStart)
                                      : text.substr(nameStart, end - nameStart);
    const auto figure = Figures().find(name);
    if (end == std::string_view::npos || figure == Figures().end()) {
      unknown = std::string(kPrefix.substr(1)) + std::string(name);
      return false;
    }
    out.append(text.substr(at, start - at));
    out += figure->second();
    at = end + 1;
  }
  out.append(text.substr(at));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: catalogue_figures TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::string filled;
  std::string unknown;
  try {
    if (!Fill(text, filled, unknown)) {
      std::cerr << argv[1] << ": no catalogue figure is named " << unknown << "\n";
      return 1;
    }
  } catch (const std::runtime_error& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << filled;
  out.flush();
  if (!out) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
