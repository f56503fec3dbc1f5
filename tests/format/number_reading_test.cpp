#include "format/number_reading.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "app/errors.h"

namespace taz {
namespace {

struct ReadCase {
  const char* text;
  double value;
  const char* ignored;
};

TEST(ReadNumber, LeadingNumericPart) {
  const ReadCase cases[] = {
      {"5", 5, ""},
      {"12abc", 12, "abc"},
      {"abc", 0, "abc"},
      {"", 0, ""},
      {"1,000", 1, ",000"},
      {"2,5", 2, ",5"},
      {"2.5e3", 2500, ""},
      {"2.5E-3", 0.0025, ""},
      {"-40", -40, ""},
      {"-.5", -0.5, ""},
      {"+.5", 0.5, ""},
      {".", 0, "."},
      {"-", 0, "-"},
      {"1e", 1, "e"},
      {"1e+", 1, "e+"},
      {"1e+x", 1, "e+x"},
      {"1.2.3", 1.2, ".3"},
      {"1 2 3", 123, ""},
      {" \t1\n5 ", 15, ""},
      {"1 e 2", 100, ""},
      {"5 m", 5, "m"},
      {"1\r5", 1, "\r5"},
      {"1e-400", 0, ""},
      {"0e999999", 0, ""},
      {"0.0000001e-400", 0, ""},
      // Full-width forms, as typed with the input method on.
      {"１２．５", 12.5, ""},
      {"－３", -3, ""},
      {"＋２ｅ３", 2000, ""},
      {"２Ｅ－１", 0.2, ""},
      {"　１　２", 12, ""},
      {"１２　ｍ", 12, "ｍ"},
  };
  for (const auto& c : cases) {
    const NumberReading reading = ReadNumberPrefix(c.text);
    EXPECT_DOUBLE_EQ(reading.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(IgnoredPart(c.text, reading), c.ignored) << '"' << c.text << '"';
  }
}

TEST(ReadNumber, BeyondTheDoubleRangeIsAnOverflow) {
  for (const char* text : {"1e400", "-1e400", "1e99999999999999999999", "１ｅ４００"}) {
    try {
      ReadNumber(text);
      ADD_FAILURE() << text << " read without failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.number(), kErrOverflow) << text;
    }
  }
}

TEST(ReadNumber, IgnoresTheLocale) {
  // A German locale would read "1,5" as 1.5; the value box never does.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_ALL, "C");
  EXPECT_DOUBLE_EQ(ReadNumber("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(ReadNumber("1,5"), 1.0);
  std::setlocale(LC_ALL, "C");
}

TEST(NarrowToSingle, RoundsOnceAndOverflowsBeyondSingleRange) {
  EXPECT_EQ(NarrowToSingle(1609.344), 1609.344f);
  EXPECT_EQ(NarrowToSingle(3.4028234e38), 3.4028234e38f);
  EXPECT_EQ(NarrowToSingle(1e-50), 0.0f);
  for (double v : {1e39, -1e39, 1e300}) {
    EXPECT_THROW(NarrowToSingle(v), Failure) << v;
  }
}

}  // namespace
}  // namespace taz
