/*
 * Checks how typed text becomes a number: which leading part is read, where reading stops, and
 * which values fail as overflow. Tables of texts fix the lenient reading, and small tests cover
 * the locale and the narrowing to single precision. The fast path is then held against the general
 * one: each reading, or the failure it throws, becomes a plain record that can be compared bit for
 * bit, over chosen and random texts. The last test covers the exact decimal reading, which must
 * stop at the same byte as the general path.
 */
#include "format/number_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "app/errors.h"

namespace taz {
namespace {

struct ReadCase {
  const char* text;
  double value;
  const char* ignored;
};

TEST(ReadNumber, LeadingNumericPart) {
  // Blanks inside a number are skipped, so "1 2 3" is 123 and "1 e 2" is 100, but a carriage
  // return ends it: "1\r5" is 1. An exponent mark without digits is not part of the number, so
  // "1e+" gives 1 and leaves "e+". Values too small for a double become 0 without a failure.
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
    // This comparison tolerates a few units in the last place; the bit-for-bit tests further down
    // are the strict ones.
    EXPECT_DOUBLE_EQ(reading.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(IgnoredPart(c.text, reading), c.ignored) << '"' << c.text << '"';
  }
}

TEST(ReadNumber, BeyondTheDoubleRangeIsAnOverflow) {
  // The third exponent does not fit a signed 64-bit integer either, so it must end as an overflow
  // and not wrap round to a small exponent.
  for (const char* text : {"1e400", "-1e400", "1e99999999999999999999", "１ｅ４００"}) {
    try {
      ReadNumber(text);
      // Reached only if nothing was thrown; without it a text read as some value would pass
      // unnoticed.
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
  // The locale belongs to the whole process, so it is put back for the tests that run after this
  // one.
  std::setlocale(LC_ALL, "C");
}

TEST(NarrowToSingle, RoundsOnceAndOverflowsBeyondSingleRange) {
  EXPECT_EQ(NarrowToSingle(1609.344), 1609.344f);
  // The double lies slightly below the largest float and rounds to it, so it must still be
  // accepted; 1e39 is beyond it and must throw.
  EXPECT_EQ(NarrowToSingle(3.4028234e38), 3.4028234e38f);
  EXPECT_EQ(NarrowToSingle(1e-50), 0.0f);
  for (double v : {1e39, -1e39, 1e300}) {
    EXPECT_THROW(NarrowToSingle(v), Failure) << v;
  }
}

}  // namespace
}  // namespace taz

namespace taz {
namespace {

// A reading as the two paths give it: value bits and end, or the failure.
struct ReadOutcome {
  bool failed = false;
  int error = 0;
  // The bits, not the double, are compared, so that -0 and 0 count as different.
  std::uint64_t bits = 0;
  std::size_t end = 0;
  bool operator==(const ReadOutcome&) const = default;
};

template <typename Read>
ReadOutcome Outcome(Read read, std::string_view text) {
  try {
    const NumberReading r = read(text);
    return {false, 0, std::bit_cast<std::uint64_t>(r.value), r.end};
  } catch (const Failure& f) {
    // Value and end stay 0 on a failure, so two failures are equal exactly when their error
    // numbers are.
    return {true, f.number(), 0, 0};
  }
}

// The general path is the reference. ReadPlainNumber may decline a text by returning nothing,
// which is no error; but once it accepts one, the general path must not have failed, and value
// bits and end must match.
void ExpectBothPathsAgree(std::string_view text) {
  const ReadOutcome general = Outcome(ReadNumberPrefixGeneral, text);
  EXPECT_EQ(Outcome(ReadNumberPrefix, text), general) << '"' << text << '"';
  if (const auto plain = ReadPlainNumber(text)) {
    EXPECT_FALSE(general.failed) << '"' << text << '"';
    EXPECT_EQ(std::bit_cast<std::uint64_t>(plain->value), general.bits) << '"' << text << '"';
    EXPECT_EQ(plain->end, general.end) << '"' << text << '"';
  }
}

TEST(ReadPlainNumber, ReadsExactlyAsTheGeneralPathOnTrickyTexts) {
  // Several texts sit on rounding edges: 2.4e-324 and 2.5e-324 lie on either side of half the
  // smallest subnormal, 9007199254740993 is 2^53 + 1, midway between two doubles, and
  // 1.7976931348623159e308 is just past the largest double. A 1 with 400 zeros and e-400 is simply
  // 1, though its digits alone would overflow.
  const std::string tricky[] = {"5",
                                "-0",
                                "+0",
                                "0",
                                "-.5",
                                "+.5",
                                ".5",
                                "5.",
                                ".",
                                "-",
                                "+",
                                "",
                                "1e5",
                                "1E+05",
                                "1e-5",
                                "1e-0005",
                                "1e00005",
                                "1e99999",
                                "1e400",
                                "-1e400",
                                "1e-400",
                                "-1e-400",
                                "0e999",
                                "0.000e-9999",
                                "1e308",
                                "1.7976931348623157e308",
                                "1.7976931348623159e308",
                                "4.9e-324",
                                "2.4e-324",
                                "2.5e-324",
                                "1e-310",
                                "00012",
                                "007.50",
                                "1.2.3",
                                "12abc",
                                " 5",
                                "5 ",
                                "5\t",
                                "１２",
                                "1２",
                                "－5",
                                "1e",
                                "1e+",
                                "1e-",
                                "e5",
                                ".e5",
                                "1ee5",
                                "--5",
                                "+-5",
                                "5-",
                                "1.5e+3x",
                                "0x10",
                                "inf",
                                "nan",
                                "1,5",
                                std::string(400, '9'),
                                "0." + std::string(400, '0') + "1",
                                "1" + std::string(400, '0') + "e-400",
                                "123456789012345678901234567890",
                                "9007199254740993",
                                "0.1000000000000000055511151231257827"};
  for (const std::string& text : tricky) ExpectBothPathsAgree(text);
  // The fast path takes the plain forms it is there for.
  for (const char* text : {"5", "-12.25", "+.5", "3e7", "1.5E-07", "007"}) {
    // Needed because the agreement check also passes when the fast path declines everything.
    EXPECT_TRUE(ReadPlainNumber(text).has_value()) << text;
  }
}

TEST(ReadPlainNumber, ReadsExactlyAsTheGeneralPathOnRandomTexts) {
  std::mt19937 random(7);
  // Digits fill 25 of the 32 places, so many texts start like a number while signs, points,
  // exponent marks, a blank and a letter still turn up in odd positions.
  const std::string_view alphabet = "0123456789012345678901234.+-eE x";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1), length(1, 14);
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += alphabet[pick(random)];
    ExpectBothPathsAgree(text);
  }
  std::uniform_int_distribution<std::uint64_t> anyBits;
  char buffer[64];
  for (int i = 0; i < 100000; ++i) {
    // Random bit patterns spread over the whole exponent range, which picking evenly between two
    // bounds would not; infinities and NaNs are skipped below.
    const double value = std::bit_cast<double>(anyBits(random));
    if (!std::isfinite(value)) continue;
    const auto format = i % 3 == 0   ? std::chars_format::scientific
                        : i % 3 == 1 ? std::chars_format::general
                                     : std::chars_format::fixed;
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr;
    // On lack of room to_chars returns the end of the buffer, so this test catches it; a text
    // filling the buffer exactly is skipped too.
    if (end == buffer + sizeof buffer) continue;  // fixed form too long for the buffer
    ExpectBothPathsAgree(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
  }
}

// The exact reading: the digits and exponent of the decimal as typed,
// wherever ReadNumberPrefix stops.
TEST(ReadDecimalPrefix, KeepsTheTypedDecimalExactly) {
  // Writes a decimal as digits, "e" and exponent, peeling off the last digit by dividing by ten:
  // 125 gives 5, then 2, then 1, each put in front. It works on a copy because the loop uses the
  // mantissa up.
  const auto digits = [](const DecimalNumber& v) {
    std::string text;
    BigUnsigned m = v.mantissa;
    while (!m.IsZero()) {
      BigUnsigned q, r;
      BigUnsigned::DivMod(m, BigUnsigned(10), &q, &r);
      text.insert(text.begin(), static_cast<char>('0' + r.Low64()));
      m = q;
    }
    return (v.negative ? "-" : "") + (text.empty() ? "0" : text) + "e" + std::to_string(v.exponent);
  };
  const struct {
    const char* text;
    const char* decimal;
    // Counted in bytes: the four full-width characters of "１２．５ m" take three each, giving 12, and
    // the blank after them is not included.
    std::size_t end;
  } cases[] = {
      {"12.50", "125e-1", 5},
      {"-0.000120", "-12e-5", 9},
      {"１２．５ m", "125e-1", 12},
      {"3e38", "3e38", 4},
      {"1234567890123456789012345678901234567890", "123456789012345678901234567890123456789e1", 40},
      {"1.0000000000000000000000000000000000000015", "1000000000000000000000000000000000000002e-39",
       42},                  // 41 digits: rounded to 40, half to even
      {"1e-401", "0e0", 6},  // too small: 0
      {"abc", "0e0", 0},
      {"0.000", "0e0", 5},
  };
  for (const auto& c : cases) {
    const DecimalReading reading = ReadDecimalPrefix(c.text);
    EXPECT_EQ(digits(reading.value), c.decimal) << c.text;
    EXPECT_EQ(reading.end, c.end) << c.text;
    EXPECT_EQ(reading.end, ReadNumberPrefixGeneral(c.text).end) << c.text;
  }
  EXPECT_TRUE(ReadDecimalPrefix("1e999999").value.beyondRange);
  // 1e400 overflows a double but is still held as a decimal, so callers cannot take this flag for
  // the double's limit.
  EXPECT_FALSE(ReadDecimalPrefix("1e400").value.beyondRange);

  const auto plain = ReadPlainDecimal("-1234.5e-3");
  ASSERT_TRUE(plain.has_value());
  EXPECT_TRUE(plain->negative);
  EXPECT_EQ(plain->mantissa, 12345u);
  // One digit after the point and the typed -3 add up to -4: 12345e-4 is 1.2345.
  EXPECT_EQ(plain->exponent, -4);
  // Unlike the prefix readers, which take "1e" as 1, this one gives no value at all for a trailing
  // blank, an unfinished exponent, twenty digits or a four-digit exponent.
  for (const char* other : {"12345678901234567890", "1e", "1 ", "1e1234", "--1", ""}) {
    EXPECT_FALSE(ReadPlainDecimal(other).has_value()) << other;
  }
}

}  // namespace
}  // namespace taz
