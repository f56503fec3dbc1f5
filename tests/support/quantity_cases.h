// The table of quantities typed as people write them
// (tests/data/quantity_cases.tsv), one set of cases that the reader, the
// main window and tazmerin-convert are each run through, in both modes.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace taz::testing {

struct QuantityCase {
  std::string value;
  int dimension = 0;
  std::int16_t source = 0, target = 0;
  std::string sevenDigits, precise;  // "error 6", or "refused: " and the English reason

  const std::string& Expected(bool inPreciseMode) const {
    return inPreciseMode ? precise : sevenDigits;
  }
};

inline constexpr std::string_view kRefused = "refused: ";
inline constexpr std::string_view kQuantityOverflow = "error 6";

inline std::vector<QuantityCase> ReadQuantityCases() {
  std::ifstream file(TAZ_TEST_DATA_DIR "/quantity_cases.tsv");
  std::vector<QuantityCase> cases;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    QuantityCase c;
    std::string dimension, source, target;
    std::getline(fields, c.value, '\t');
    std::getline(fields, dimension, '\t');
    std::getline(fields, source, '\t');
    std::getline(fields, target, '\t');
    std::getline(fields, c.sevenDigits, '\t');
    std::getline(fields, c.precise);
    c.dimension = std::stoi(dimension);
    c.source = static_cast<std::int16_t>(std::stoi(source));
    c.target = static_cast<std::int16_t>(std::stoi(target));
    cases.push_back(c);
  }
  return cases;
}

}  // namespace taz::testing
