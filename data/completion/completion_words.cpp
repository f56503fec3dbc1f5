// Writes a completion of tazmerin-convert for bash, zsh or fish: the
// template, with the line "@TAZ_COMPLETION_WORDS@" replaced by the
// catalogue's dimension names, the unit names people may type (the listed
// names in both languages and the aliases, each once) and the unit codes, as
// arrays of that shell.
//   completion_words bash|zsh|fish TEMPLATE OUTPUT
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/unit_aliases.h"
#include "catalogue/unit_table.h"

namespace {

enum class Shell { kBash, kZsh, kFish };

// A word in single quotes: bash and zsh end the quotes around a quote,
// fish escapes it (and a backslash) inside them.
std::string Quoted(Shell shell, std::string_view word) {
  std::string out = "'";
  for (const char c : word) {
    if (c == '\'' && shell != Shell::kFish) {
      out += "'\\''";
    } else if ((c == '\'' || c == '\\') && shell == Shell::kFish) {
      out += '\\';
      out += c;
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

std::string Array(Shell shell, std::string_view name, const std::vector<std::string>& words) {
  if (shell == Shell::kFish) {
    std::string out = "set -g " + std::string(name);
    for (const std::string& word : words) out += " \\\n  " + Quoted(shell, word);
    return out + "\n";
  }
  std::string out = (shell == Shell::kZsh ? "local -a " : "") + std::string(name) + "=(\n";
  for (const std::string& word : words) out += "  " + Quoted(shell, word) + "\n";
  out += ")\n";
  return out;
}

std::string Words(Shell shell) {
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
  for (const taz::UnitAlias& alias : taz::kUnitAliases) AddOnce(names, alias.text);
  return Array(shell, "_tazmerin_convert_dimensions", dimensions) +
         Array(shell, "_tazmerin_convert_units", names) +
         Array(shell, "_tazmerin_convert_codes", codes);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view shellName = argc == 4 ? argv[1] : "";
  Shell shell = Shell::kBash;
  if (shellName == "zsh") {
    shell = Shell::kZsh;
  } else if (shellName == "fish") {
    shell = Shell::kFish;
  } else if (shellName != "bash") {
    std::cerr << "usage: completion_words bash|zsh|fish TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[2]);
  if (!in) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 1;
  }
  std::ostringstream text;
  for (std::string line; std::getline(in, line);) {
    text << (line.find_first_not_of(' ') != std::string::npos &&
                     line.substr(line.find_first_not_of(' ')) == "@TAZ_COMPLETION_WORDS@"
                 ? Words(shell)
                 : line + "\n");
  }
  std::ofstream out(argv[3], std::ios::binary);
  out << text.str();
  out.flush();
  if (!out) {
    std::cerr << "cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
