#include "catalogue/engine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "app/errors.h"
#include "catalogue/unit_table.h"
#include "format/wide_integer.h"

namespace taz {
namespace {

// Every definition reads, an offset goes only with an absolute scale, and
// no dimension holds both an absolute scale and a reciprocal unit (which
// would have no common base to meet in).
constexpr bool DefinitionsRead() {
  for (const UnitRow& row : kUnits) {
    const UnitDefinition& d = row.definition;
    if (!ReadDefinitionRatio(d.ratio)) return false;
    if (d.kind == ConversionKind::kAffine) {
      if (d.offset != "0" && !ReadDefinitionRatio(d.offset)) return false;
    } else if (!d.offset.empty()) {
      return false;
    }
  }
  for (int dimension = 0; dimension < kDimensionCount; ++dimension) {
    bool affine = false, reciprocal = false;
    for (const UnitRow& row : UnitsOf(dimension)) {
      affine |= row.definition.kind == ConversionKind::kAffine;
      reciprocal |= row.definition.kind == ConversionKind::kReciprocal;
    }
    if (affine && reciprocal) return false;
  }
  return true;
}
static_assert(DefinitionsRead(), "a unit's definition does not read");

struct DimensionRange {
  std::int16_t firstRow;
  std::int16_t count;
};

constexpr std::array<DimensionRange, kDimensionCount> kRanges = [] {
  std::array<DimensionRange, kDimensionCount> ranges{};
  std::size_t row = 0;
  for (int d = 0; d < kDimensionCount; ++d) {
    const std::size_t count = UnitsOf(d).size();
    ranges[d] = {static_cast<std::int16_t>(row), static_cast<std::int16_t>(count)};
    row += count;
  }
  return ranges;
}();

// A row's definition as numbers; offset 0/1 where there is none.
struct ExactDefinition {
  ConversionKind kind = ConversionKind::kLinear;
  BigRatio ratio;
  BigRatio offset{0, 1};
};

const ExactDefinition& DefinitionOfRow(std::size_t row) {
  static const std::vector<ExactDefinition> definitions = [] {
    std::vector<ExactDefinition> all(kUnits.size());
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
      const UnitDefinition& d = kUnits[i].definition;
      all[i].kind = d.kind;
      all[i].ratio = *ReadDefinitionRatio(d.ratio);  // read at build time above
      if (d.kind == ConversionKind::kAffine && d.offset != "0") {
        all[i].offset = *ReadDefinitionRatio(d.offset);
      }
    }
    return all;
  }();
  return definitions[row];
}

const ExactDefinition* DefinitionOfCode(int code) {
  const UnitRow* row = RowOfUnitCode(code);
  if (row == nullptr) return nullptr;
  return &DefinitionOfRow(static_cast<std::size_t>(row - kUnits.data()));
}

long long FloorDiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Whether the digit text `digits` worth digits × 10^lastExponent, and a
// little more when `sticky`, is beyond 3.4028235E+38.
bool BeyondLargest(std::string_view digits, long long lastExponent, bool sticky) {
  const long long leading = lastExponent + static_cast<long long>(digits.size()) - 1;
  if (leading != 38) return leading > 38;
  constexpr std::string_view kLargest = "34028235";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char limit = i < kLargest.size() ? kLargest[i] : '0';
    if (digits[i] != limit) return digits[i] > limit;
  }
  return sticky;
}

// n ÷ d × 10^e10 with its sign, rounded for display; error 6 beyond the
// range.
Outcome<ShownNumber> ShownOf(BigUnsigned n, BigUnsigned d, long long e10, bool negative,
                             bool precise) {
  if (n.IsZero()) return {ShownNumber{}, kErrNone};
  // A scale that leaves 26 to 28 digits before the point: at least the 25
  // a whole answer may have and one more to tell whether it has more.
  const long long t = n.BitLength() - d.BitLength();
  const long long s = 26 - FloorDiv((t - 1) * 30102, 100000);
  if (s >= 0) {
    n.TimesPowerOfTen(static_cast<int>(s));
  } else {
    d.TimesPowerOfTen(static_cast<int>(-s));
  }
  if (n.Overflowed() || d.Overflowed()) return {ShownNumber{}, kErrOverflow};
  BigUnsigned q, r;
  BigUnsigned::DivMod(n, d, &q, &r);
  char digits[64];
  const std::size_t count = DecimalDigits(q, digits, sizeof digits);
  const std::string_view text(digits, count);
  const long long last = e10 - s;
  const bool sticky = !r.IsZero();
  if (BeyondLargest(text, last, sticky)) return {ShownNumber{}, kErrOverflow};
  return {RoundDigits(text, last, sticky, negative, precise ? kPreciseDigits : kSevenDigits,
                      precise ? kPreciseWholeDigits : 0),
          kErrNone};
}

int DecimalDigitCount(const BigUnsigned& v) {
  char digits[512];
  return static_cast<int>(DecimalDigits(v, digits, sizeof digits));
}

BigRatio Quotient(const BigRatio& a, const BigRatio& b) {
  return Reduced({a.numerator * b.denominator, a.denominator * b.numerator});
}

// A signed exact value n / d (d above 0).
struct SignedRatio {
  bool negative = false;
  BigUnsigned numerator;
  BigUnsigned denominator = 1;
};

// a − b for non-negative terms given as numerators over one denominator.
SignedRatio Difference(const BigUnsigned& a, const BigUnsigned& b, const BigUnsigned& denominator) {
  if (a >= b) return {false, a - b, denominator};
  return {true, b - a, denominator};
}

using U128 = Unsigned128;

constexpr std::array<U128, 39> kPowersOfTen128 = [] {
  std::array<U128, 39> powers{};
  U128 p = 1;
  for (auto& power : powers) power = p, p *= 10;
  return powers;
}();

int DigitCount128(U128 v) {
  int n = 1;
  while (n < 39 && v >= kPowersOfTen128[static_cast<std::size_t>(n)]) ++n;
  return n;
}

// The decimal digits of a 128-bit value.
std::size_t Digits128(U128 v, char* out) {
  char reversed[40];
  std::size_t n = 0;
  const U128 chunk = kPowersOfTen128[19];
  while (v != 0) {
    auto part = static_cast<std::uint64_t>(v % chunk);
    v = v / chunk;
    const bool more = v != 0;
    for (int i = 0; i < 19 && (more || part != 0); ++i) {
      reversed[n++] = static_cast<char>('0' + part % 10);
      part /= 10;
    }
  }
  for (std::size_t i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  return n;
}

}  // namespace

std::optional<int> DimensionOfUnitCode(int code) {
  if (code < 100) return std::nullopt;
  const int dimension = DimensionOfCode(code);
  if (dimension >= kDimensionCount) return std::nullopt;
  if (UnitIndexOfCode(code) >= kRanges[dimension].count) return std::nullopt;
  return dimension;
}

const UnitRow* RowOfUnitCode(int code) {
  const auto dimension = DimensionOfUnitCode(code);
  if (!dimension) return nullptr;
  return &kUnits[static_cast<std::size_t>(kRanges[*dimension].firstRow + UnitIndexOfCode(code))];
}

bool ExceedsRange(const DecimalNumber& value) {
  if (value.beyondRange) return true;
  if (value.mantissa.IsZero()) return false;
  const long long leading = value.exponent + DecimalDigitCount(value.mantissa) - 1;
  if (leading != 38) return leading > 38;
  // mantissa × 10^exponent against 34028235 × 10^31.
  BigUnsigned m = value.mantissa, limit(34028235);
  if (value.exponent >= 31) {
    m.TimesPowerOfTen(value.exponent - 31);
  } else {
    limit.TimesPowerOfTen(31 - value.exponent);
  }
  return m > limit;
}

PairConversion::PairConversion(std::int16_t source, std::int16_t target) {
  const ExactDefinition* from = DefinitionOfCode(source);
  if (from == nullptr) {
    plan_ = Plan::kIdentity;
    small_ = true;
    return;
  }
  static const ExactDefinition kBase{};
  const ExactDefinition* to = DimensionOfUnitCode(target) == DimensionOfUnitCode(source)
                                  ? DefinitionOfCode(target)
                                  : &kBase;
  const bool fromReciprocal = from->kind == ConversionKind::kReciprocal;
  const bool toReciprocal = to->kind == ConversionKind::kReciprocal;
  if (fromReciprocal || toReciprocal) {
    plan_ = fromReciprocal == toReciprocal ? Plan::kLinear : Plan::kReciprocal;
    // ratio ÷ v on both sides: v × (to ÷ from); on one side, the
    // reciprocal's ratio over the linear one's.
    ratio_ = fromReciprocal && !toReciprocal ? Quotient(from->ratio, to->ratio)
                                             : Quotient(to->ratio, from->ratio);
  } else {
    ratio_ = Quotient(from->ratio, to->ratio);
    offsetIn_ = from->offset;
    offsetOut_ = to->offset;
    clamp_ = from->kind == ConversionKind::kAffine;
    const bool offsets = !offsetIn_.numerator.IsZero() || !offsetOut_.numerator.IsZero();
    plan_ = offsets || clamp_ ? Plan::kAffine : Plan::kLinear;
    offsetInDouble_ = offsetIn_.numerator.IsZero() ? 0 : NearestDouble(offsetIn_);
    offsetOutDouble_ = offsetOut_.numerator.IsZero() ? 0 : NearestDouble(offsetOut_);
  }
  ratioDouble_ = NearestDouble(ratio_);
  small_ = ratio_.numerator.FitsIn64() && ratio_.denominator.FitsIn64();
  numerator64_ = ratio_.numerator.Low64();
  denominator64_ = ratio_.denominator.Low64();
}

Outcome<ShownNumber> PairConversion::Convert(const DecimalNumber& value, bool precise) const {
  if (ExceedsRange(value)) return {ShownNumber{}, kErrOverflow};
  try {
    switch (plan_) {
      case Plan::kIdentity:
        return ShownOf(value.mantissa, 1, value.exponent, value.negative, precise);
      case Plan::kLinear:
        return Linear(value, precise);
      case Plan::kAffine:
        return Affine(value, precise);
      case Plan::kReciprocal:
        return Reciprocal(value, precise);
    }
  } catch (...) {
    return {ShownNumber{}, ErrorNumberOfCurrentException()};
  }
  return {ShownNumber{}, kErrNone};
}

Outcome<ShownNumber> PairConversion::Linear(const DecimalNumber& value, bool precise) const {
  return ShownOf(value.mantissa * ratio_.numerator, ratio_.denominator, value.exponent,
                 value.negative, precise);
}

Outcome<ShownNumber> PairConversion::Reciprocal(const DecimalNumber& value, bool precise) const {
  if (value.mantissa.IsZero()) return {ShownNumber{}, kErrOverflow};
  return ShownOf(ratio_.numerator, ratio_.denominator * value.mantissa,
                 -static_cast<long long>(value.exponent), value.negative, precise);
}

Outcome<ShownNumber> PairConversion::Affine(const DecimalNumber& value, bool precise) const {
  const bool offsets = !offsetIn_.numerator.IsZero() || !offsetOut_.numerator.IsZero();
  if (!offsets) {
    // An absolute scale into another without offsets: below zero is zero.
    if (clamp_ && value.negative && !value.mantissa.IsZero()) return {ShownNumber{}, kErrNone};
    return Linear(value, precise);
  }
  // A value too small to reach any digit shown beside the offsets stands
  // in as 10^-70 with its sign: the digits, the rounding and whether the
  // answer is whole come out as for the value itself.
  DecimalNumber x = value;
  if (!x.mantissa.IsZero() && x.exponent + DecimalDigitCount(x.mantissa) - 1 < -60) {
    x.mantissa = 1;
    x.exponent = -70;
  }
  BigUnsigned xn = x.mantissa, xd = 1;
  if (x.exponent >= 0) {
    xn.TimesPowerOfTen(x.exponent);
  } else {
    xd.TimesPowerOfTen(-x.exponent);
  }
  // u = x + offsetIn
  const BigUnsigned& in = offsetIn_.numerator;
  const BigUnsigned& inD = offsetIn_.denominator;
  SignedRatio u;
  if (x.negative) {
    u = Difference(in * xd, xn * inD, xd * inD);
  } else {
    u = {false, xn * inD + in * xd, xd * inD};
  }
  if (clamp_ && u.negative && !u.numerator.IsZero()) u = {false, 0, 1};
  // y = u × ratio − offsetOut
  const BigUnsigned& an = ratio_.numerator;
  const BigUnsigned& ad = ratio_.denominator;
  const BigUnsigned& on = offsetOut_.numerator;
  const BigUnsigned& od = offsetOut_.denominator;
  const BigUnsigned scaled = u.numerator * an * od;
  const BigUnsigned offset = on * u.denominator * ad;
  const BigUnsigned denominator = u.denominator * ad * od;
  SignedRatio y;
  if (u.negative) {
    y = {true, scaled + offset, denominator};
  } else {
    y = Difference(scaled, offset, denominator);
  }
  return ShownOf(y.numerator, y.denominator, 0, y.negative, precise);
}

char* PairConversion::ConvertPlain(std::string_view text, bool precise, char* out) const {
  return precise ? PreciseFast(text, out) : SevenDigitsFast(text, out);
}

// The answer in double and rounded to 9 significant digits: unless the
// last two of them are 49 to 51, no halfway point between two 7-digit
// answers lies within a millionth of the 9th digit of it, so that the
// double's error (a few units in its 16th digit) cannot move the rounding.
char* PairConversion::SevenDigitsFast(std::string_view text, char* out) const {
  const auto reading = ReadPlainNumber(text);
  if (!reading) return nullptr;
  const double x = reading->value;
  if (!(std::fabs(x) < 3.4e38)) return nullptr;
  double y = 0;
  switch (plan_) {
    case Plan::kIdentity:
      y = x;
      break;
    case Plan::kLinear:
      y = x * ratioDouble_;
      break;
    case Plan::kReciprocal:
      if (x == 0) return nullptr;
      y = ratioDouble_ / x;
      break;
    case Plan::kAffine: {
      double u = x + offsetInDouble_;
      const double size = std::fabs(x) + offsetInDouble_;
      if (std::fabs(u) <= size * 1e-12) return nullptr;
      if (clamp_ && u < 0) u = 0;
      y = u * ratioDouble_ - offsetOutDouble_;
      const double error = (size * ratioDouble_ + offsetOutDouble_) * 0x1p-48;
      if (y != 0 && error > std::fabs(y) * 1e-11) return nullptr;
      break;
    }
  }
  if (y == 0) {
    if (x != 0 || plan_ == Plan::kAffine) return nullptr;  // an underflow, or offsets that cancel
    *out = '0';
    return out + 1;
  }
  if (!(std::fabs(y) >= 1e-300 && std::fabs(y) < 3.4e38)) return nullptr;
  char buffer[40];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, y, std::chars_format::scientific, 8).ptr;
  const char* p = buffer;
  ShownNumber shown;
  if (*p == '-') shown.negative = true, ++p;
  char digits[9];
  digits[0] = *p++;
  ++p;  // "."
  for (int i = 1; i < 9; ++i) digits[i] = *p++;
  ++p;  // "e"
  int exponent = 0;
  std::from_chars(p[0] == '+' ? p + 1 : p, end, exponent);
  const int tail = (digits[7] - '0') * 10 + (digits[8] - '0');
  if (tail >= 49 && tail <= 51) return nullptr;
  int count = 7;
  if (tail > 50) {
    int k = 7;
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits[0] = '1';
      count = 1;
      ++exponent;
    } else {
      ++digits[k - 1];
    }
  }
  while (count > 1 && digits[count - 1] == '0') --count;
  shown.count = count;
  shown.exponent = exponent;
  std::memcpy(shown.digits, digits, static_cast<std::size_t>(count));
  return WriteShownNumber(shown, out);
}

// In 128-bit integers where the value's digits and the ratio's terms fit in
// 64 bits each: the integer part, then the fraction digits by long
// division until 26 significant digits stand or the division comes out.
char* PairConversion::PreciseFast(std::string_view text, char* out) const {
  if (!small_ || plan_ == Plan::kAffine) return nullptr;
  const auto plain = ReadPlainDecimal(text);
  if (!plain) return nullptr;
  if (plain->mantissa == 0) {
    if (plan_ == Plan::kReciprocal) return nullptr;
    *out = '0';
    return out + 1;
  }
  const int mantissaDigits = DigitCount128(plain->mantissa);
  if (plain->exponent + mantissaDigits - 1 >= 38) return nullptr;  // the general path decides
  U128 n = 0;
  std::uint64_t d = 0;
  long long e10 = 0;
  if (plan_ == Plan::kReciprocal) {
    U128 product;
    if (MultiplyOverflows(U128(denominator64_), U128(plain->mantissa), &product) ||
        product > U128(~std::uint64_t{0})) {
      return nullptr;
    }
    n = numerator64_;
    d = static_cast<std::uint64_t>(product);
    e10 = -static_cast<long long>(plain->exponent);
  } else {
    const std::uint64_t an = plan_ == Plan::kIdentity ? 1 : numerator64_;
    d = plan_ == Plan::kIdentity ? 1 : denominator64_;
    n = U128(plain->mantissa) * U128(an);
    e10 = plain->exponent;
  }
  U128 q = n / d;
  std::uint64_t r = static_cast<std::uint64_t>(n % d);
  long long scale = 0;  // fraction digits taken
  const U128 kWhole = kPowersOfTen128[25];
  while (q < kWhole && r != 0) {
    int k = q == 0 ? 19 : 26 - DigitCount128(q);
    if (k > 19) k = 19;
    const U128 t = U128(r) * kPowersOfTen128[static_cast<std::size_t>(k)];
    q = q * kPowersOfTen128[static_cast<std::size_t>(k)] + t / d;
    r = static_cast<std::uint64_t>(t % d);
    scale += k;
  }
  char digits[40];
  const std::size_t count = Digits128(q, digits);
  const std::string_view digitText(digits, count);
  const long long last = e10 - scale;
  if (last + static_cast<long long>(count) - 1 >= 38) return nullptr;
  return WriteShownNumber(
      RoundDigits(digitText, last, r != 0, plain->negative, kPreciseDigits, kPreciseWholeDigits),
      out);
}

Outcome<ShownNumber> ConvertDecimal(const DecimalNumber& value, std::int16_t source,
                                    std::int16_t target, bool precise) {
  return PairConversion(source, target).Convert(value, precise);
}

}  // namespace taz
