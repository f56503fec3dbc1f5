#include "cli/cli.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/captured_output.h"

namespace taz {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using ::taz::testing::File;
using ::taz::testing::Outcome;
using ::taz::testing::ReadAll;

Outcome RunWith(std::vector<std::string_view> args, std::string_view input = {}) {
  File in(std::tmpfile()), out(std::tmpfile()), err(std::tmpfile());
  if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in.get());
  std::rewind(in.get());
  const int status = RunCli(args, in.get(), out.get(), err.get());
  return {status, ReadAll(out.get()), ReadAll(err.get())};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

TEST(RunCli, ConvertsOneValue) {
  const Outcome r = RunWith({"5", "miles", "m(meter)"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "8046.72\n");
  EXPECT_EQ(r.err, "");
}

TEST(RunCli, WarnsAboutTheUnreadPartAndStillConverts) {
  const Outcome r = RunWith({"12abc", "107", "100"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "19312.13\n");
  EXPECT_EQ(r.err, "tazmerin-convert: warning: ignored \"abc\" of the value \"12abc\"\n");
}

TEST(RunCli, AFailedConversionPrintsTheReportAndNoResult) {
  for (const char* value : {"1e39", "1e400"}) {
    const Outcome r = RunWith({value, "107", "100"});
    EXPECT_EQ(r.status, kExitConversionFailed) << value;
    EXPECT_EQ(r.out, "") << value;
    EXPECT_EQ(r.err, "Error No. 6\nError Message : Overflow\n") << value;
  }
  const Outcome engine = RunWith({"1e30", "light-year", "m(meter)"});
  EXPECT_EQ(engine.status, kExitConversionFailed);
  EXPECT_EQ(engine.out, "");
  EXPECT_EQ(engine.err, "Error No. 6\nError Message : Overflow\n");
}

TEST(RunCli, UnitProblemsListTheCandidatesAndExitWithTwo) {
  const Outcome ambiguous = RunWith({"1", "町", "町"});
  EXPECT_EQ(ambiguous.status, kExitUsage);
  EXPECT_EQ(ambiguous.out, "");
  EXPECT_THAT(ambiguous.err, HasSubstr("\"町\""));
  EXPECT_THAT(ambiguous.err, HasSubstr("\n  131\t町\t(LENGTH)\n  216\t町\t(AREA)\n"));

  const Outcome twoDimensions = RunWith({"1", "miles", "kg(kiro gram)"});
  EXPECT_EQ(twoDimensions.status, kExitUsage);
  EXPECT_THAT(twoDimensions.err, HasSubstr("107\tmiles\t(LENGTH)"));
  EXPECT_THAT(twoDimensions.err, HasSubstr("400\tkg(kiro gram)\t(WEIGHT)"));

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
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines.front(), "0\tLENGTH");
  EXPECT_EQ(lines.back(), "29\tVISCOUS COEFFICIENT");
  EXPECT_THAT(RunWith({"--list", "--lang", "ja"}).out, EndsWith("\n29\t粘度\n"));

  struct ListCase {
    std::vector<std::string_view> args;
    std::size_t count;
    const char* first;
    const char* last;
  };
  const ListCase cases[] = {
      {{"--list", "0"}, 27, "100\tm(meter)", "126\tcaliber"},
      {{"--list", "LENGTH", "--lang", "ja"}, 35, "100\tﾒｰﾄﾙ", "134\t個分(東京タワー)"},
      {{"--list", "長さ"}, 27, "100\tm(meter)", "126\tcaliber"},
      {{"--list", "angle"}, 3, "800\tdegree", "802\tGrad"},
      {{"--list", "7", "--lang", "ja"}, 5, "800\t度", "804\t秒"},
      {{"--list", "29"}, 5, "3000\tPas", "3004\tlbfsec/inch^2"},
  };
  for (const auto& c : cases) {
    const Outcome r = RunWith(c.args);
    EXPECT_EQ(r.status, kExitOk) << c.args[1];
    const auto units = Lines(r.out);
    ASSERT_EQ(units.size(), c.count) << c.args[1];
    EXPECT_EQ(units.front(), c.first);
    EXPECT_EQ(units.back(), c.last);
  }

  for (const char* dimension : {"30", "parsec", "electric"}) {
    const Outcome r = RunWith({"--list", dimension});
    EXPECT_EQ(r.status, kExitUsage) << dimension;
    EXPECT_EQ(r.out, "") << dimension;
    EXPECT_THAT(r.err, HasSubstr(dimension));
  }
}

TEST(RunCli, BatchWritesOneLinePerInputLine) {
  const std::string input =
      "5\t107\t100\n"
      "0\tCelcius\tK(Kelvin)\n"
      "5\t107\n"                 // 3: malformed
      "1e39\tmiles\tm(meter)\n"  // 4: overflow
      "12abc\t107\t100\n"        // 5: converted, with a warning
      "\n"                       // 6: malformed
      "1\tparsec\tm(meter)\n"    // 7: unknown unit
      "1\tparsec\tm(meter)\n"    // 8: again, after the same pair failed
      "1\t町\t坪\r\n"            // 9: CR LF
      "1\t2\t3\t4\n"             // 10: too many fields
      "1\t107\t100";             // 11: no final line break
  const Outcome r = RunWith({"--batch"}, input);
  EXPECT_EQ(r.status, kExitConversionFailed);
  EXPECT_EQ(r.out, "8046.72\n273.1\n\n\n19312.13\n\n\n\n3000\n\n1609.344\n");
  const auto errors = Lines(r.err);
  ASSERT_EQ(errors.size(), 8u) << r.err;
  EXPECT_EQ(errors[0], "tazmerin-convert: line 3: malformed line: expected VALUE<TAB>FROM<TAB>TO");
  EXPECT_EQ(errors[1], "tazmerin-convert: line 4: Error No. 6");
  EXPECT_EQ(errors[2], "Error Message : Overflow");
  EXPECT_THAT(errors[3], StartsWith("tazmerin-convert: line 5: warning: ignored \"abc\""));
  EXPECT_THAT(errors[4], StartsWith("tazmerin-convert: line 6: malformed"));
  EXPECT_THAT(errors[5], StartsWith("tazmerin-convert: line 7: unknown unit \"parsec\""));
  EXPECT_THAT(errors[6], StartsWith("tazmerin-convert: line 8: unknown unit \"parsec\""));
  EXPECT_THAT(errors[7], StartsWith("tazmerin-convert: line 10: malformed"));
}

TEST(RunCli, BatchOfGoodLinesSucceeds) {
  const Outcome r = RunWith({"--batch", "--lang", "ja"}, "1\tﾏｲﾙ\tﾒｰﾄﾙ\n-40\t℃(摂氏)\tF(華氏)\n");
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.out, "1609.344\n-40\n");
  EXPECT_EQ(r.err, "");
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
  input += std::string(3 << 20, ' ') + "5\t107\t100\n";
  expected += "8046.72\n";
  const Outcome r = RunWith({"--batch"}, input);
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out == expected) << "output differs; " << Lines(r.out).size() << " lines";
}

}  // namespace
}  // namespace taz
