/*
 * Reads numbers out of user text, as a double, as an exact decimal or as a 64-bit mantissa with a
 * power of ten. ReadNumberPrefix tries the strict ASCII path first and falls back on the general
 * one, where ScanNumber walks the text symbol by symbol and its caller converts the collected
 * parts. ReadDecimalPrefix uses the same scan but keeps the digits exact, while ReadPlainDecimal
 * does its own strict parse. IgnoredPart runs after a reading, on the same text, and uses its end
 * offset to return what was left over.
 */
#include "format/number_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "app/errors.h"

namespace taz {
namespace {

// One character of the text as number reading sees it.
struct Symbol {
  char ascii;         // the ASCII form, or 0 for anything number reading does not know
  bool blank;         // ignored wherever it stands
  std::size_t bytes;  // its length in the text
};

// Needs i < text.size(). Full-width forms are matched by their three UTF-8 bytes, and a sequence
// cut short by the end of the text falls through to the unknown symbol.
Symbol SymbolAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const char c = text[i];
  if (c == ' ' || c == '\t' || c == '\n') return {0, true, 1};
  if (static_cast<unsigned char>(c) < 0x80) return {c, false, 1};
  if (i + 2 < text.size()) {
    if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return {0, true, 3};  // "　"
    if (byte(0) == 0xEF && byte(1) == 0xBC) {
      const unsigned char b = byte(2);
      // The bytes EF BC 95 give '0' + 5, that is '5'.
      if (b >= 0x90 && b <= 0x99) return {static_cast<char>('0' + (b - 0x90)), false, 3};
      if (b == 0x8E) return {'.', false, 3};
      if (b == 0x8B) return {'+', false, 3};
      if (b == 0x8D) return {'-', false, 3};
      if (b == 0xA5) return {'E', false, 3};
    }
    if (byte(0) == 0xEF && byte(1) == 0xBD && byte(2) == 0x85) return {'e', false, 3};
  }
  // One byte is enough for an unknown character: ScanNumber accepts ascii 0 at no stage and
  // IgnoredPart stops at the first symbol that is not blank, so neither steps into the middle of
  // it.
  return {0, false, 1};
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Decimal exponent of the leading significant digit of mantissa `digits`
// (with at most one ".") times 10^exponent.
long long LeadingExponent(const std::string& digits, long long exponent) {
  const std::size_t point = digits.find('.');
  const std::size_t intDigits = point == std::string::npos ? digits.size() : point;
  std::size_t firstNonZero = digits.find_first_not_of("0.");
  if (firstNonZero == std::string::npos) return 0;
  // "120.5" with exponent 3 has intDigits 3 and firstNonZero 0, so the result is 3 + 3 - 1 = 5, as
  // in 1.205 × 10^5.
  if (firstNonZero < intDigits)
    return exponent + static_cast<long long>(intDigits - firstNonZero) - 1;
  // Counting the point itself makes the difference right: "0.05" has intDigits 1 and firstNonZero
  // 3, which gives -2.
  return exponent - static_cast<long long>(firstNonZero - intDigits);
}

}  // namespace

std::optional<NumberReading> ReadPlainNumber(std::string_view text) {
  // [+-] digits [. digits] [(e|E) [+-] 1 to 4 digits], at least one mantissa
  // digit, nothing else: what the general path reads the same way.
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // std::from_chars takes no leading "+", so conversion starts after the sign and the sign is put
  // back at the end.
  const char* const number = p;
  bool sawDigit = false;
  while (p != end && IsDigit(*p)) ++p, sawDigit = true;
  if (p != end && *p == '.') {
    ++p;
    while (p != end && IsDigit(*p)) ++p, sawDigit = true;
  }
  if (!sawDigit) return std::nullopt;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != end && (*p == '+' || *p == '-')) ++p;
    const char* const digits = p;
    while (p != end && IsDigit(*p)) ++p;
    // An "e" without digits is left to the general path, which reads "12e" as 12 and stops before
    // the "e".
    if (p == digits || p - digits > 4) return std::nullopt;
  }
  if (p != end) return std::nullopt;

  double value = 0;
  const auto [stop, ec] = std::from_chars(number, end, value, std::chars_format::general);
  // Out of range, and zero read from digits that are not all zero, are the
  // general path's to sort out.
  if (ec != std::errc{} || stop != end || std::isinf(value)) return std::nullopt;
  // Only digits before the exponent marker count here: "0e5" is a true zero and stays on this
  // path, although its exponent has a nonzero digit.
  if (value == 0) {
    const char* const marker =
        std::find_if(number, end, [](char c) { return c == 'e' || c == 'E'; });
    if (std::find_if(number, marker, [](char c) { return c >= '1' && c <= '9'; }) != marker) {
      return std::nullopt;
    }
  }
  return NumberReading{negative ? -value : value, text.size()};
}

NumberReading ReadNumberPrefix(std::string_view text) {
  if (const auto plain = ReadPlainNumber(text)) return *plain;
  return ReadNumberPrefixGeneral(text);
}

namespace {

// The parts of the leading number of a text: sign, mantissa digits with at
// most one ".", the exponent (saturated far beyond any range) and where the
// number ends. No digit: `sawDigit` is false.
struct ScannedNumber {
  std::string mantissa;
  long long exponent = 0;
  bool negative = false;
  bool sawDigit = false;
  bool hasExponent = false;
  // Offset just past the last accepted symbol. Blanks after the number are not included, but
  // blanks between its symbols are.
  std::size_t end = 0;
};

ScannedNumber ScanNumber(std::string_view text) {
  ScannedNumber scanned;
  std::string exponentDigits;
  bool exponentNegative = false;
  bool sawSign = false, sawPoint = false;

  enum class Stage {
    kMantissa,
    kExponentStart,
    kExponentSign,
    kExponentDigits
  } stage = Stage::kMantissa;
  // The exponent's sign is held here until a digit follows, so "5e-" reads as plain 5 and ends
  // before the "e".
  bool pendingNegative = false;

  std::size_t i = 0;
  while (i < text.size()) {
    const Symbol s = SymbolAt(text, i);
    if (s.blank) {
      i += s.bytes;
      continue;
    }
    const char c = s.ascii;
    bool accepted = false;
    switch (stage) {
      case Stage::kMantissa:
        // A sign counts only before the first digit and the point, and only once; a later one ends
        // the number, so "5-3" reads as 5.
        if ((c == '+' || c == '-') && !sawSign && !scanned.sawDigit && !sawPoint) {
          sawSign = true;
          scanned.negative = c == '-';
          accepted = true;
        } else if (IsDigit(c)) {
          scanned.mantissa += c;
          scanned.sawDigit = true;
          accepted = true;
        } else if (c == '.' && !sawPoint) {
          scanned.mantissa += c;
          sawPoint = true;
          accepted = true;
        } else if ((c == 'e' || c == 'E') && scanned.sawDigit) {
          stage = Stage::kExponentStart;
          i += s.bytes;
          continue;  // committed only once a digit follows
        }
        break;
      case Stage::kExponentStart:
        // Moving on to kExponentSign rules out a second sign: "1e--5" reads as 1.
        if (c == '+' || c == '-') {
          pendingNegative = c == '-';
          stage = Stage::kExponentSign;
          i += s.bytes;
          continue;
        }
        [[fallthrough]];
      case Stage::kExponentSign:
      case Stage::kExponentDigits:
        if (IsDigit(c)) {
          stage = Stage::kExponentDigits;
          exponentNegative = pendingNegative;
          exponentDigits += c;
          accepted = true;
        }
        break;
    }
    if (!accepted) break;
    i += s.bytes;
    // Until a digit is seen the end stays 0, so a lone "-" or "." does not count as a number.
    if (scanned.sawDigit) scanned.end = i;
  }

  // Saturating exponent: anything beyond this is out of range either way.
  for (char d : exponentDigits) {
    scanned.exponent = scanned.exponent * 10 + (d - '0');
    // Stopping here keeps the value near 10^10 at most, far from overflowing long long however
    // many digits were typed.
    if (scanned.exponent > 1'000'000'000) break;
  }
  if (exponentNegative) scanned.exponent = -scanned.exponent;
  if (exponentDigits.empty()) scanned.exponent = 0;
  scanned.hasExponent = !exponentDigits.empty();
  return scanned;
}

}  // namespace

NumberReading ReadNumberPrefixGeneral(std::string_view text) {
  const ScannedNumber scanned = ScanNumber(text);
  // Value 0 with end 0 tells the caller that no number was found.
  if (!scanned.sawDigit) return {};
  const std::string& mantissa = scanned.mantissa;
  const long long exponent = scanned.exponent;

  std::string number = mantissa;
  if (number.front() == '.') number.insert(number.begin(), '0');
  // std::to_string writes the minus itself: "1.5" with exponent -7 becomes "1.5e-7".
  if (scanned.hasExponent) number += "e" + std::to_string(exponent);

  double value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                         std::chars_format::general);
  // The error code is the same for too large and too small, so the leading digit's exponent
  // decides: "1e400" gives 400 and throws, "1000e-400" gives -397 and becomes 0.
  if (ec == std::errc::result_out_of_range) {
    if (LeadingExponent(mantissa, exponent) >= 0) throw Failure(kErrOverflow);
    value = 0;  // too small for double
  } else if (ec != std::errc{} || ptr != number.data() + number.size() || std::isinf(value)) {
    throw Failure(kErrOverflow);
  }
  return {scanned.negative ? -value : value, scanned.end};
}

DecimalReading ReadDecimalPrefix(std::string_view text) {
  const ScannedNumber scanned = ScanNumber(text);
  DecimalReading reading;
  if (!scanned.sawDigit) return reading;
  reading.end = scanned.end;
  reading.value.negative = scanned.negative;
  // The significant digits, and the exponent of the last one.
  std::string digits;
  // Kept as the exponent of the last digit in `digits`. For "0.0120e3" it goes from 3 to -1 over
  // four decimals, and dropping the trailing zero raises it to 0, leaving 12 × 10^0.
  long long exponent = scanned.exponent;
  bool point = false;
  for (const char c : scanned.mantissa) {
    if (c == '.') {
      point = true;
      continue;
    }
    // Must come before leading zeros are skipped, since the zeros after the point lower the
    // exponent too.
    if (point) --exponent;
    if (digits.empty() && c == '0') continue;
    digits += c;
  }
  if (digits.empty()) return reading;  // zero
  // Beyond kDecimalDigits significant digits: rounded there, half to even.
  if (digits.size() > kDecimalDigits) {
    // Each digit cut off raises the exponent by one: with 42 digits, two are cut and the exponent
    // grows by 2.
    const std::size_t cut = digits.size() - kDecimalDigits;
    const char first = digits[kDecimalDigits];
    const bool rest = digits.find_first_not_of('0', kDecimalDigits + 1) != std::string::npos;
    digits.resize(kDecimalDigits);
    exponent += static_cast<long long>(cut);
    const bool odd = (digits.back() - '0') % 2 != 0;
    // A remainder of exactly one half rounds up only when the last kept digit is odd; a nonzero
    // digit after the 5 makes it more than half.
    if (first > '5' || (first == '5' && (rest || odd))) {
      std::size_t k = digits.size();
      while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
      // The carry ran through a row of nines. They are zeros by now, so a 1 goes in front, one
      // zero goes, and the exponent makes up for the lost place.
      if (k == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
      } else {
        ++digits[k - 1];
      }
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back(), ++exponent;
  const long long leading = exponent + static_cast<long long>(digits.size()) - 1;
  // The mantissa is still unset, so this returns zero, with the sign and the end already filled
  // in.
  if (leading < kSmallestDecimalExponent) return reading;  // too small: 0
  if (leading > kLargestDecimalExponent) {
    reading.value.beyondRange = true;
    return reading;
  }
  for (const char c : digits) {
    reading.value.mantissa.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
  }
  // The cast cannot lose anything: the leading exponent is within -400 to 400 and there are at
  // most 40 digits, so the value lies between -439 and 400.
  reading.value.exponent = static_cast<int>(exponent);
  return reading;
}

std::optional<PlainDecimal> ReadPlainDecimal(std::string_view text) {
  // [+-] digits [. digits] [(e|E) [+-] 1 to 3 digits], at most 19
  // significant digits.
  const char* p = text.data();
  const char* const end = p + text.size();
  PlainDecimal plain;
  if (p != end && (*p == '+' || *p == '-')) plain.negative = *p++ == '-';
  bool sawDigit = false, point = false;
  int significant = 0;
  int exponent = 0;
  for (; p != end; ++p) {
    const char c = *p;
    // A second point fails this test, ends the loop at the digit check, and the text is then
    // refused because p has not reached the end.
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c)) break;
    sawDigit = true;
    if (point) --exponent;
    // Leading zeros are free but have already lowered the exponent: "0.005" gives mantissa 5 and
    // exponent -3.
    if (plain.mantissa == 0 && c == '0') continue;
    // Nineteen nines still fit in 64 bits, where a twentieth digit might not. Trailing zeros count
    // towards the limit.
    if (++significant > 19) return std::nullopt;
    plain.mantissa = plain.mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (!sawDigit) return std::nullopt;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const char* const digits = p;
    int value = 0;
    while (p != end && IsDigit(*p)) value = value * 10 + (*p++ - '0');
    if (p == digits || p - digits > 3) return std::nullopt;
    exponent += negative ? -value : value;
  }
  if (p != end) return std::nullopt;
  plain.exponent = exponent;
  return plain;
}

double ReadNumber(std::string_view text) {
  return ReadNumberPrefix(text).value;
}

void ThrowOverflow() {
  throw Failure(kErrOverflow);
}

std::string_view IgnoredPart(std::string_view text, const NumberReading& reading) {
  // The reading must come from this same text: substr throws when the end lies beyond it.
  std::string_view rest = text.substr(reading.end);
  while (!rest.empty()) {
    const Symbol s = SymbolAt(rest, 0);
    if (!s.blank) break;
    rest.remove_prefix(s.bytes);
  }
  while (!rest.empty()) {
    // From the back, blanks are matched by their bytes. In UTF-8 neither an ASCII byte nor the
    // lead byte E3 occurs inside another character, so no character is split.
    const char last = rest.back();
    if (last == ' ' || last == '\t' || last == '\n') {
      rest.remove_suffix(1);
    } else if (rest.size() >= 3 && rest.substr(rest.size() - 3) == "\xE3\x80\x80") {
      rest.remove_suffix(3);
    } else {
      break;
    }
  }
  return rest;
}

}  // namespace taz
