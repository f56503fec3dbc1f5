#include "catalogue/engine.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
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
      all[i].ratio = Reduced(*ReadDefinitionRatio(d.ratio));  // read at build time above
      if (d.kind == ConversionKind::kAffine && d.offset != "0") {
        all[i].offset = Reduced(*ReadDefinitionRatio(d.offset));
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

// a ÷ b in lowest terms, both in lowest terms: only a common factor of the
// numerators or of the denominators can cancel, which 64-bit terms find
// without the big integers' reduction.
BigRatio Quotient(const BigRatio& a, const BigRatio& b) {
  if (a.numerator.FitsIn64() && a.denominator.FitsIn64() && b.numerator.FitsIn64() &&
      b.denominator.FitsIn64()) {
    const std::uint64_t an = a.numerator.Low64(), ad = a.denominator.Low64();
    const std::uint64_t bn = b.numerator.Low64(), bd = b.denominator.Low64();
    const std::uint64_t gn = std::gcd(an, bn), gd = std::gcd(ad, bd);
    return {BigUnsigned(an / gn) * BigUnsigned(bd / gd),
            BigUnsigned(ad / gd) * BigUnsigned(bn / gn)};
  }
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
// n ÷ d and its remainder. A quotient of 64 bits takes the processor's one
// 128-by-64 division where there is one, and the 64-bit one where n fits.
U128 DivideBy64(U128 n, std::uint64_t d, std::uint64_t* remainder) {
  const auto high = static_cast<std::uint64_t>(n >> 64);
  if (high == 0) {
    const auto low = static_cast<std::uint64_t>(n);
    *remainder = low % d;
    return low / d;
  }
#if defined(__x86_64__) && defined(__SIZEOF_INT128__) && !defined(TAZ_PORTABLE_128)
  if (high < d) {
    std::uint64_t quotient = 0, rest = 0;
    const auto low = static_cast<std::uint64_t>(n);
    __asm__("divq %4" : "=a"(quotient), "=d"(rest) : "a"(low), "d"(high), "rm"(d) : "cc");
    *remainder = rest;
    return quotient;
  }
#endif
  *remainder = static_cast<std::uint64_t>(n % d);
  return n / d;
}

std::size_t Digits128(U128 v, char* out) {
  // Up to 39 digits: the top 1 to 20 above 10^19, then 19.
  std::uint64_t low = 0;
  const U128 top = DivideBy64(v, 10000000000000000000u, &low);
  std::size_t n = 0;
  if (top != 0) {
    std::uint64_t below = 0;
    const U128 highest = DivideBy64(top, 10000000000000000000u, &below);
    if (highest != 0) {
      n = static_cast<std::size_t>(
          std::to_chars(out, out + 2, static_cast<std::uint64_t>(highest)).ptr - out);
      for (int i = 18; i >= 0; --i)
        out[n + static_cast<std::size_t>(i)] = static_cast<char>('0' + below % 10), below /= 10;
      n += 19;
    } else {
      n = static_cast<std::size_t>(std::to_chars(out, out + 20, below).ptr - out);
    }
    for (int i = 18; i >= 0; --i)
      out[n + static_cast<std::size_t>(i)] = static_cast<char>('0' + low % 10), low /= 10;
    return n + 19;
  }
  return static_cast<std::size_t>(std::to_chars(out, out + 20, low).ptr - out);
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

std::optional<ExactUnitDefinition> ExactDefinitionOfCode(int code) {
  const ExactDefinition* definition = DefinitionOfCode(code);
  if (definition == nullptr) return std::nullopt;
  return ExactUnitDefinition{definition->kind, definition->ratio, definition->offset};
}

Outcome<ShownNumber> ShownRatio(const BigUnsigned& numerator, const BigUnsigned& denominator,
                                bool negative, bool precise) {
  if (numerator.Overflowed() || denominator.Overflowed()) return {ShownNumber{}, kErrOverflow};
  return ShownOf(numerator, denominator, 0, negative, precise);
}

PairConversion::PairConversion(std::int16_t source, std::int16_t target) {
  const ExactDefinition* from = DefinitionOfCode(source);
  if (from == nullptr) return;  // the identity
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
    offsetIn_ = Reduced(from->offset);
    offsetOut_ = Reduced(to->offset);
    clamp_ = from->kind == ConversionKind::kAffine;
    const bool offsets = !offsetIn_.numerator.IsZero() || !offsetOut_.numerator.IsZero();
    plan_ = offsets || clamp_ ? Plan::kAffine : Plan::kLinear;
  }
  fast_.kind = plan_;
  fast_.clamp = clamp_;
  fast_.ratio = NearestDouble(ratio_);
  fast_.offsetIn = offsetIn_.numerator.IsZero() ? 0 : NearestDouble(offsetIn_);
  fast_.offsetOut = offsetOut_.numerator.IsZero() ? 0 : NearestDouble(offsetOut_);
  fast_.small = ratio_.numerator.FitsIn64() && ratio_.denominator.FitsIn64() &&
                offsetIn_.numerator.FitsIn64() && offsetIn_.denominator.FitsIn64() &&
                offsetOut_.numerator.FitsIn64() && offsetOut_.denominator.FitsIn64();
  fast_.ratioNumerator = ratio_.numerator.Low64();
  fast_.ratioDenominator = ratio_.denominator.Low64();
  fast_.inNumerator = offsetIn_.numerator.Low64();
  fast_.inDenominator = offsetIn_.denominator.Low64();
  fast_.outNumerator = offsetOut_.numerator.Low64();
  fast_.outDenominator = offsetOut_.denominator.Low64();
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

namespace {

using FastPlan = PairConversion::FastPlan;

// 10^k as the nearest doubles, for k from kLowestTen to kHighestTen.
constexpr int kLowestTen = -40, kHighestTen = 310;
const std::array<double, kHighestTen - kLowestTen + 1>& TenPowers() {
  static const auto powers = [] {
    std::array<double, kHighestTen - kLowestTen + 1> all{};
    for (int k = kLowestTen; k <= kHighestTen; ++k) {
      char text[8] = "1e";
      const auto end = std::to_chars(text + 2, text + sizeof text, k).ptr;
      std::from_chars(text, end, all[static_cast<std::size_t>(k - kLowestTen)]);
    }
    return all;
  }();
  return powers;
}

constexpr double kTenTo14 = 1e14, kTenTo15 = 1e15;

// |y| × 10^(14 − exponent) rounded to an integer: 15 digits once the
// exponent is that of y's first digit, which the loop settles.
bool FifteenDigits(double magnitude, std::int64_t* digits, int* exponent) {
  // floor(log10(magnitude)) from the binary exponent of a normal double
  // (78913 / 2^18 is just below log10(2)), one less or exact, then settled
  // by one comparison without a branch.
  const int binary =
      static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
  int e = (binary * 78913) >> 18;
  const auto& powers = TenPowers();
  if (e + 1 - kLowestTen < 0 || 14 - e + 1 > kHighestTen) return false;
  e += magnitude >= powers[static_cast<std::size_t>(e + 1 - kLowestTen)] ? 1 : 0;
  for (int tries = 0; tries < 2; ++tries) {
    const int k = 14 - e;
    if (k < kLowestTen || k > kHighestTen) return false;
    // t is below 2^53: adding a half and cutting rounds it (a tie either
    // way is far inside the margin).
    const double t = magnitude * powers[static_cast<std::size_t>(k - kLowestTen)];
    const auto n = static_cast<std::int64_t>(t + 0.5);
    if (n >= static_cast<std::int64_t>(kTenTo15)) [[unlikely]] {
      ++e;
    } else if (n < static_cast<std::int64_t>(kTenTo14)) [[unlikely]] {
      --e;
    } else {
      *digits = n;
      *exponent = e;
      return true;
    }
  }
  return false;
}

// The 128-bit exact path's end: n ÷ d × 10^e10, its first 26 digits by
// long division (or all of them, when it comes out), rounded for display.
char* WriteQuotient(Unsigned128 n, std::uint64_t d, long long e10, bool negative, bool precise,
                    char* out) {
  std::uint64_t r = 0;
  U128 q = DivideBy64(n, d, &r);
  long long scale = 0;  // fraction digits taken
  const U128 kWhole = kPowersOfTen128[25];
  while (q < kWhole && r != 0) {
    int k = q == 0 ? 19 : 26 - DigitCount128(q);
    if (k > 19) k = 19;
    const U128 t = U128(r) * kPowersOfTen128[static_cast<std::size_t>(k)];
    q = q * kPowersOfTen128[static_cast<std::size_t>(k)] + DivideBy64(t, d, &r);
    scale += k;
  }
  if (q == 0) {
    *out = '0';
    return out + 1;
  }
  char digits[40];
  const std::size_t count = Digits128(q, digits);
  const long long last = e10 - scale;
  if (last + static_cast<long long>(count) - 1 >= 38) return nullptr;  // the general path decides
  return WriteShownNumber(
      RoundDigits(std::string_view(digits, count), last, r != 0, negative,
                  precise ? kPreciseDigits : kSevenDigits, precise ? kPreciseWholeDigits : 0),
      out);
}

// The answer in double, and its 15 digits: the double's error (a few units
// in its 16th digit, or what an affine plan's bound allows) cannot move the
// rounding to 7 digits unless the 8 digits after the 7th lie within that
// error of a halfway point, which the general path then settles.
char* SevenDigitsFast(const FastPlan& plan, std::string_view text, char* out) {
  const auto reading = ReadPlainNumber(text);
  if (!reading) return nullptr;
  const double x = reading->value;
  if (!(std::fabs(x) < 3.4e38)) return nullptr;
  double y = 0;
  double margin = 4;  // units of the 15th digit
  switch (plan.kind) {
    case FastPlan::Kind::kIdentity:
      y = x;
      break;
    case FastPlan::Kind::kLinear:
      y = x * plan.ratio;
      break;
    case FastPlan::Kind::kReciprocal:
      if (x == 0) return nullptr;
      y = plan.ratio / x;
      break;
    case FastPlan::Kind::kAffine: {
      double u = x + plan.offsetIn;
      const double size = std::fabs(x) + plan.offsetIn;
      if (std::fabs(u) <= size * 1e-12) return nullptr;
      if (plan.clamp && u < 0) return nullptr;  // below absolute zero: refused there
      y = u * plan.ratio - plan.offsetOut;
      const double error = (size * plan.ratio + plan.offsetOut) * 0x1p-50;
      if (!(error <= std::fabs(y) * 1e-11)) return nullptr;
      margin += error / std::fabs(y) * kTenTo15;
      break;
    }
  }
  if (y == 0) {
    if (x != 0 || plan.kind == FastPlan::Kind::kAffine) return nullptr;  // an underflow, or offsets
    *out = '0';
    return out + 1;
  }
  const double magnitude = std::fabs(y);
  if (!(magnitude >= 1e-290 && magnitude < 3.4e38)) return nullptr;
  std::int64_t fifteen = 0;
  int exponent = 0;
  if (!FifteenDigits(magnitude, &fifteen, &exponent)) return nullptr;
  constexpr std::int64_t kTail = 100000000, kHalf = kTail / 2;
  std::int64_t head = fifteen / kTail;
  const std::int64_t tail = fifteen % kTail;
  if (static_cast<double>(tail > kHalf ? tail - kHalf : kHalf - tail) <= margin) return nullptr;
  head += tail > kHalf ? 1 : 0;
  ShownNumber shown;
  shown.negative = y < 0;
  if (head == 10000000) {
    head = 1000000;
    ++exponent;
  }
  char digits[7];
  for (int i = 6; i >= 0; --i) digits[i] = static_cast<char>('0' + head % 10), head /= 10;
  int count = 7;
  while (count > 1 && digits[count - 1] == '0') --count;
  shown.count = count;
  shown.exponent = exponent;
  std::memcpy(shown.digits, digits, static_cast<std::size_t>(count));
  return WriteShownNumber(shown, out);
}

// In 128-bit integers where the value's digits and the plan's terms fit in
// 64 bits each.
char* PreciseFast(const FastPlan& plan, std::string_view text, char* out) {
  if (!plan.small) return nullptr;
  const auto plain = ReadPlainDecimal(text);
  if (!plain) return nullptr;
  if (plain->mantissa == 0) {
    if (plan.kind == FastPlan::Kind::kReciprocal || plan.kind == FastPlan::Kind::kAffine) {
      return nullptr;
    }
    *out = '0';
    return out + 1;
  }
  const int mantissaDigits = DigitCount128(plain->mantissa);
  if (plain->exponent + mantissaDigits - 1 >= 38) return nullptr;  // the general path decides
  const auto product = [](U128 a, U128 b, U128* p) { return !MultiplyOverflows(a, b, p); };
  switch (plan.kind) {
    case FastPlan::Kind::kIdentity:
      return WriteQuotient(plain->mantissa, 1, plain->exponent, plain->negative, true, out);
    case FastPlan::Kind::kLinear:
      return WriteQuotient(U128(plain->mantissa) * U128(plan.ratioNumerator), plan.ratioDenominator,
                           plain->exponent, plain->negative, true, out);
    case FastPlan::Kind::kReciprocal: {
      U128 d;
      if (!product(plan.ratioDenominator, plain->mantissa, &d) || d > U128(~std::uint64_t{0})) {
        return nullptr;
      }
      return WriteQuotient(plan.ratioNumerator, static_cast<std::uint64_t>(d),
                           -static_cast<long long>(plain->exponent), plain->negative, true, out);
    }
    case FastPlan::Kind::kAffine: {
      // x = m ÷ 10^s; u = x + in = (m × in.d ± in.n × 10^s) ÷ (10^s × in.d);
      // y = u × a − out = (u.n × a.n × out.d − out.n × u.d × a.d) ÷
      // (u.d × a.d × out.d), each step checked against 128 bits.
      if (plain->exponent > 0 || plain->exponent < -18) return nullptr;
      const U128 scale = kPowersOfTen128[static_cast<std::size_t>(-plain->exponent)];
      U128 mIn, inScaled, uDen;
      if (!product(plain->mantissa, plan.inDenominator, &mIn) ||
          !product(plan.inNumerator, scale, &inScaled) ||
          !product(scale, plan.inDenominator, &uDen)) {
        return nullptr;
      }
      bool uNegative = false;
      U128 uNum;
      if (!plain->negative) {
        uNum = mIn + inScaled;
        if (uNum < mIn) return nullptr;
      } else if (inScaled >= mIn) {
        uNum = inScaled - mIn;
      } else {
        uNum = mIn - inScaled;
        uNegative = true;
      }
      if (uNegative && plan.clamp) return nullptr;  // below absolute zero: refused there
      U128 scaled, offset, den;
      if (!product(uNum, plan.ratioNumerator, &scaled) ||
          !product(scaled, plan.outDenominator, &scaled) ||
          !product(plan.outNumerator, uDen, &offset) ||
          !product(offset, plan.ratioDenominator, &offset) ||
          !product(uDen, plan.ratioDenominator, &den) || !product(den, plan.outDenominator, &den) ||
          den > U128(~std::uint64_t{0})) {
        return nullptr;
      }
      bool negative = false;
      U128 numerator;
      if (uNegative) {
        numerator = scaled + offset;
        if (numerator < scaled) return nullptr;
        negative = true;
      } else if (scaled >= offset) {
        numerator = scaled - offset;
      } else {
        numerator = offset - scaled;
        negative = true;
      }
      return WriteQuotient(numerator, static_cast<std::uint64_t>(den), 0, negative, true, out);
    }
  }
  return nullptr;
}

}  // namespace

char* PairConversion::ConvertPlain(const FastPlan& plan, std::string_view text, bool precise,
                                   char* out) {
  return precise ? PreciseFast(plan, text, out) : SevenDigitsFast(plan, text, out);
}

Outcome<ShownNumber> ConvertDecimal(const DecimalNumber& value, std::int16_t source,
                                    std::int16_t target, bool precise) {
  return PairConversion(source, target).Convert(value, precise);
}

}  // namespace taz
