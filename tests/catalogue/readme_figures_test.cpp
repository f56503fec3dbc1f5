// The README states the catalogue's size in words ("30 dimensions, 296
// units"); every such figure must be what the tables hold today. A failure
// means the README's text needs the new figure.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/unit_aliases.h"
#include "catalogue/unit_table.h"

namespace taz {
namespace {

struct Figure {
  std::size_t count;
  std::string noun;  // "dimensions", "units" or "aliases"
  bool operator==(const Figure&) const = default;
};

// Every "<number> dimensions", "<number> units" and "<number> aliases" (or
// "unit aliases") in `text`, also when a line break or a thousands comma
// falls inside.
std::vector<Figure> FiguresIn(const std::string& text) {
  static const std::regex kFigure(R"((\d[\d,]*)\s+(dimensions|units|(?:unit\s+)?aliases)\b)");
  std::vector<Figure> figures;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kFigure);
       it != std::sregex_iterator(); ++it) {
    std::string digits = (*it)[1];
    std::erase(digits, ',');
    std::string noun = (*it)[2];
    if (noun != "dimensions" && noun != "units") noun = "aliases";
    figures.push_back({std::stoul(digits), noun});
  }
  return figures;
}

TEST(ReadmeFigures, FoundWhereverTheTextPutsThem) {
  const struct {
    const char* text;
    std::vector<Figure> figures;
  } cases[] = {
      {"converter: 30\ndimensions, 296 units, two", {{30, "dimensions"}, {296, "units"}}},
      {"about 1,204   unit\n  aliases", {{1204, "aliases"}}},
      {"412 aliases.", {{412, "aliases"}}},
      // Neither a count of the catalogue nor a figure.
      {"than GNU units needs; all 4294967296 float bit patterns; 3 unitsx", {}},
      {"the units of 12 dimension", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FiguresIn(c.text), c.figures) << c.text;
}

TEST(ReadmeFigures, MatchTheTables) {
  std::ifstream file(TAZ_README_FILE);
  ASSERT_TRUE(file) << TAZ_README_FILE;
  const std::string readme{std::istreambuf_iterator<char>(file), {}};

  const std::map<std::string, std::size_t> tables = {
      {"dimensions", kDimensions.size()},
      {"units", kUnits.size()},  // every unit is in the Japanese list
      {"aliases", kUnitAliases.size()},
  };
  std::map<std::string, int> stated;
  for (const Figure& figure : FiguresIn(readme)) {
    ++stated[figure.noun];
    EXPECT_EQ(figure.count, tables.at(figure.noun))
        << "README.md states " << figure.count << " " << figure.noun << "; the tables hold "
        << tables.at(figure.noun);
  }
  // The opening gives the catalogue's size; a rewording the scan no longer
  // finds would leave the figures unchecked.
  EXPECT_GT(stated["dimensions"], 0);
  EXPECT_GT(stated["units"], 0);
}

}  // namespace
}  // namespace taz
