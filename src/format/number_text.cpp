/*
 * Writes floats and doubles as decimal text and normalises number text to positional form.
 * RenderResultValue gives up to 7 significant digits and switches to an "E" form for large and
 * small exponents; NormalizeNumberText trims such a text and lets ExpandExponent write the
 * exponent out as zeros or a moved point. DisplayText gets its text directly from
 * WriteDisplayText, and PreciseDisplayText works from up to 15 digits of a double. Exceptions
 * raised while normalising are turned into an error number with empty text.
 */
#include "format/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include "app/errors.h"
#include "format/display_text.h"

namespace taz {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kFirstExponentFormAbove = 7;   // 1E+07 and up
constexpr int kFirstExponentFormBelow = -4;  // below 1E-04

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The numeric value of the longest leading part of `text` that reads as an
// optionally signed decimal number; 0 when it does not start with one.
double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string digits;
  bool sawDigit = false;
  while (i < text.size() && IsDigit(text[i])) digits += text[i++], sawDigit = true;
  if (i < text.size() && text[i] == '.') {
    digits += text[i++];
    while (i < text.size() && IsDigit(text[i])) digits += text[i++], sawDigit = true;
  }
  if (!sawDigit) return 0;
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  double value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Only hundreds of digits get here: huge when a digit before the point
    // is not zero, otherwise tiny (but still of its sign).
    const std::size_t point = digits.find('.');
    // Without a point the search gives npos and substr takes the whole text. The infinity chosen
    // for a huge number later makes ToInt16 throw.
    const bool huge = digits.substr(0, point).find_first_not_of('0') != std::string::npos;
    value =
        huge ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::denorm_min();
  }
  return negative ? -value : value;
}

// A number held as a 16-bit integer: rounded half to even, overflow beyond.
std::int16_t ToInt16(double value) {
  const double rounded = std::nearbyint(value);
  // Written as a negated range test so that NaN, which fails both comparisons, throws as well.
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw Failure(kErrOverflow);
  return static_cast<std::int16_t>(rounded);
}

// Moves the point by the exponent. `p` is the 1-based place of the point among the digits:
// "1.5E+03" starts with p = 2 and digits "15", and the exponent makes p = 5.
std::string ExpandExponent(const std::string& s, std::size_t markerIndex) {
  std::string m = s.substr(0, markerIndex);
  const std::string_view x = std::string_view(s).substr(markerIndex + 1);
  // Decided by value, not by the "-" character, so a negative zero mantissa loses its sign.
  const bool negative = LeadingNumber(m) < 0;

  const std::size_t firstUseful = m.find_first_of("0123456789.");
  if (firstUseful != std::string::npos) m.erase(0, firstUseful);

  // Without a point, it is taken to stand just after the last digit. A mantissa of more than 32766
  // characters overflows here.
  int p = ToInt16(static_cast<double>(m.size()) + 1);
  if (const std::size_t point = m.find('.'); point != std::string::npos) {
    p = static_cast<int>(point) + 1;
    m.erase(point, 1);
  }
  // Both the exponent and the sum must fit in 16 bits. A fractional exponent is rounded first, so
  // "1E2.5" moves the point by 2.
  p = ToInt16(static_cast<double>(p) + ToInt16(LeadingNumber(x)));

  const int length = static_cast<int>(m.size());
  // "1.5E-03" gives p = -1, so two zeros go between "0." and "15": "0.0015".
  if (p < 1) {
    m = "0." + std::string(static_cast<std::size_t>(1 - p), '0') + m;
  } else if (p > length) {
    // With p = 5 and two digits, two zeros are added: "1500". When p is just past the last digit,
    // none are.
    m += std::string(static_cast<std::size_t>(p - length - 1), '0');
  } else {
    // p = 1 puts the point in front, so "1.5E-01" becomes ".15"; NormalizeNumberText then adds the
    // leading zero.
    m.insert(static_cast<std::size_t>(p - 1), ".");
  }
  return negative ? "-" + m : m;
}

}  // namespace

std::string RenderResultValue(float value) {
  // Negative zero compares equal to 0, so it too is shown without a sign.
  if (value == 0 || std::isnan(value)) return "0";
  if (std::isinf(value)) return value < 0 ? "-1E+39" : "1E+39";

  // Scientific form with 7 significant digits, rounded from the exact value.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  const std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (IsDigit(c)) digits += c;
  }
  // The exponent is the one after rounding, so a value just below 1E-04 that rounds up to it gets
  // the positional form.
  const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = negative ? "-" : "";
  if (exponent >= kFirstExponentFormAbove || exponent < kFirstExponentFormBelow) {
    text += digits.front();
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    // The exponent has at least two digits, as in "1E+07".
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  } else if (exponent >= 0) {
    const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
    // Dropped trailing zeros come back when they stand before the point: digits "12" with exponent
    // 2 give "120".
    if (digits.size() <= intDigits) {
      text += digits + std::string(intDigits - digits.size(), '0');
    } else {
      text += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
  } else {
    // Digits "5" with exponent -3 take two zeros after the point: "0.005".
    text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return text;
}

Outcome<std::string> NormalizeNumberText(std::string_view text) {
  try {
    std::string s(text);
    if (const std::size_t first = s.find_first_not_of(' '); first != std::string::npos) {
      s.erase(0, first);
    }
    // After the leading spaces are gone, everything from the next space on is dropped: "12 34"
    // becomes "12".
    if (const std::size_t space = s.find(' '); space != std::string::npos) s.erase(space);

    std::size_t marker = std::string::npos;
    bool stopped = false;
    for (std::size_t i = 0; i < s.size() && !stopped; ++i) {
      const char c = s[i];
      if (IsDigit(c) || c == '.' || c == '+' || c == '-') continue;
      if (c == 'e' || c == 'E') {
        if (marker == std::string::npos) {
          marker = i;
        } else {
          // A second marker voids the first, so "1E2E3" gives an empty text.
          marker = std::string::npos;
          stopped = true;
        }
        continue;
      }
      stopped = true;
    }
    // A foreign character empties the result unless a marker came before it: "12x" gives nothing,
    // but "1E2x" still expands to "100", since the exponent is read only as far as it is a number.
    std::string r = stopped ? std::string() : s;
    if (marker != std::string::npos) r = ExpandExponent(s, marker);

    if (!r.empty()) {
      if (r.front() == '.') {
        r.insert(r.begin(), '0');
      } else if (r.size() > 1 && (r[0] == '+' || r[0] == '-') && r[1] == '.') {
        r.insert(r.begin() + 1, '0');
      }
      // Comes after the zero is inserted, so a lone "." becomes "0." and then "0".
      if (r.back() == '.') r.pop_back();
    }
    return {std::move(r), kErrNone};
  } catch (...) {
    // An exponent outside the 16-bit range, such as in "1E99999", ends up here.
    return {{}, ErrorNumberOfCurrentException()};
  }
}

std::int16_t CharClass(std::string_view text, std::int16_t position) {
  // Positions count bytes from 1. A position outside the text gives the same 0 as a space.
  if (position < 1 || static_cast<std::size_t>(position) > text.size()) return 0;
  const char c = text[static_cast<std::size_t>(position) - 1];
  if (c == ' ') return 0;
  if (IsDigit(c)) return 2;
  if (c == '.') return 3;
  if (c == '+') return 4;
  if (c == '-') return 5;
  return 8;
}

std::string DisplayText(float value) {
  char buffer[kDisplayTextCapacity];
  // The returned end closes the range, so the buffer needs no terminating zero.
  return std::string(buffer, WriteDisplayText(value, buffer));
}

std::string PreciseDisplayText(double value) {
  // Infinities are shown as "0" here, unlike in RenderResultValue.
  if (value == 0 || !std::isfinite(value)) return "0";
  // "-d.ddddddddddddddde±x", correctly rounded by the library.
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  for (const char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  const char* first = text.data() + e + 1;
  // std::from_chars accepts a leading "-" but not "+".
  if (*first == '+') ++first;
  std::from_chars(first, text.data() + text.size(), exponent);

  std::string result = value < 0 ? "-" : "";
  const auto count = static_cast<int>(digits.size());
  // No exponent form is used, however long the text gets: 1e-20 is written with 19 zeros after the
  // point.
  if (exponent < 0) {
    result += "0.";
    result.append(static_cast<std::size_t>(-exponent - 1), '0');
    result += digits;
  } else if (count <= exponent + 1) {
    result += digits;
    result.append(static_cast<std::size_t>(exponent + 1 - count), '0');
  } else {
    // Digits "12345" with exponent 1 split after two digits: "12.345".
    result.append(digits, 0, static_cast<std::size_t>(exponent + 1));
    result += '.';
    result.append(digits, static_cast<std::size_t>(exponent + 1));
  }
  return result;
}

}  // namespace taz
