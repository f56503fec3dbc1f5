// The documents state the catalogue's size in words ("30 dimensions, 296
// units", "30 の次元と 296 の単位"): the README and the package description
// by hand, the help, the manual pages and the desktop files as the build
// fills them in from the unit table. Every such figure must be what the
// tables hold today; a failure for a hand-written one means its text needs
// the new figure, for a built one that the build no longer fills it in. The
// help's two dimension tables must show every dimension as the table has it.
// The help written by hand follows the tables too: its key tables name every
// settings key, and its lists of a dimension's units are the unit table's.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/language.h"
#include "catalogue/name_tables.h"
#include "catalogue/unit_aliases.h"
#include "catalogue/unit_table.h"
#include "settings/setting_keys.h"

namespace taz {
namespace {

struct Figure {
  std::size_t count;
  std::string noun;  // "dimensions", "units" or "aliases"
  bool operator==(const Figure&) const = default;
};

// Every "<number> dimensions", "<number> units" and "<number> aliases" (or
// "unit aliases") in `text`, also when a line break or a thousands comma
// falls inside, and the Japanese "<number> の次元" and "<number> の単位"
// (but not a range of dimension numbers, "30 から 38 の次元").
std::vector<Figure> FiguresIn(const std::string& text) {
  static const std::regex kFigure(
      R"((\d+\s*から\s*)?(\d[\d,]*)\s+(?:(dimensions|units|(?:unit\s+)?aliases)\b|(の次元|の単位)))");
  std::vector<Figure> figures;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kFigure);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    if (match[1].matched) continue;
    std::string digits = match[2];
    std::erase(digits, ',');
    std::string noun = match[3].matched ? match[3] : match[4];
    if (noun == "の次元") {
      noun = "dimensions";
    } else if (noun == "の単位") {
      noun = "units";
    } else if (noun != "dimensions" && noun != "units") {
      noun = "aliases";
    }
    figures.push_back({std::stoul(digits), noun});
  }
  return figures;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(DocumentFigures, FoundWhereverTheTextPutsThem) {
  const struct {
    const char* text;
    std::vector<Figure> figures;
  } cases[] = {
      {"converter: 30\ndimensions, 296 units, two", {{30, "dimensions"}, {296, "units"}}},
      {"small window: 30\n dimensions and 296 units,", {{30, "dimensions"}, {296, "units"}}},
      {"about 1,204   unit\n  aliases", {{1204, "aliases"}}},
      {"412 aliases.", {{412, "aliases"}}},
      {"換算します。30 の次元と 296 の単位を", {{30, "dimensions"}, {296, "units"}}},
      {"<a name=\"ja-dimensions\">30 の次元</a>", {{30, "dimensions"}}},
      // Neither a count of the catalogue nor a figure.
      {"than GNU units needs; all 4294967296 float bit patterns; 3 unitsx", {}},
      {"the units of 12 dimension", {}},
      {"30 から 38 の次元と", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FiguresIn(c.text), c.figures) << c.text;
}

// The documents to check: where each one is, whether it must state the
// number of units as well as that of dimensions, and where the text about
// today's catalogue ends (the release notes after it keep the figures of
// their day). The help and the desktop files come with the desktop program.
struct Document {
  const char* name;
  const char* path;
  bool statesUnits;
  std::string_view historyStarts = {};
};

constexpr Document kDocuments[] = {
    {"README.md", TAZ_README_FILE, true},
    {"debian/control", TAZ_DEBIAN_CONTROL_FILE, true},
    {"tazmerin(1)", TAZ_PROGRAM_MAN_PAGE, true},
    {"tazmerin-convert(1)", TAZ_CONVERT_MAN_PAGE, true},
#ifdef TAZ_HELP_DOCUMENT
    {"the help", TAZ_HELP_DOCUMENT, true},
    {"the desktop entry", TAZ_DESKTOP_DOCUMENT, false},
    {"the AppStream metadata", TAZ_METAINFO_DOCUMENT, true, "<releases>"},
#endif
};

TEST(DocumentFigures, MatchTheTables) {
  const std::map<std::string, std::size_t> tables = {
      {"dimensions", kDimensions.size()},
      {"units", kUnits.size()},  // every unit is in the Japanese list
      {"aliases", kUnitAliases.size()},
  };
  for (const Document& document : kDocuments) {
    SCOPED_TRACE(document.name);
    std::string text = ReadFile(document.path);
    if (const std::size_t history =
            document.historyStarts.empty() ? std::string::npos : text.find(document.historyStarts);
        history != std::string::npos) {
      text.resize(history);
    }
    std::map<std::string, int> stated;
    for (const Figure& figure : FiguresIn(text)) {
      ++stated[figure.noun];
      EXPECT_EQ(figure.count, tables.at(figure.noun))
          << document.name << " states " << figure.count << " " << figure.noun
          << "; the tables hold " << tables.at(figure.noun);
    }
    // Each gives the catalogue's size; a rewording the scan no longer finds
    // would leave the figures unchecked.
    EXPECT_GT(stated["dimensions"], 0);
    if (document.statesUnits) {
      EXPECT_GT(stated["units"], 0);
    }
    // A built document has every name filled in.
    EXPECT_EQ(text.find("@TAZ_"), std::string::npos);
  }
}

TEST(DocumentFigures, ProgramManPageCountsTheDimensionsItDoesNotName) {
  const std::string page = ReadFile(TAZ_PROGRAM_MAN_PAGE);
  std::smatch match;
  ASSERT_TRUE(std::regex_search(page, match, std::regex(R"(speed and (\d+) more\))")));
  std::size_t named = 0;
  while (kDimensions[named].english != "SPEED") ++named;
  EXPECT_EQ(std::stoul(match[1]), kDimensions.size() - named - 1);
}

std::string HtmlText(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : kEntities) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1)) {
      text.replace(at, std::string_view(entity).size(), character);
    }
  }
  return text;
}

// The names in the first cells of the rows of the table headed by
// `header`, up to its end.
std::set<std::string> FirstCells(const std::string& help, const std::string& header) {
  std::set<std::string> cells;
  const std::size_t start = help.find(header);
  EXPECT_NE(start, std::string::npos) << header;
  if (start == std::string::npos) return cells;
  const std::string table = help.substr(start, help.find("</table>", start) - start);
  static const std::regex kCell(R"(<tr><td>([^<]*)</td>)");
  for (auto it = std::sregex_iterator(table.begin(), table.end(), kCell);
       it != std::sregex_iterator(); ++it) {
    cells.insert(HtmlText((*it)[1]));
  }
  return cells;
}

// Both languages' tables of the settings file hold one row for every key
// of the settings (setting_keys.h) and none for a key it does not have; the
// unit pairs' keys, one per dimension, are the one row UNITS_n.
TEST(HelpKeyTable, NamesEverySettingsKeyInBothLanguages) {
  const std::string help = ReadFile(TAZ_HELP_SOURCE);
  std::set<std::string> keys;
  for (const std::string_view name : kSettingKeyNames) {
    keys.insert(name.starts_with("UNITS_") ? "UNITS_n" : std::string(name));
  }
  EXPECT_EQ(FirstCells(help, "<tr><th>Key</th><th>Meaning</th><th>First start</th></tr>"), keys);
  EXPECT_EQ(FirstCells(help, "<tr><th>キー</th><th>意味</th><th>初回起動時</th></tr>"), keys);
}

// A dimension's topic in the help opens with its units ("Units: F(Farad),
// mF, ..." and "単位：F(ﾌｧﾗﾄﾞ)、mF、..."): each list holds the names of that
// language's list, all of them, in list order.
TEST(HelpUnitLists, AreTheListsOfTheUnitTable) {
  const std::string help = HtmlText(ReadFile(TAZ_HELP_SOURCE));
  const struct {
    const char* prefix;
    int language;
    std::string_view lead, separator, end;
  } languages[] = {
      {"en", kLanguageEnglish, "<p>Units: ", ", ", "."},
      {"ja", kLanguageJapanese, "<p>単位：", "、", "。"},
  };
  int lists = 0;
  for (const auto& language : languages) {
    for (int d = 0; d < kDimensionCount; ++d) {
      const std::string anchor =
          "<a name=\"" + std::string(language.prefix) + "-dimension-" + std::to_string(d) + "\">";
      const std::size_t topic = help.find(anchor);
      if (topic == std::string::npos) continue;
      SCOPED_TRACE(anchor);
      const std::size_t paragraph = help.find("<p>", topic);
      ASSERT_NE(paragraph, std::string::npos);
      const std::string text = help.substr(paragraph, help.find("</p>", paragraph) - paragraph);
      // Its first paragraph is the list.
      ASSERT_EQ(text.rfind(language.lead, 0), 0u) << text;
      ++lists;
      std::string expected(language.lead);
      const auto names =
          UnitNames[static_cast<std::size_t>(language.language)][static_cast<std::size_t>(d)];
      for (std::size_t i = 0; i < names.size(); ++i) {
        expected +=
            (i > 0 ? std::string(language.separator) : std::string()) + std::string(names[i]);
      }
      expected += language.end;
      EXPECT_EQ(text.substr(0, expected.size()), expected);
    }
  }
  // The lists are found: a rewording the scan misses would leave them
  // unchecked.
  EXPECT_GT(lists, 0);
}

#ifdef TAZ_HELP_DOCUMENT
std::string FirstUnits(int language, int dimension) {
  const auto names =
      UnitNames[static_cast<std::size_t>(language)][static_cast<std::size_t>(dimension)];
  std::string out;
  for (std::size_t i = 0; i < names.size() && i < 3; ++i) {
    out += (i > 0 ? ", " : "") + std::string(names[i]);
  }
  return out;
}

// The help's table under `anchor`: one row per dimension, in order, with its
// names, the lengths of its two lists and the first names of one of them
// (`language`'s, whose name and count come first).
void ExpectDimensionTable(const std::string& help, const std::string& anchor, int language) {
  SCOPED_TRACE(anchor);
  const int other = language == kLanguageJapanese ? kLanguageEnglish : kLanguageJapanese;
  const std::size_t start = help.find("<a name=\"" + anchor + "\">");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = help.find("</table>", start);
  ASSERT_NE(end, std::string::npos);
  const std::string table = help.substr(start, end - start);

  static const std::regex kRow(
      R"(<tr><td align="right">(\d+)</td><td>([^<]*)</td><td>([^<]*)</td>)"
      R"(<td align="right">(\d+)</td><td align="right">(\d+)</td><td>([^<]*)</td></tr>)");
  int rows = 0;
  for (auto it = std::sregex_iterator(table.begin(), table.end(), kRow);
       it != std::sregex_iterator(); ++it, ++rows) {
    const std::smatch& row = *it;
    const int d = rows;
    const auto index = static_cast<std::size_t>(d);
    ASSERT_LT(d, kDimensionCount) << "a row past the last dimension: " << row[0];
    EXPECT_EQ(std::stoi(row[1]), d);
    EXPECT_EQ(HtmlText(row[2]), DimensionNames[static_cast<std::size_t>(language)][index]) << d;
    EXPECT_EQ(HtmlText(row[3]), DimensionNames[static_cast<std::size_t>(other)][index]) << d;
    EXPECT_EQ(std::stoi(row[4]), UnitCount(language, d)) << d;
    EXPECT_EQ(std::stoi(row[5]), UnitCount(other, d)) << d;
    EXPECT_EQ(HtmlText(row[6]), FirstUnits(language, d)) << d;
  }
  EXPECT_EQ(rows, kDimensionCount);
}

TEST(HelpDimensionTables, ShowEveryDimensionAsTheTableHasIt) {
  const std::string help = ReadFile(TAZ_HELP_DOCUMENT);
  ExpectDimensionTable(help, "en-dimensions", kLanguageEnglish);
  ExpectDimensionTable(help, "ja-dimensions", kLanguageJapanese);
}

// The first thirty dimensions are described together; each one after them
// has a topic of its own in both languages, and no topic names a dimension
// the table does not hold.
TEST(HelpDimensionTables, EveryLaterDimensionHasATopicInBothLanguages) {
  constexpr int kFirstDimensionsWithoutTopics = 30;
  const std::string help = ReadFile(TAZ_HELP_DOCUMENT);
  for (const char* language : {"en", "ja"}) {
    for (int d = 0; d <= kDimensionCount; ++d) {
      const std::string anchor =
          "<a name=\"" + std::string(language) + "-dimension-" + std::to_string(d) + "\">";
      const bool expected = d >= kFirstDimensionsWithoutTopics && d < kDimensionCount;
      EXPECT_EQ(help.find(anchor) != std::string::npos, expected) << anchor;
    }
  }
}
#endif

}  // namespace
}  // namespace taz
