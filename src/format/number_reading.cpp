/*
 * Turns the leading number of a text into a double and reports the byte offset at which that
 * number ended. ReadNumberPrefix tries the strict ASCII path first and falls back to the general
 * scanner, which walks the text symbol by symbol, rebuilds a plain ASCII number and hands it to
 * std::from_chars. IgnoredPart then takes the same text and the reading's end to find what was
 * left over. Nothing is kept between calls, and overflow leaves as a Failure.
 */
#include "format/number_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// Needs i < text.size(). An unknown or cut-off multi-byte form gives ascii 0 with length 1, which
// no stage of the scanner accepts, so reading stops there.
Symbol SymbolAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const char c = text[i];
  if (c == ' ' || c == '\t' || c == '\n') return {0, true, 1};
  if (static_cast<unsigned char>(c) < 0x80) return {c, false, 1};
  // Guards byte(1) and byte(2): the full-width forms looked for here are three bytes of UTF-8.
  if (i + 2 < text.size()) {
    if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return {0, true, 3};  // "　"
    if (byte(0) == 0xEF && byte(1) == 0xBC) {
      const unsigned char b = byte(2);
      // Full-width digits are consecutive in their third byte, so 0x95 gives '0' + 5, the digit 5.
      if (b >= 0x90 && b <= 0x99) return {static_cast<char>('0' + (b - 0x90)), false, 3};
      if (b == 0x8E) return {'.', false, 3};
      if (b == 0x8B) return {'+', false, 3};
      if (b == 0x8D) return {'-', false, 3};
      if (b == 0xA5) return {'E', false, 3};
    }
    if (byte(0) == 0xEF && byte(1) == 0xBD && byte(2) == 0x85) return {'e', false, 3};
  }
  return {0, false, 1};
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Decimal exponent of the leading significant digit of mantissa `digits`
// (with at most one ".") times 10^exponent.
long long LeadingExponent(const std::string& digits, long long exponent) {
  // The position is counted from the point, or from the end of the digits when there is none:
  // "123" with exponent 0 gives 0 + (3 - 0) - 1 = 2, and "0.005" gives 0 - (4 - 1) = -3.
  const std::size_t point = digits.find('.');
  const std::size_t intDigits = point == std::string::npos ? digits.size() : point;
  std::size_t firstNonZero = digits.find_first_not_of("0.");
  if (firstNonZero == std::string::npos) return 0;
  if (firstNonZero < intDigits)
    return exponent + static_cast<long long>(intDigits - firstNonZero) - 1;
  return exponent - static_cast<long long>(firstNonZero - intDigits);
}

}  // namespace

std::optional<NumberReading> ReadPlainNumber(std::string_view text) {
  // [+-] digits [. digits] [(e|E) [+-] 1 to 4 digits], at least one mantissa
  // digit, nothing else: what the general path reads the same way.
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  // The sign is taken off here because std::from_chars does not accept a leading "+"; the minus is
  // put back on the result.
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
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
    // A marker without digits, as in "12e", is left to the general path, which reads 12 and stops
    // before the marker. Longer exponents go there too, where they are saturated.
    if (p == digits || p - digits > 4) return std::nullopt;
  }
  if (p != end) return std::nullopt;

  double value = 0;
  const auto [stop, ec] = std::from_chars(number, end, value, std::chars_format::general);
  // Out of range, and zero read from digits that are not all zero, are the
  // general path's to sort out.
  if (ec != std::errc{} || stop != end || std::isinf(value)) return std::nullopt;
  if (value == 0) {
    // Only the mantissa is searched, so that "0e5" counts as a true zero although its exponent has
    // a nonzero digit.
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

// A small state machine over the symbols. Two positions move separately: i is where scanning
// stands, end is where the number last was complete. The exponent is gathered apart from the
// mantissa, so a marker that leads nowhere costs nothing: "12e+x" gives 12 with end 2.
NumberReading ReadNumberPrefixGeneral(std::string_view text) {
  std::string mantissa;  // digits and at most one "."
  std::string exponentDigits;
  bool negative = false;
  bool exponentNegative = false;
  bool sawSign = false, sawPoint = false, sawDigit = false;
  std::size_t end = 0;

  enum class Stage {
    kMantissa,
    kExponentStart,
    kExponentSign,
    kExponentDigits
  } stage = Stage::kMantissa;
  std::string pendingExponent;  // exponent digits seen after the marker, not yet committed
  bool pendingNegative = false;

  std::size_t i = 0;
  while (i < text.size()) {
    const Symbol s = SymbolAt(text, i);
    // Skipped without moving end, so blanks between digits are covered once a later digit is
    // accepted, while trailing blanks stay outside: "1 2 " gives 12 with end 3.
    if (s.blank) {
      i += s.bytes;
      continue;
    }
    const char c = s.ascii;
    bool accepted = false;
    switch (stage) {
      case Stage::kMantissa:
        // A sign counts only before any digit or point; later it ends the mantissa, so "1-2" reads
        // as 1.
        if ((c == '+' || c == '-') && !sawSign && !sawDigit && !sawPoint) {
          sawSign = true;
          negative = c == '-';
          accepted = true;
        } else if (IsDigit(c)) {
          mantissa += c;
          sawDigit = true;
          accepted = true;
        } else if (c == '.' && !sawPoint) {
          mantissa += c;
          sawPoint = true;
          accepted = true;
        } else if ((c == 'e' || c == 'E') && sawDigit) {
          stage = Stage::kExponentStart;
          i += s.bytes;
          // This continue, like the one after the exponent sign, passes by the update of end
          // below.
          continue;  // committed only once a digit follows
        }
        break;
      case Stage::kExponentStart:
        if (c == '+' || c == '-') {
          pendingNegative = c == '-';
          stage = Stage::kExponentSign;
          i += s.bytes;
          continue;
        }
        // Without a sign, the symbol after the marker must itself be a digit, which is the same
        // test as for the later exponent digits.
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
    // A lone sign or point does not move end, so a text such as "-." leaves it at 0.
    if (sawDigit) end = i;
  }
  if (!sawDigit) return {};

  // Saturating exponent: anything beyond this is out of range either way.
  long long exponent = 0;
  for (char d : exponentDigits) {
    exponent = exponent * 10 + (d - '0');
    // Stopping here bounds the exponent at 10,000,000,009, well inside long long, however many
    // digits the text has.
    if (exponent > 1'000'000'000) break;
  }
  if (exponentNegative) exponent = -exponent;

  std::string number = mantissa;
  // The mantissa holds at least one digit by now, so front() is valid.
  if (number.front() == '.') number.insert(number.begin(), '0');
  // The exponent carries its own minus sign by now, giving forms such as "1.5e-7"; a positive one
  // is written without "+".
  if (!exponentDigits.empty()) number += "e" + std::to_string(exponent);

  double value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                         std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same code, so the size of the number
    // decides: "0.001e400" has leading exponent 397 and overflows, "1e-400" has -400 and becomes
    // 0.
    if (LeadingExponent(mantissa, exponent) >= 0) throw Failure(kErrOverflow);
    value = 0;  // too small for double
  } else if (ec != std::errc{} || ptr != number.data() + number.size() || std::isinf(value)) {
    throw Failure(kErrOverflow);
  }
  return {negative ? -value : value, end};
}

double ReadNumber(std::string_view text) {
  return ReadNumberPrefix(text).value;
}

void ThrowOverflow() {
  throw Failure(kErrOverflow);
}

// The reading must come from this same text, since its end is used as an offset; an offset beyond
// the text makes substr throw. The result is a view into the caller's text and lives no longer
// than that. For "12e " it is "e".
std::string_view IgnoredPart(std::string_view text, const NumberReading& reading) {
  std::string_view rest = text.substr(reading.end);
  while (!rest.empty()) {
    const Symbol s = SymbolAt(rest, 0);
    if (!s.blank) break;
    rest.remove_prefix(s.bytes);
  }
  // SymbolAt reads forwards only, so the back is trimmed by comparing bytes. The ASCII blanks
  // cannot be the tail of a longer UTF-8 character, because continuation bytes are 0x80 or higher.
  while (!rest.empty()) {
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
