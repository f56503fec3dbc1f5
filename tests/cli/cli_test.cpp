#include "cli/cli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/language.h"
#include "catalogue/name_tables.h"
#include "catalogue/unit_table.h"
#include "cli/captured_output.h"
#include "cli/line_reader.h"
#include "settings/history.h"
#include "settings/settings_store.h"
#include "support/catalogue_facts.h"
#include "support/file_text.h"
#include "support/temp_dir.h"
#include "version.h"

namespace taz {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

using ::taz::testing::File;
using ::taz::testing::Outcome;
using ::taz::testing::ReadAll;

// args holds views, so a string passed in must live until the run ends; a temporary in the
// caller's expression does.
Outcome RunWith(std::vector<std::string_view> args, std::string_view input = {}) {
  File in(std::tmpfile()), out(std::tmpfile()), err(std::tmpfile());
  // Writing by length lets a NUL in the input reach RunCli. Empty input is skipped because the
  // default view has a null data pointer.
  if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in.get());
  // C requires a flush or a repositioning between writing and reading the same stream, and RunCli
  // has to start at the first byte.
  std::rewind(in.get());
  const int status = RunCli(args, in.get(), out.get(), err.get());
  return {status, ReadAll(out.get()), ReadAll(err.get())};
}

// A final line feed adds no empty piece: "a\n\nb\n" gives "a", "" and "b", and an empty text gives
// no lines. Empty lines in the middle are kept, so an index matches the row printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    // Without a further line feed end is npos, and the huge count is clamped by substr to the rest
    // of the text.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The names stand for codes 107 and 100, and 5 × 1609.344 gives 8046.72.
TEST(RunCli, ConvertsOneValue) {
  const Outcome r = RunWith({"5", "miles", "m(meter)"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "8046.72\n");
  EXPECT_EQ(r.err, "");
}

// The value is read whole, or refused with its reason and no result; FROM
// may be left out when the value carries its units.
TEST(RunCli, ReadsTheWholeValueOrRefusesIt) {
  const Outcome r = RunWith({"12abc", "107", "100"});
  EXPECT_EQ(r.status, kExitConversionFailed);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "tazmerin-convert: \"abc\" at character 3 is not a unit\n");
  const Outcome japanese = RunWith({"1 tsubo", "m", "cm", "--lang=ja"});
  EXPECT_EQ(japanese.status, kExitConversionFailed);
  EXPECT_EQ(japanese.err, "tazmerin-convert: tsuboは面積の単位です\n");
  const Outcome carried = RunWith({"5 ft 10 in", "cm"});
  EXPECT_EQ(carried.status, kExitOk);
  EXPECT_EQ(carried.out, "177.8\n");
  EXPECT_EQ(carried.err, "");
  const Outcome plain = RunWith({"5", "cm"});
  EXPECT_EQ(plain.status, kExitUsage);
  EXPECT_EQ(plain.out, "");
  EXPECT_EQ(plain.err, "tazmerin-convert: expected VALUE FROM TO; try --help\n");
  // A compound of units as TO or FROM, named as listed.
  const Outcome mixed = RunWith({"1.78", "m", "ft + in"});
  EXPECT_EQ(mixed.status, kExitOk);
  EXPECT_EQ(mixed.out, "5 ft 10.07874 in\n");
  EXPECT_EQ(RunWith({"70", "ft + in", "cm"}).out, "177.8\n");
  EXPECT_EQ(RunWith({"5 ft 10.07874 in", "ft + in"}).out, "5 ft 10.07874 in\n");
  EXPECT_EQ(RunWith({"--lang=ja", "1.6", "m", "尺 + 寸"}).out, "5尺2.8寸\n");
  const Outcome mixedBatch = RunWith({"--batch"}, "10000\ts\th + min + s\n1.8287999\tm\tft + in\n");
  EXPECT_EQ(mixedBatch.status, kExitOk);
  EXPECT_EQ(mixedBatch.out, "2 h 46 min 40 s\n6 ft 0 in\n");
  EXPECT_EQ(RunWith({"1", "m", "lb + oz"}).status, kExitUsage);
  const Outcome cold = RunWith({"-500 °F", "°C"});
  EXPECT_EQ(cold.status, kExitConversionFailed);
  EXPECT_EQ(cold.err, "tazmerin-convert: -500 °F is below absolute zero\n");
}

TEST(RunCli, AFailedConversionPrintsTheReportAndNoResult) {
  for (const char* value : {"1e39", "1e400"}) {
    const Outcome r = RunWith({value, "107", "100"});
    EXPECT_EQ(r.status, kExitConversionFailed) << value;
    EXPECT_EQ(r.out, "") << value;
    EXPECT_EQ(r.err, "Error No. 6\nError Message : Overflow\n") << value;
  }
  // Here the value itself fits a single, but 1e30 light-years are about 9.5e45 metres, beyond the
  // limit of about 3.4e38. The report is the same as for a value that is too large on its own.
  const Outcome engine = RunWith({"1e30", "light-year", "m(meter)"});
  EXPECT_EQ(engine.status, kExitConversionFailed);
  EXPECT_EQ(engine.out, "");
  EXPECT_EQ(engine.err, "Error No. 6\nError Message : Overflow\n");
  // The description is in the language of --lang, on its own and in a batch.
  const Outcome japanese = RunWith({"1e39", "107", "100", "--lang", "ja"});
  EXPECT_EQ(japanese.err, "Error No. 6\nError Message : オーバーフローしました。\n");
  const Outcome batch = RunWith({"--batch", "--lang", "ja"}, "1e39\t107\t100\n");
  EXPECT_THAT(batch.err, HasSubstr("Error No. 6\nError Message : オーバーフローしました。\n"));
}

// A script with a missing field must not get a plausible result.
TEST(RunCli, AValueWithoutANumberFails) {
  for (const char* value : {"", " ", "　"}) {
    const Outcome r = RunWith({value, "107", "100"});
    EXPECT_EQ(r.status, kExitConversionFailed) << value;
    EXPECT_EQ(r.out, "") << value;
    EXPECT_EQ(r.err, "tazmerin-convert: no number in the value \"" + std::string(value) + "\"\n");
  }
  const Outcome japanese = RunWith({"", "107", "100", "--lang", "ja"});
  EXPECT_EQ(japanese.err, "tazmerin-convert: 値 \"\" に数がありません\n");
  const Outcome dash = RunWith({"-", "107", "100"});
  EXPECT_EQ(dash.status, kExitConversionFailed);
  EXPECT_EQ(dash.out, "");
  EXPECT_EQ(dash.err,
            "tazmerin-convert: the value ends at character 2 where a number or a unit should "
            "follow\n");
}

// What the user typed comes back quoted, with nothing a terminal would act
// on and nothing endless.
TEST(RunCli, MessagesQuoteWhatTheyRepeatSafely) {
  // unit is passed as FROM, and shown is its quoted form with the outer quotation marks.
  struct QuoteCase {
    std::string unit;
    std::string shown;
  };
  const QuoteCase cases[] = {
      {"\x1b[31mred", "\"\\x1b[31mred\""},
      {"a\xff\xfe", "\"a\\xff\\xfe\""},  // not UTF-8
      {"\xc2\x9b"
       "2J",
       "\"\\u009b2J\""},  // the C1 control CSI
      // Invisible characters that reorder or hide what a terminal shows.
      {"\u202em\u202c", "\"\\u202em\\u202c\""},  // right-to-left override, pop
      {"a\u2066b\u2069\u061c", "\"a\\u2066b\\u2069\\u061c\""},
      {"k\u00adm\u200b\u200f\ufeff", "\"k\\u00adm\\u200b\\u200f\\ufeff\""},
      {"x\u2028y\u2029", "\"x\\u2028y\\u2029\""},                // line and paragraph separators
      {"t\U000E0041\U0001D173", "\"t\\U000e0041\\U0001d173\""},  // a tag, a musical format mark
      {"a\u202fb\u2010", "\"a\u202fb\u2010\""},                  // visible neighbours pass
      {"tab\there\nnew", "\"tab\\there\\nnew\""},
      {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
      {"ｷﾛ", "\"ｷﾛ\""},  // characters pass as they are
  };
  for (const auto& c : cases) {
    const Outcome r = RunWith({"1", c.unit, "100"});
    EXPECT_EQ(r.status, kExitUsage);
    // Only the start is compared, because more text may follow the quoted name.
    EXPECT_THAT(r.err, StartsWith("tazmerin-convert: unknown unit " + c.shown)) << c.shown;
  }
  // Of 131072 letters 64 are shown, then an ellipsis. The limit of 300 bytes below also catches a
  // second, uncut copy later in the message.
  const std::string huge(131072, 'x');
  const Outcome r = RunWith({"1", huge, "100"});
  EXPECT_THAT(r.err,
              StartsWith("tazmerin-convert: unknown unit \"" + std::string(64, 'x') + "…\";"));
  EXPECT_LT(r.err.size(), 300u);
  // A NUL can only come through a batch line.
  const Outcome nul = RunWith({"--batch"}, std::string("1\tk\0g\t100\n", 10));
  // The input is built with an explicit length of 10, since a plain C string would end at the NUL
  // and lose "g" and the TO field.
  EXPECT_THAT(nul.err, HasSubstr("unknown unit \"k\\x00g\""));
  EXPECT_EQ(nul.out, "\n");
}

// The expected number comes from kProductVersion, whereas the process test spells out 1.02 and has
// to be changed along with it.
TEST(RunCli, VersionIsTheProductVersion) {
  const Outcome r = RunWith({"--version"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "tazmerin-convert " + std::string(kProductVersion) + "\n");
  EXPECT_EQ(r.err, "");
}

TEST(RunCli, AllGivesTheValueInEveryUnitOfTheDimension) {
  const Outcome en = RunWith({"--all", "100", "°C"});
  EXPECT_EQ(en.status, kExitOk) << en.err;
  EXPECT_EQ(en.out,
            "500\tK(Kelvin)\t373.15\n501\tCelsius\t100\n502\tR\t671.67\n"
            "503\tF(Fahrenheit)\t212\n");
  EXPECT_EQ(en.err, "");

  // Japanese-only units appear in the Japanese list.
  const auto en_lines = Lines(RunWith({"--all", "1", "m"}).out);
  const auto ja_lines = Lines(RunWith({"--all", "1", "m", "--lang", "ja"}).out);
  EXPECT_EQ(en_lines.size(), static_cast<std::size_t>(UnitCount(kLanguageEnglish, 0)));
  ASSERT_EQ(ja_lines.size(), static_cast<std::size_t>(UnitCount(kLanguageJapanese, 0)));
  EXPECT_EQ(en_lines[26], "126\tcaliber\t3937.008");
  EXPECT_EQ(ja_lines[26], "126\tcaliber\t3937.008");
  EXPECT_EQ(ja_lines[27], "127\t間\t0.55");
  EXPECT_EQ(ja_lines[0], "100\tﾒｰﾄﾙ\t1");

  // A failing row keeps its place with an empty result; its reason goes to
  // standard error, and the status tells.
  const Outcome overflow = RunWith({"--all", "1e30", "light-year"});
  EXPECT_EQ(overflow.status, kExitConversionFailed);
  const auto rows = Lines(overflow.out);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(UnitCount(kLanguageEnglish, 0)));
  EXPECT_EQ(rows[0], "100\tm(meter)\t");
  EXPECT_THAT(rows[17], StartsWith("117\tlight-year\t1000000000000000000000000000000"));
  EXPECT_THAT(overflow.err, HasSubstr("tazmerin-convert: 100 m(meter): Error No. 6\n"
                                      "Error Message : Overflow\n"));

  // An English unit after Japanese-only ones, converted and listed by its code.
  EXPECT_EQ(RunWith({"1", "cup (US)", "ml"}).out, "236.5882\n");
  const auto cup = Lines(RunWith({"--all", "1", "cup (US)"}).out);
  ASSERT_EQ(cup.size(), static_cast<std::size_t>(UnitCount(kLanguageEnglish, 2)));
  EXPECT_EQ(cup[5], "305\tml\t236.5882");
  EXPECT_EQ(cup[25], "325\tstere\t0.0002365882");
  EXPECT_EQ(cup[26], "335\tcup (US)\t1");
  EXPECT_EQ(cup[30], "339\tfl oz (UK)\t8.326742");

  // The value read whole: "3 ft" in yards lists a yard's conversions.
  const auto feet = Lines(RunWith({"--all", "3 ft", "yard"}).out);
  ASSERT_GT(feet.size(), 10u);
  EXPECT_EQ(feet[0], "100\tm(meter)\t0.9144");
  EXPECT_EQ(RunWith({"--all", "12abc", "yard"}).err,
            "tazmerin-convert: \"abc\" at character 3 is not a unit\n");

  for (const char* value : {"abc", "12abc", "1e39"}) {
    const Outcome failed = RunWith({"--all", value, "yard"});
    EXPECT_EQ(failed.status, kExitConversionFailed) << value;
    EXPECT_EQ(failed.out, "") << value;
  }

  // A FROM of several units with nothing to settle it.
  struct SeveralCase {
    const char* from;
    std::vector<std::string> candidates;
  };
  const SeveralCase several[] = {
      {"町", {"131\t町\t(LENGTH)", "216\t町\t(AREA)"}},
      {"shaku", {"128\tｶﾈ尺\t(LENGTH)", "330\t勺\t(VOLUME)"}},
      {"C", {"501\tCelsius\t(TEMPERATURE)", "1700\tC(Coulomb)\t(ELECTRIC CHARGE)"}},
      {"gal", {"316\tgallon[UK]\t(VOLUME)", "318\tgallon[dry]\t(VOLUME)"}},
  };
  for (const auto& c : several) {
    const Outcome r = RunWith({"--all", "1", c.from});
    EXPECT_EQ(r.status, kExitUsage) << c.from;
    EXPECT_EQ(r.out, "") << c.from;
    for (const auto& candidate : c.candidates) EXPECT_THAT(r.err, HasSubstr(candidate));
  }
  EXPECT_EQ(RunWith({"--all", "1", "parsec"}).status, kExitUsage);
}

TEST(RunCli, UnitProblemsListTheCandidatesAndExitWithTwo) {
  // TO is as ambiguous as FROM here, so length and area both remain possible. In the batch test
  // the same FROM with 坪 is settled as an area.
  const Outcome ambiguous = RunWith({"1", "町", "町"});
  EXPECT_EQ(ambiguous.status, kExitUsage);
  EXPECT_EQ(ambiguous.out, "");
  EXPECT_THAT(ambiguous.err, HasSubstr("\"町\""));
  EXPECT_THAT(ambiguous.err, HasSubstr("\n  131\t町\t(LENGTH)\n  216\t町\t(AREA)\n"));

  // Each name is known, but no conversion joins a length and a weight, so this counts as a usage
  // error. The list shows the catalogue's spelling, "kilogram", for the "kiro gram" that was
  // typed.
  const Outcome twoDimensions = RunWith({"1", "miles", "kg(kiro gram)"});
  EXPECT_EQ(twoDimensions.status, kExitUsage);
  EXPECT_THAT(twoDimensions.err, HasSubstr("107\tmiles\t(LENGTH)"));
  EXPECT_THAT(twoDimensions.err, HasSubstr("400\tkg(kilogram)\t(WEIGHT)"));

  // Names of units without an English name are given in Japanese.
  const Outcome japaneseOnly = RunWith({"1", "間", "kg(kiro gram)"});
  EXPECT_THAT(japaneseOnly.err, HasSubstr("127\t間\t(LENGTH)"));

  const Outcome unknown = RunWith({"1", "parsec", "100", "--lang", "ja"});
  EXPECT_EQ(unknown.status, kExitUsage);
  EXPECT_THAT(unknown.err, StartsWith("tazmerin-convert: 不明な単位です: \"parsec\""));

  const Outcome badOption = RunWith({"--frobnicate"});
  EXPECT_EQ(badOption.status, kExitUsage);
  EXPECT_THAT(badOption.err, HasSubstr("--frobnicate"));
}

TEST(RunCli, ListsDimensionsAndUnitsInTheChosenLanguage) {
  const Outcome dimensions = RunWith({"--list"});
  EXPECT_EQ(dimensions.status, kExitOk);
  const auto lines = Lines(dimensions.out);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kDimensionCount));
  EXPECT_EQ(lines.front(), "0\tLENGTH");
  EXPECT_EQ(lines[38], "38\tCAPACITANCE");
  EXPECT_THAT(RunWith({"--list", "--lang", "ja"}).out, HasSubstr("\n38\t静電容量\n"));

  // A dimension by number or by name in either language lists the units of
  // the language asked for, one "code<TAB>name" line each, in list order.
  struct ListCase {
    std::vector<std::string_view> args;
    int dimension;
    int language;
    const char* first;
  };
  const ListCase cases[] = {
      {{"--list", "0"}, 0, kLanguageEnglish, "100\tm(meter)"},
      {{"--list", "LENGTH", "--lang", "ja"}, 0, kLanguageJapanese, "100\tﾒｰﾄﾙ"},
      {{"--list", "長さ"}, 0, kLanguageEnglish, "100\tm(meter)"},
      {{"--list", "angle"}, 7, kLanguageEnglish, "800\tdegree"},
      {{"--list", "7", "--lang", "ja"}, 7, kLanguageJapanese, "800\t度"},
      {{"--list", "29"}, 29, kLanguageEnglish, "3000\tPas"},
      {{"--list", "DATA"}, 32, kLanguageEnglish, "3300\tbit"},
      {{"--list", "燃費", "--lang", "ja"}, 35, kLanguageJapanese, "3600\tｷﾛﾒｰﾄﾙ毎ﾘｯﾄﾙ"},
      {{"--list", "28"}, 28, kLanguageEnglish, "2900\tSievert"},
      {{"--list", "28", "--lang", "ja"}, 28, kLanguageJapanese, "2900\tｼｰﾍﾞﾙﾄ"},
  };
  for (const auto& c : cases) {
    const Outcome r = RunWith(c.args);
    EXPECT_EQ(r.status, kExitOk) << c.args[1];
    const auto units = Lines(r.out);
    ASSERT_EQ(units.size(), static_cast<std::size_t>(UnitCount(c.language, c.dimension)))
        << c.args[1];
    EXPECT_EQ(units.front(), c.first);
    for (std::size_t i = 0; i < units.size(); ++i) {
      const int position = static_cast<int>(i);
      EXPECT_EQ(units[i], std::to_string(UnitCodeAt(c.language, c.dimension, position)) + "\t" +
                              std::string(UnitNames[static_cast<std::size_t>(c.language)]
                                                   [static_cast<std::size_t>(c.dimension)][i]))
          << c.args[1];
    }
  }
  // A list that does not grow, to its last line: temperature.
  EXPECT_EQ(RunWith({"--list", "TEMPERATURE"}).out,
            "500\tK(Kelvin)\n501\tCelsius\n502\tR\n503\tF(Fahrenheit)\n");
  EXPECT_EQ(RunWith({"--list", "温度", "--lang", "ja"}).out,
            "500\tK(ｹﾙﾋﾞﾝ)\n501\t℃(摂氏)\n502\tR(絶対華氏)\n503\tF(華氏)\n");

  // The English list goes on after the Japanese-only units, with the codes
  // of the units it names.
  const Outcome volume = RunWith({"--list", "2"});
  EXPECT_EQ(Lines(volume.out).size(), static_cast<std::size_t>(UnitCount(kLanguageEnglish, 2)));
  EXPECT_THAT(volume.out, HasSubstr("\n325\tstere\n335\tcup (US)\n336\ttablespoon (US)\n"
                                    "337\tteaspoon (US)\n338\tfl oz (US)\n339\tfl oz (UK)\n"));

  const std::string past = testing::NumberText(testing::kPastLastDimension);
  const std::string last = testing::NumberText(testing::kLastDimension);
  for (const std::string_view dimension :
       {std::string_view(past), std::string_view("parsec"), std::string_view("electric")}) {
    const Outcome r = RunWith({"--list", dimension});
    EXPECT_EQ(r.status, kExitUsage) << dimension;
    EXPECT_EQ(r.out, "") << dimension;
    EXPECT_THAT(r.err, HasSubstr(dimension));
  }
  EXPECT_THAT(RunWith({"--list", past}).err, HasSubstr("numbered 0 to " + last));
  EXPECT_THAT(RunWith({"--list", past, "--lang", "ja"}).err, HasSubstr("0 から " + last + " です"));
}

TEST(RunCli, BatchWritesOneLinePerInputLine) {
  const std::string input =
      "5\t107\t100\n"
      "0\tCelcius\tK(Kelvin)\n"
      "5\t107\n"                 // 3: malformed
      "1e39\tmiles\tm(meter)\n"  // 4: overflow
      "12abc\t107\t100\n"        // 5: refused
      "\n"                       // 6: malformed
      "1\tparsec\tm(meter)\n"    // 7: unknown unit
      "1\tparsec\tm(meter)\n"    // 8: again, after the same pair failed
      "1\t町\t坪\r\n"            // 9: CR LF
      "1\t2\t3\t4\n"             // 10: too many fields
      "1\t107\t100\n"            // 11
      "\t107\t100\n"             // 12: no value
      " \t107\t100";             // 13: a blank value, no final line break
  const Outcome r = RunWith({"--batch"}, input);
  EXPECT_EQ(r.status, kExitConversionFailed);
  EXPECT_EQ(r.out, "8046.72\n273.15\n\n\n\n\n\n\n3000\n\n1609.344\n\n\n");
  const auto errors = Lines(r.err);
  ASSERT_EQ(errors.size(), 10u) << r.err;
  EXPECT_EQ(errors[0], "tazmerin-convert: line 3: malformed line: expected VALUE<TAB>FROM<TAB>TO");
  EXPECT_EQ(errors[1], "tazmerin-convert: line 4: Error No. 6");
  EXPECT_EQ(errors[2], "Error Message : Overflow");
  EXPECT_EQ(errors[3], "tazmerin-convert: line 5: \"abc\" at character 3 is not a unit");
  EXPECT_THAT(errors[4], StartsWith("tazmerin-convert: line 6: malformed"));
  EXPECT_THAT(errors[5], StartsWith("tazmerin-convert: line 7: unknown unit \"parsec\""));
  EXPECT_THAT(errors[6], StartsWith("tazmerin-convert: line 8: unknown unit \"parsec\""));
  EXPECT_THAT(errors[7], StartsWith("tazmerin-convert: line 10: malformed"));
  EXPECT_EQ(errors[8], "tazmerin-convert: line 12: no number in the value \"\"");
  EXPECT_EQ(errors[9], "tazmerin-convert: line 13: no number in the value \" \"");
}

TEST(RunCli, BatchOfGoodLinesSucceeds) {
  const Outcome r = RunWith({"--batch", "--lang", "ja"}, "1\tﾏｲﾙ\tﾒｰﾄﾙ\n-40\t℃(摂氏)\tF(華氏)\n");
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "1609.344\n-40\n");
  EXPECT_EQ(r.err, "");
  // A value that carries its units may leave FROM empty.
  const Outcome carried =
      RunWith({"--batch"}, "5 ft 10 in\t\tcm\n3 m + 20 cm\tft\tm\n1/3 cup (US)\t\tml\n");
  EXPECT_EQ(carried.status, kExitOk);
  EXPECT_EQ(carried.out, "177.8\n3.2\n78.86275\n");
  EXPECT_EQ(carried.err, "");
  const Outcome empty = RunWith({"--batch"}, "");
  EXPECT_EQ(empty.status, kExitOk);
  EXPECT_EQ(empty.out, "");
}

// Resolved pairs are remembered by their texts: two pairs whose texts run
// together alike stay apart, and more different pairs than are remembered
// all still convert.
TEST(RunCli, BatchResolvesEveryPairByItsOwnTexts) {
  const Outcome apart = RunWith({"--batch"}, "2\t101\t0100\n2\t1010\t100\n2\t101\t0100\n");
  EXPECT_EQ(apart.out, "2000\n\n2000\n");
  EXPECT_THAT(apart.err,
              StartsWith("tazmerin-convert: line 2: \"1010\" and \"100\" are units of two"));

  std::string input, expected;
  // Leading zeros do not change a code, so 40 × 40 paddings give 1600 different texts for the one
  // conversion from 107 to 100. The pair 107 to 101 returns after each of them, and a mixed-up
  // entry would show as a result 1000 times too large or too small.
  for (int fromZeros = 0; fromZeros < 40; ++fromZeros) {
    for (int toZeros = 0; toZeros < 40; ++toZeros) {
      input += "1\t" + std::string(fromZeros, '0') + "107\t" + std::string(toZeros, '0') + "100\n";
      input += "1\t107\t101\n";
      expected += "1609.344\n1.609344\n";
    }
  }
  const Outcome many = RunWith({"--batch"}, input);
  EXPECT_EQ(many.status, kExitOk);
  EXPECT_EQ(many.err, "");
  // EXPECT_TRUE with a line count keeps a failure from printing both texts of 3200 lines.
  EXPECT_TRUE(many.out == expected) << "output differs; " << Lines(many.out).size() << " lines";
}

// Lines that straddle the read buffer, and one line longer than it.
TEST(RunCli, BatchReadsLinesAcrossBufferBoundaries) {
  std::string input;
  std::string expected;
  for (int i = 0; i < 150000; ++i) {
    input += i % 2 ? "1\t107\t100\n" : "2.5\tkilo meters\tm(meter)\n";
    expected += i % 2 ? "1609.344\n" : "2500\n";
  }
  // The longest line taken: 1 MiB without its line feed.
  const std::string last = "5\t107\t100";
  input += std::string(LineReader::kMaxLineBytes - last.size(), ' ') + last + "\n";
  expected += "8046.72\n";
  const Outcome r = RunWith({"--batch"}, input);
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out == expected) << "output differs; " << Lines(r.out).size() << " lines";
}

// A line over 1 MiB is not kept: it is refused with its number, skipped to
// its end, and the lines after it are converted as usual, however long it
// is and whether or not a line feed ends it.
TEST(RunCli, BatchRefusesALineOverOneMebibyteAndGoesOn) {
  const std::string tooLong(LineReader::kMaxLineBytes + 1, '7');
  const struct {
    std::string input;
    std::string out;
    std::string err;
  } cases[] = {
      {"1\t107\t100\n" + tooLong + "\n5\t107\t100\n", "1609.344\n\n8046.72\n",
       "tazmerin-convert: line 2: line longer than 1 MiB: skipped\n"},
      {std::string(40 << 20, '\t') + "\n1\t107\t100\n", "\n1609.344\n",
       "tazmerin-convert: line 1: line longer than 1 MiB: skipped\n"},
      {"1\t107\t100\n" + tooLong, "1609.344\n\n",
       "tazmerin-convert: line 2: line longer than 1 MiB: skipped\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = RunWith({"--batch"}, c.input);
    EXPECT_EQ(r.status, kExitConversionFailed);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
  const Outcome ja = RunWith({"--batch", "--lang", "ja"}, tooLong + "\n");
  EXPECT_EQ(ja.err, "tazmerin-convert: 1 行目: 1 MiB を超える行なので読み飛ばしました\n");
}

}  // namespace
}  // namespace taz

namespace taz {
namespace {

// --precise in each mode, wherever it stands: 15 digits, or an exact answer
// of up to 25 whole, in the same range as the 7-digit mode.
TEST(RunCli, PreciseShowsFifteenDigitsInTheSameRange) {
  struct Case {
    std::vector<std::string_view> args;
    std::string out;
  };
  for (const Case& c : {
           Case{{"--precise", "8046.72", "m(meter)", "km"}, "8.04672\n"},
           Case{{"8046.72", "m(meter)", "km"}, "8.04672\n"},
           Case{{"1", "tsubo", "m2", "--precise"}, "3.30578512396694\n"},
           Case{{"1", "light-year", "m(meter)", "--precise"}, "9460730472580800\n"},
           Case{{"1", "light-year", "m(meter)"}, "9460730000000000\n"},
           Case{{"--precise", "1e35", "m(meter)", "mm"}, "1" + std::string(38, '0') + "\n"},
           Case{{"--precise", "1", "PiB", "byte"}, "1125899906842624\n"},
       }) {
    const Outcome r = RunWith(c.args);
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
  const Outcome failed = RunWith({"--precise", "0", "km/L", "L/100 km"});
  EXPECT_EQ(failed.status, kExitConversionFailed);
  EXPECT_EQ(failed.out, "");
  EXPECT_NE(failed.err, "");

  const Outcome all = RunWith({"--all", "1", "間", "--precise", "--lang", "ja"});
  EXPECT_EQ(all.status, kExitOk) << all.err;
  EXPECT_THAT(all.out, HasSubstr("128\tｶﾈ尺\t6\n"));
  EXPECT_THAT(all.out, HasSubstr("130\t里\t0.000462962962962963\n"));
  const Outcome allBig = RunWith({"--all", "1e39", "m(meter)", "--precise"});
  EXPECT_EQ(allBig.status, kExitConversionFailed);
  EXPECT_EQ(allBig.out, "");

  const Outcome batch = RunWith({"--batch", "--precise"},
                                "1\tmiles\tkm\n1\t里\t間\n0\tkm/L\tL/100 km\n1\tMiB\tbyte\n");
  EXPECT_EQ(batch.status, kExitConversionFailed);
  EXPECT_EQ(batch.out, "1.609344\n2160\n\n1048576\n");
  EXPECT_THAT(batch.err, StartsWith("tazmerin-convert: line 3: "));
}

// --history prints the window's entries, newest first, in the columns its
// history window copies, in the language asked for; a file that is no
// history is named and fails.
TEST(RunCli, PrintsTheWindowsHistory) {
  testing::TempDir dir;
  const std::string path = dir.path().string() + "/Tazmerin.history";
  const HistoryEntry newer{"2027-01-03T21:59:00.123Z", 1, "212", "200", 15, "2",
                           "6.61157024793388"};
  const HistoryEntry older{"2027-01-02T10:00:00.000Z", 0, "107", "101", 7, "5\t", "8.04672"};
  testing::WriteFileBytes(path, HistoryText({newer, older}));
  const Outcome en = RunWith({"--history", path});
  EXPECT_EQ(en.status, kExitOk);
  const std::vector<std::string> lines = Lines(en.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], LocalHistoryTime(newer.time) +
                          "\tAREA\t2\t坪\t6.61157024793388\tsquare meter\t15 digits");
  EXPECT_EQ(lines[1],
            LocalHistoryTime(older.time) + "\tLENGTH\t5 \tmiles\t8.04672\tkm(kilometer)\t7 digits");
  EXPECT_EQ(Lines(RunWith({"--lang", "ja", "--history", path}).out)[0],
            LocalHistoryTime(newer.time) + "\t面積\t2\t坪\t6.61157024793388\t平方ﾒｰﾄﾙ\t15桁表示");
  testing::WriteFileBytes(path, "[notes]\n");
  const Outcome foreign = RunWith({"--history", path});
  EXPECT_EQ(foreign.status, kExitConversionFailed);
  EXPECT_EQ(foreign.out, "");
  EXPECT_EQ(foreign.err, "tazmerin-convert: " + path + ": no history of Tazmerin there\n");
}

// The companion finds the history where the window keeps it: beside the
// settings of a window in its folder, else in the user's folder.
TEST(CompanionHistoryPath, FollowsTheWindowsPlaceRules) {
  testing::TempDir dir;
  const std::string bin = dir.path().string();
  SettingsEnvironment environment{bin, bin + "/home", bin + "/config", std::nullopt};
  EXPECT_EQ(CompanionHistoryPath(SettingsFiles(), environment),
            bin + "/config/tazmerin/Tazmerin.history");
  testing::WriteFileBytes(bin + "/tazmerin", "");
  EXPECT_EQ(CompanionHistoryPath(SettingsFiles(), environment), bin + "/Tazmerin.history");
}

}  // namespace
}  // namespace taz
