/*
 * Checks how a settings text is turned into lines, read and changed by key, and written out again
 * byte for byte. Most tests start from a document filled with the first-start template; they then
 * either parse another text over it or set values in it, and compare the formatted result, single
 * values or comment columns. Parsing replaces the lines held before, so one document can serve
 * many cases in a row. Expected texts come from fixture files or are spelled out in the test, with
 * CR LF as the line end. Lines are counted from 0, comment columns from 1.
 */
#include "settings/settings_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/fake_window.h"
#include "support/file_text.h"

namespace taz {
namespace {

using testing::SettingsFixture;

// The text a parse leaves behind, written out again.
std::string Reformatted(std::string_view text) {
  // A document of its own keeps the caller's lines and comment columns out of the result. The
  // parse result is dropped, so for a broken text this returns just the lines kept before the
  // break.
  SettingsDocument document;
  document.Parse(text);
  return document.Format();
}

// GoogleTest builds a new fixture object for each test, so lines set or parsed in one test never
// reach the next. The template takes its window values from the fake window, which therefore has
// to exist before SetUp runs.
class SettingsDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { doc = SettingsDocument::Template(window); }
  testing::FakeWindow window;
  SettingsDocument doc;
};

TEST_F(SettingsDocumentTest, FirstStartFileIsTheTemplateWithTheSettingsInForce) {
  // The order matters as much as the names, because a key's index is its position here: UNITS_0
  // has to stand at index 11, right after HISTORY.
  std::vector<std::string> names{"VERSION",         "LANGUAGE",      "DIMENSION",   "FORM_COLOR",
                                 "WINDOW_WIDTH",    "WINDOW_HEIGHT", "WINDOW_LEFT", "WINDOW_TOP",
                                 "LIVE_CONVERSION", "PRECISE",       "HISTORY"};
  for (int d = 0; d < kDimensionCount; ++d) names.push_back("UNITS_" + std::to_string(d));
  ASSERT_EQ(std::vector<std::string>(kSettingKeyNames.begin(), kSettingKeyNames.end()), names);
  EXPECT_EQ(doc.LineCount(), 18u);
  // Every key but the live conversion and precise options and the unit
  // pairs has its template line.
  for (std::size_t key = 0; key < kSettingKeyNames.size(); ++key) {
    const auto index = static_cast<std::int16_t>(key);
    // FORM_COLOR and HISTORY have no template line either, which leaves seven keys with one:
    // VERSION, LANGUAGE, DIMENSION and the four window keys.
    EXPECT_EQ(doc.Has(index), index != kKeyFormColor && index != kKeyLiveConversion &&
                                  index != kKeyPrecise && index != kKeyHistory &&
                                  index < kKeyFirstUnitPair)
        << kSettingKeyNames[key];
  }
  // A save writes the language in force (1) over the template's placeholder.
  doc.Set(kKeyLanguage, "1");
  const std::string text = doc.Format();
  EXPECT_EQ(text.size(), 805u);
  EXPECT_EQ(text, SettingsFixture("first_start.ini"));
}

TEST_F(SettingsDocumentTest, FileTheProgramWroteFormatsBackToTheSameBytes) {
  const std::string file = SettingsFixture("first_start.ini");
  EXPECT_EQ(doc.Parse(file), kSettingsDone);
  EXPECT_EQ(doc.Format(), file);
  EXPECT_EQ(doc.Get(kKeyWindowTop), "1215");
}

TEST_F(SettingsDocumentTest, GoldenFilesFormatBackAsExpected) {
  // Each NAME.ini is written back as NAME.expected.ini, or unchanged.
  const struct {
    const char* name;
    SettingsResult result;
    // When true, the input itself is the expected text and no .expected.ini file is read.
    bool unchanged;
  } cases[] = {
      {"tab_before_comment", kSettingsDone, false},
      {"lower_case_key_with_blanks", kSettingsDone, false},
      {"unknown_key", kSettingsDone, false},
      {"comment_lines", kSettingsDone, false},
      {"quoted_values", kSettingsDone, false},
      {"final_line_without_crlf", kSettingsDone, false},
      {"version_in_final_line_without_crlf", kSettingsDone, false},
      {"lines_after_the_last_crlf", kSettingsDone, false},
      {"lone_cr_and_lf", kSettingsDone, true},
      {"non_ascii_comments", kSettingsDone, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    const std::string input = SettingsFixture(name + ".ini");
    EXPECT_EQ(doc.Parse(input), c.result);
    const std::string written = doc.Format();
    EXPECT_EQ(written, c.unchanged ? input : SettingsFixture(name + ".expected.ini"));
    // What was written once is written again unchanged.
    EXPECT_EQ(Reformatted(written), written);
  }
}

TEST_F(SettingsDocumentTest, ValuesAsReadFromTheGoldenFiles) {
  // Enclosing quotes are gone from the values, while a blank or an apostrophe within a value
  // stays, as in 1 0 and a'b.
  doc.Parse(SettingsFixture("quoted_values.ini"));
  EXPECT_EQ(doc.Get(kKeyVersion), "MORVEL");
  EXPECT_EQ(doc.Get(kKeyLanguage), "1 0");
  EXPECT_EQ(doc.Get(kKeyDimension), "1");
  EXPECT_EQ(doc.Get(kKeyWindowTop), "12");
  EXPECT_EQ(doc.Get(kKeyWindowLeft), "a'b");
  EXPECT_EQ(doc.Get(kKeyFormColor), "5");
  // Lines after the last CR LF are read as any other line; the lower
  // LANGUAGE line does not win over the upper one.
  doc.Parse(SettingsFixture("lines_after_the_last_crlf.ini"));
  EXPECT_EQ(doc.Get(kKeyLanguage), "0");
  EXPECT_EQ(doc.Get(kKeyDimension), "3");
  // The file parsed before gave 12 and a'b for these two keys; reading them empty now shows that a
  // parse keeps nothing of the earlier text.
  EXPECT_EQ(doc.Get(kKeyWindowTop), "");
  EXPECT_EQ(doc.Get(kKeyWindowLeft), "");
  doc.Parse(SettingsFixture("tab_before_comment.ini"));
  EXPECT_EQ(doc.Line(1).Indent, 8);
  EXPECT_EQ(doc.Line(1).CommentColumn, 25);
  EXPECT_EQ(doc.Line(1).Comment, "after\tmark");
}

TEST_F(SettingsDocumentTest, WhatMakesATextValidOrNot) {
  // A text passes when it has at least one CR LF, its uppermost VERSION line holds the marker in
  // exact case once quotes are removed, and each known key above the last CR LF has an = followed
  // by a value that is neither blank nor just a comment. Unknown keys do not make it fail.
  const struct {
    const char* name;
    std::string text;
    SettingsResult result;
  } cases[] = {
      {"empty text", "", kSettingsFailed},
      {"no line break at all", "VERSION=MORVEL", kSettingsFailed},
      {"line feeds only", "VERSION=MORVEL\nLANGUAGE=1\n", kSettingsFailed},
      {"a lone CR ends no line", "VERSION=MORVEL\r", kSettingsFailed},
      {"version after the last CR LF, ended by LF", "'x\r\nVERSION=MORVEL\n", kSettingsDone},
      {"version after the last CR LF, not ended", "'x\r\nVERSION=MORVEL", kSettingsDone},
      {"a broken line after the last CR LF is kept as a comment",
       "VERSION=MORVEL\r\nLANGUAGE=\nDIMENSION", kSettingsDone},
      {"plain version line", "VERSION=MORVEL\r\n", kSettingsDone},
      {"marker in lower case", "VERSION=morvel\r\n", kSettingsFailed},
      {"marker in quotes", "VERSION=\"MORVEL\"\r\n", kSettingsDone},
      {"marker with a comment straight after", "VERSION=MORVEL'x\r\n", kSettingsDone},
      {"no version line", "LANGUAGE=1\r\n", kSettingsFailed},
      {"uppermost version line decides", "VERSION=1.02\r\nVERSION=MORVEL\r\n", kSettingsFailed},
      {"another marker above is ignored only when lower", "VERSION=MORVEL\r\nVERSION=OTHER\r\n",
       kSettingsDone},
      {"key line without value", "VERSION=MORVEL\r\nLANGUAGE=\r\n", kSettingsFailed},
      {"key line with a blank value", "VERSION=MORVEL\r\nLANGUAGE=   \r\n", kSettingsFailed},
      {"key alone on its line", "VERSION=MORVEL\r\nLANGUAGE\r\n", kSettingsFailed},
      {"key and a blank but no =", "VERSION=MORVEL\r\nLANGUAGE 1\r\n", kSettingsFailed},
      {"value replaced by a comment", "VERSION=MORVEL\r\nLANGUAGE= 'none\r\n", kSettingsFailed},
      {"= only inside a comment", "VERSION=MORVEL\r\nLANGUAGE 'a=1\r\n", kSettingsFailed},
      {"unknown key with a value", "VERSION=MORVEL\r\nCOLOUR=red\r\n", kSettingsDone},
      {"characters between key and =", "VERSION=MORVEL\r\nLANGUAGE x =1\r\n", kSettingsDone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(doc.Parse(c.text), c.result) << c.name;
  }
}

TEST_F(SettingsDocumentTest, ParsingStopsAtABrokenLine) {
  EXPECT_EQ(doc.Parse("VERSION=MORVEL\r\n'note\r\nLANGUAGE=\r\nDIMENSION=3\r\n"), kSettingsFailed);
  // The version line and the note stay; the broken LANGUAGE line and the intact DIMENSION line
  // below it are both dropped.
  EXPECT_EQ(doc.LineCount(), 2u);
  EXPECT_EQ(doc.Get(kKeyDimension), "");
}

TEST_F(SettingsDocumentTest, BlanksBetweenKeyAndEqualsAreKeptAndOtherCharactersBecomeBlanks) {
  // The three characters between key and =, blank, x, blank, become three blanks, so the = keeps
  // its column. The key is written in upper case and the two blanks before the value stay.
  EXPECT_EQ(Reformatted("VERSION=MORVEL\r\nlanguage x =  1\r\n"),
            "VERSION=MORVEL\r\nLANGUAGE   =  1\r\n");
}

TEST_F(SettingsDocumentTest, TheUppermostLineIsReadAndChanged) {
  doc.Parse("VERSION=MORVEL\r\nLANGUAGE=0 'upper\r\nLANGUAGE=1 'lower\r\n");
  EXPECT_EQ(doc.Get(kKeyLanguage), "0");
  doc.Set(kKeyLanguage, "1");
  EXPECT_EQ(doc.Format(), "VERSION=MORVEL\r\nLANGUAGE=1 'upper\r\nLANGUAGE=1 'lower\r\n");
  // Both lines hold 1 by now, so setting 0 is what tells them apart: the lower line must still
  // read 1.
  doc.Set(kKeyLanguage, "0");
  EXPECT_EQ(doc.Line(2).Value, "1");
}

TEST_F(SettingsDocumentTest, AMissingKeyIsAppendedWithoutBlanks) {
  doc.Parse("VERSION=MORVEL  'v\r\n");
  EXPECT_EQ(doc.Get(kKeyDimension), "");
  doc.Set(kKeyDimension, "12");
  EXPECT_EQ(doc.Format(), "VERSION=MORVEL  'v\r\nDIMENSION=12\r\n");
}

TEST_F(SettingsDocumentTest, IndexesOutsideTheRegistryReadEmptyAndChangeNothing) {
  doc.Parse(SettingsFixture("first_start.ini"));
  const std::string before = doc.Format();
  // The two indexes just outside the range, below and above. A known key without a line gets one
  // appended on Set, but these must add none; -1 is also the index given to comment-only template
  // lines, which must not be taken as a match.
  for (std::int16_t index :
       {std::int16_t{-1}, static_cast<std::int16_t>(kSettingKeyNames.size())}) {
    EXPECT_EQ(doc.Get(index), "");
    doc.Set(index, "5");
  }
  EXPECT_EQ(doc.Format(), before);
}

TEST_F(SettingsDocumentTest, OnlyOnePairOfEnclosingQuotesIsRemoved) {
  const struct {
    std::string value;
    std::string read;
  } cases[] = {
      {"\"\"", ""}, {"\"", "\""}, {"\"\"x\"\"", "\"x\""}, {"\"a", "\"a"}, {"a\"", "a\""},
  };
  for (const auto& c : cases) {
    // The template has no FORM_COLOR line, so the first case appends one and the later ones
    // overwrite it. A lone quote stays, since a pair needs two characters.
    doc.Set(kKeyFormColor, c.value);
    EXPECT_EQ(doc.Get(kKeyFormColor), c.read) << c.value;
  }
}

TEST_F(SettingsDocumentTest, ACommentReachedByItsLineMovesOneBlankAfterTheText) {
  // "LANGUAGE=" is 9 characters; the template's comments stand in column 32.
  const struct {
    std::size_t valueLength;
    std::string between;
    int column;
  } cases[] = {
      {21, " ", 32},  // text of 30: the mark keeps its column
      {22, "", 32},   // text of 31: the mark follows it directly
      {23, " ", 34},  // text of 32: the mark moves to length + 2
      {40, " ", 51},
  };
  for (const auto& c : cases) {
    // A moved comment keeps its new column, so each case needs a fresh template to start from
    // column 32 again.
    doc = SettingsDocument::Template(window);
    const std::string value(c.valueLength, '7');
    doc.Set(kKeyLanguage, value);
    EXPECT_EQ(doc.FormatLine(10), "LANGUAGE=" + value + c.between + "'0)English 1)Japanese.\r\n");
    EXPECT_EQ(doc.Line(10).CommentColumn, c.column) << c.valueLength;
  }
  // Once moved, the comment stays in its new column for a shorter value.
  doc.Set(kKeyLanguage, "1");
  // The last case left the mark in column 51: 10 characters of text and 40 blanks put it there
  // again.
  EXPECT_EQ(doc.FormatLine(10), "LANGUAGE=1" + std::string(40, ' ') + "'0)English 1)Japanese.\r\n");
}

TEST_F(SettingsDocumentTest, TemplateLinesInheritThePreviousCommentColumn) {
  doc = SettingsDocument();
  doc.AddTemplateLine(-1, "", "a", 5);
  doc.AddTemplateLine(-1, "", "b");
  // Column 0 puts the mark one blank after the text, here 11 + 2 = 13. The next line inherits that
  // 0 and not the 13, so its mark stands at 10 + 2 = 12. Line b above inherits column 5, hence its
  // four blanks.
  doc.AddTemplateLine(kKeyDimension, "3", "c", 0);
  doc.AddTemplateLine(kKeyLanguage, "1", "d");
  EXPECT_EQ(doc.Format(), "    'a\r\n    'b\r\nDIMENSION=3 'c\r\nLANGUAGE=1 'd\r\n");
}

TEST_F(SettingsDocumentTest, NumbersAreWrittenPositionallyWithoutLocale) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {6225, "6225"},     {-1, "-1"},          {0.5f, "0.5"},         {-0.0f, "0"},
      {1e7f, "10000000"}, {1234.5f, "1234.5"}, {2.5e-5f, "0.000025"},
  };
  // Negative zero loses its sign, and neither large nor small values get an exponent. 2.5e-5f has
  // no exact binary form, yet it is written with its short digits rather than the long expansion
  // of the stored value.
  for (const auto& c : cases) EXPECT_EQ(SettingNumberText(c.value), c.text);
}

}  // namespace
}  // namespace taz
