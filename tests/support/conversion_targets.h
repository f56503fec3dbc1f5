// The table of conversion targets (tests/data/conversion_targets.tsv), one
// set of cases that the engine, the main window and tazmerin-convert are
// each run through, in both modes.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace taz::testing {

struct TargetCase {
  std::string value;
  std::int16_t source = 0, target = 0;
  std::string sevenDigits, precise;  // "error 6": the overflow report
  std::string what;

  const std::string& Expected(bool inPreciseMode) const {
    return inPreciseMode ? precise : sevenDigits;
  }
};

inline constexpr const char* kOverflowAnswer = "error 6";

inline std::vector<TargetCase> ReadConversionTargets() {
  std::ifstream file(TAZ_TEST_DATA_DIR "/conversion_targets.tsv");
  std::vector<TargetCase> cases;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    TargetCase c;
    std::string source, target;
    std::getline(fields, c.value, '\t');
    std::getline(fields, source, '\t');
    std::getline(fields, target, '\t');
    std::getline(fields, c.sevenDigits, '\t');
    std::getline(fields, c.precise, '\t');
    std::getline(fields, c.what);
    c.source = static_cast<std::int16_t>(std::stoi(source));
    c.target = static_cast<std::int16_t>(std::stoi(target));
    cases.push_back(c);
  }
  return cases;
}

}  // namespace taz::testing
