// Writes the bash completion of tazmerin-convert: the template given first,
// with the line "@TAZ_COMPLETION_WORDS@" replaced by the catalogue's
// dimension names, unit names (both languages, each once) and unit codes as
// bash arrays, into the file given second.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_table.h"

namespace {

// A word in single quotes, for bash.
std::string Quoted(std::string_view word) {
  std::string out = "'";
  for (const char c : word) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  out += '\'';
  return out;
}

void AddOnce(std::vector<std::string>& words, std::string_view word) {
  if (word.empty() || std::find(words.begin(), words.end(), word) != words.end()) return;
  words.emplace_back(word);
}

std::string Array(std::string_view name, const std::vector<std::string>& words) {
  std::string out = std::string(name) + "=(\n";
  for (const std::string& word : words) out += "  " + Quoted(word) + "\n";
  out += ")\n";
  return out;
}

std::string Words() {
  std::vector<std::string> dimensions;
  for (int d = 0; d < taz::kDimensionCount; ++d) dimensions.push_back(std::to_string(d));
  for (const taz::DimensionRow& row : taz::kDimensions) AddOnce(dimensions, row.english);
  for (const taz::DimensionRow& row : taz::kDimensions) AddOnce(dimensions, row.japanese);
  std::vector<std::string> names;
  std::vector<std::string> codes;
  for (const taz::UnitRow& row : taz::kUnits) {
    if (row.english != nullptr) AddOnce(names, row.english);
  }
  for (const taz::UnitRow& row : taz::kUnits) {
    AddOnce(names, row.japanese);
    codes.push_back(std::to_string(row.code));
  }
  return Array("_tazmerin_convert_dimensions", dimensions) +
         Array("_tazmerin_convert_units", names) + Array("_tazmerin_convert_codes", codes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: completion_words TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  for (std::string line; std::getline(in, line);) {
    text << (line == "@TAZ_COMPLETION_WORDS@" ? Words() : line + "\n");
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << text.str();
  out.flush();
  if (!out) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
