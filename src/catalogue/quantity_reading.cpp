/*
 * Turns a typed expression such as "5 ft 10 in" into an exact fraction with an optional unit,
 * converts it to another unit of the same dimension and formats the answer. The text is first
 * normalised to ASCII forms, then a recursive-descent reader evaluates it while parsing, sharing
 * one cursor among its grammar methods. Inside, reading stops by throwing either a refusal, which
 * carries a message for the user, or an overflow; the entry points catch both and return them as a
 * reason or an error number. A conversion goes through the dimension's base unit, and the value
 * stays a ratio of big integers until the final formatting.
 */
#include "catalogue/quantity_reading.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/errors.h"
#include "app/texts.h"
#include "catalogue/engine.h"
#include "catalogue/unit_lookup.h"
#include "catalogue/unit_table.h"
#include "format/display_text.h"
#include "format/number_reading.h"

namespace taz {

namespace {

// ---- Exact arithmetic on signed ratios ----

struct Overflow {};  // a value beyond the big integers or the range

// Throws instead of returning a flag, so that the nested arithmetic needs no checks of its own;
// the entry points turn the exception into kErrOverflow.
void Check(const ExactNumber& x) {
  if (x.numerator.Overflowed() || x.denominator.Overflowed()) throw Overflow{};
}

// Brings a fraction to its one normal form: lowest terms, and zero as a non-negative 0/1. Power
// relies on this when it tests for a whole exponent by comparing the denominator with 1: 6/3
// arrives there as 2/1.
ExactNumber Reduce(ExactNumber x) {
  Check(x);
  if (x.numerator.IsZero()) return {false, 0, 1};
  const BigUnsigned g = BigUnsigned::Gcd(x.numerator, x.denominator);
  if (!(g == BigUnsigned(1))) {
    BigUnsigned q, r;
    BigUnsigned::DivMod(x.numerator, g, &q, &r);
    x.numerator = q;
    BigUnsigned::DivMod(x.denominator, g, &q, &r);
    x.denominator = q;
  }
  return x;
}

// Zero keeps its plain sign, so "-0" does not count as negative in later sign tests, such as the
// one for a negative power of zero.
ExactNumber Negated(ExactNumber x) {
  if (!x.numerator.IsZero()) x.negative = !x.negative;
  return x;
}

// Cross-multiplies to a common denominator. The magnitudes are unsigned, so with unlike signs the
// smaller is taken from the larger and the larger one's sign wins: -1/2 + 1/3 compares 3 with 2
// and gives -1/6.
ExactNumber Sum(const ExactNumber& a, const ExactNumber& b) {
  const BigUnsigned an = a.numerator * b.denominator;
  const BigUnsigned bn = b.numerator * a.denominator;
  const BigUnsigned d = a.denominator * b.denominator;
  if (a.negative == b.negative) return Reduce({a.negative, an + bn, d});
  if (an >= bn) return Reduce({a.negative, an - bn, d});
  return Reduce({b.negative, bn - an, d});
}

// The sign may come out negative for a zero product; Reduce clears it.
ExactNumber Times(const ExactNumber& a, const ExactNumber& b) {
  return Reduce(
      {a.negative != b.negative, a.numerator * b.numerator, a.denominator * b.denominator});
}

// a ÷ b; b is not zero.
ExactNumber Quotient(const ExactNumber& a, const ExactNumber& b) {
  return Reduce(
      {a.negative != b.negative, a.numerator * b.denominator, a.denominator * b.numerator});
}

// A BigRatio has no sign here, so the result is never negative; a subtraction of one needs
// Negated, as in FromBase.
ExactNumber OfRatio(const BigRatio& r) {
  return Reduce({false, r.numerator, r.denominator});
}

bool IsZero(const ExactNumber& x) {
  return x.numerator.IsZero();
}

// ---- The text as the reader sees it ----

// The text with the full-width ASCII forms as their ASCII twins, the
// full-width space and the tab as blanks, "×" as "*", "÷" as "/" and the
// minus sign as "-"; for each byte, the position (from 1) of the character
// of the typed text it comes from.
struct Normalized {
  std::string text;
  // Runs parallel to `text`, one entry per byte, so a byte offset of the reader can be reported as
  // a character position: "３×２" becomes "3*2" with the positions 1, 2, 3.
  std::vector<int> character;
};

// Copies character by character and never fails: a sequence that is not one of the replaced forms
// keeps its bytes, each with the same character number.
Normalized Normalize(std::string_view typed) {
  Normalized n;
  int character = 0;
  for (std::size_t i = 0; i < typed.size();) {
    const auto b0 = static_cast<unsigned char>(typed[i]);
    // The lead byte alone gives the length; a stray continuation byte counts as one character. The
    // clipping below handles a sequence cut off by the end of the text, and since it comes first,
    // a length of 3 further down proves that c[1] and c[2] exist.
    std::size_t length = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 1;
    if (i + length > typed.size()) length = typed.size() - i;
    ++character;
    const std::string_view c = typed.substr(i, length);
    const auto put = [&n, character](char ascii) {
      n.text.push_back(ascii);
      n.character.push_back(character);
    };
    if (c == "\t" || c == "\xE3\x80\x80") {
      put(' ');
    } else if (c == "\xC3\x97") {
      put('*');
    } else if (c == "\xC3\xB7") {
      put('/');
    } else if (c == "\xE2\x88\x92") {
      put('-');
    } else if (length == 3 && b0 == 0xEF) {
      // U+FF01 to U+FF5E: EF BC 81 to EF BD 9E.
      const unsigned code = ((b0 & 0x0Fu) << 12) |
                            ((static_cast<unsigned char>(c[1]) & 0x3Fu) << 6) |
                            (static_cast<unsigned char>(c[2]) & 0x3Fu);
      if (code >= 0xFF01 && code <= 0xFF5E) {
        // The full-width block runs parallel to ASCII from "!" on: "１" is U+FF11, and 0xFF11 -
        // 0xFF01 + 0x21 is 0x31, the digit "1".
        put(static_cast<char>(code - 0xFF01 + 0x21));
      } else {
        for (const char byte : c) put(byte);
      }
    } else {
      for (const char byte : c) put(byte);
    }
    i += length;
  }
  return n;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsOperator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '(' || c == ')' ||
         c == ',';
}

// ---- The reader ----

struct Refused {
  // The finished message in the user's language, shown as it stands.
  std::string reason;
};

// A dimension whose values take one term: a temperature or a fuel economy,
// whose units are not all plain multiples of one another.
bool OneTermDimension(int dimension) {
  // One unit that is not linear is enough. Such units cannot be added or scaled by their ratio
  // alone, because an offset or a reciprocal takes part in their conversion.
  for (const UnitRow& row : UnitsOf(dimension)) {
    if (row.definition.kind != ConversionKind::kLinear) return true;
  }
  return false;
}

// A unit without an English name is shown by its Japanese one in English too, so a message does
// not lose the name; only a code that no unit has gives the empty text.
std::string_view UnitName(std::int16_t code, int language) {
  const UnitRow* row = RowOfUnitCode(code);
  if (row == nullptr) return {};
  if (language == kLanguageEnglish && row->english != nullptr) return row->english;
  return row->japanese;
}

std::string_view DimensionName(int dimension, int language) {
  const DimensionRow& row = kDimensions[static_cast<std::size_t>(dimension)];
  return language == kLanguageJapanese ? row.japanese : row.english;
}

// Each grammar method starts at p_, leaves it after what it consumed and returns the value already
// computed, so no syntax tree is built. Precedence follows from the call chain Expression,
// Product, Unary, Power, Postfix, Primary, the later ones binding tighter. A reader is used for
// one Read.
class Reader {
 public:
  // `dimension` must be a valid index: its unit rows are looked up here, before anything is
  // parsed. ReadQuantity checks it first.
  Reader(std::string_view typed, int dimension, int language)
      : n_(Normalize(typed)),
        s_(n_.text),
        dimension_(dimension),
        language_(language),
        oneTerm_(OneTermDimension(dimension)) {}

  // Expression stops at the first thing it cannot continue with, so anything left over is an error
  // and not ignored. A leftover comma gets its own message.
  QuantityValue Read() {
    Term q = Expression();
    Blanks();
    if (p_ < s_.size()) {
      if (s_[p_] == ',') Refuse(TextKey::ReadBadComma, p_);
      RefuseText(TextKey::ReadNotUnderstood, p_, Word(p_));
    }
    return {q.value, q.unit};
  }

 private:
  struct Term {
    ExactNumber value;
    // -1 for a plain number, otherwise a unit code; `value` is counted in that unit and not in the
    // base unit.
    std::int16_t unit = -1;
    // Byte offsets into the normalised text, `end` exclusive; refusals quote the term from them.
    std::size_t start = 0, end = 0;  // where it was typed
    // A number and its unit ("3 cup"): "1/3 cup" is a third of a cup.
    bool numberWithUnit = false;
  };

  // An offset past the text gives the position after the last character: for "3+" the missing
  // operand is reported at 3. An empty text gives 1.
  std::string Position(std::size_t at) const {
    const int c = at < n_.character.size() ? n_.character[at]
                  : n_.character.empty()   ? 1
                                           : n_.character.back() + 1;
    return std::to_string(c);
  }

  [[noreturn]] void Refuse(TextKey key, std::size_t at) const {
    throw Refused{Text(key, language_, {Position(at)})};
  }
  [[noreturn]] void RefuseText(TextKey key, std::size_t at, std::string_view what) const {
    throw Refused{Text(key, language_, {what, Position(at)})};
  }

  void Blanks() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\n' || s_[p_] == '\r')) ++p_;
  }
  bool AtEnd() {
    Blanks();
    return p_ >= s_.size();
  }

  // The text from `at` to the next blank, operator or digit (at least one
  // character).
  std::string_view Word(std::size_t at) const {
    // The first character is taken even if it is an operator or a digit, so a refusal has
    // something to quote.
    std::size_t e = at;
    while (e < s_.size() && s_[e] != ' ' && (e == at || (!IsOperator(s_[e]) && !IsDigit(s_[e])))) {
      ++e;
    }
    while (e < s_.size() && (static_cast<unsigned char>(s_[e]) & 0xC0) == 0x80) ++e;
    return s_.substr(at, e - at);
  }

  std::string_view Typed(const Term& t) const {
    std::string_view text = s_.substr(t.start, t.end - t.start);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
  }

  // A point counts only with a digit behind it: ".5" is a number, "." alone is not.
  bool StartsNumber(std::size_t at) const {
    if (at >= s_.size()) return false;
    if (IsDigit(s_[at])) return true;
    return s_[at] == '.' && at + 1 < s_.size() && IsDigit(s_[at + 1]);
  }
  // Says only that a name may begin here, by ruling out the other tokens; Unit decides whether
  // there is one.
  bool StartsUnit(std::size_t at) const {
    if (at >= s_.size()) return false;
    const char c = s_[at];
    return !IsDigit(c) && c != '.' && c != ' ' && !IsOperator(c);
  }

  // expression := term { ("+" | "-") term | term-with-a-unit }
  Term Expression() {
    // Operators are applied from left to right as they are read: "5 - 3 - 1" is (5 - 3) - 1.
    Term left = Product();
    for (;;) {
      Blanks();
      if (p_ >= s_.size()) return left;
      const char c = s_[p_];
      if (c == '+' || c == '-') {
        const std::size_t at = p_++;
        Term right = Product();
        // A subtraction is an addition of the negated term, so Add alone handles the units.
        if (c == '-') right.value = Negated(right.value);
        left = Add(left, right, at);
      } else if (StartsNumber(p_) || c == '(') {
        // "5 ft 10 in": a term with a unit followed by another one.
        if (left.unit < 0) RefuseText(TextKey::ReadTwoNumbers, p_, Word(p_));
        // No operator is consumed here; p_ stays on the number or parenthesis that Product reads
        // next. Only a term with a unit gets this far, so "2(3)" is refused as two numbers and not
        // multiplied.
        const std::size_t at = p_;
        Term right = Product();
        left = Add(left, right, at);
      } else {
        return left;
      }
    }
  }

  // The sum keeps the left term's unit, and the right term is converted to it: with 12 inches to
  // the foot, "5 ft 10 in" is 5 + 10/12 = 35/6 ft. `at` is where a refusal points.
  Term Add(const Term& a, const Term& b, std::size_t at) {
    Term r{{}, a.unit, a.start, b.end};
    if ((a.unit >= 0 || b.unit >= 0) && oneTerm_) {
      RefuseText(TextKey::ReadOneTerm, at, OneTermName());
    }
    // Either both terms have a unit or neither has; the refusal quotes the term without one, the
    // "3" of "5 ft + 3". A zero is no exception.
    if (a.unit >= 0 && b.unit < 0) RefuseText(TextKey::ReadNoUnit, at, Typed(b));
    if (a.unit < 0 && b.unit >= 0) RefuseText(TextKey::ReadNoUnit, at, Typed(a));
    ExactNumber bv = b.value;
    if (a.unit >= 0 && a.unit != b.unit) {
      // The ratio of b's unit leads to the base unit and a's ratio back from it. Offsets play no
      // part, since one-term dimensions were refused above.
      bv =
          Quotient(Times(bv, OfRatio(Definition(b.unit).ratio)), OfRatio(Definition(a.unit).ratio));
    }
    r.value = Sum(a.value, bv);
    return r;
  }

  std::string OneTermName() const {
    // Tells the two one-term dimensions apart by the kind of the first unit alone, so a
    // temperature dimension must list an affine unit first.
    const bool temperature = !UnitsOf(dimension_).empty() &&
                             UnitsOf(dimension_).front().definition.kind == ConversionKind::kAffine;
    return std::string(
        Text(temperature ? TextKey::ReadATemperature : TextKey::ReadAFuelEconomy, language_));
  }

  static ExactUnitDefinition Definition(std::int16_t code) {
    return ExactDefinitionOfCode(code).value_or(ExactUnitDefinition{});
  }

  // product := unary { ("*" | "/") unary }
  Term Product() {
    // Folds from left to right: "12 / 3 * 2" is 8. Mixed numbers such as "98 1/2" never reach the
    // division, because Number reads them whole; they therefore work in one-term dimensions too,
    // where a "/" beside a unit is refused.
    Term left = Unary();
    for (;;) {
      Blanks();
      if (p_ >= s_.size() || (s_[p_] != '*' && s_[p_] != '/')) return left;
      const char op = s_[p_];
      const std::size_t at = p_++;
      Term right = Unary();
      Term r{{}, -1, left.start, right.end};
      if (oneTerm_ && (left.unit >= 0 || right.unit >= 0)) {
        RefuseText(TextKey::ReadOneTerm, at, OneTermName());
      }
      if (op == '*') {
        if (left.unit >= 0 && right.unit >= 0) Refuse(TextKey::ReadUnitProduct, at);
        // At most one side has a unit at this point, so "2 * 3 ft" and "3 ft * 2" both give 6 ft.
        r.unit = left.unit >= 0 ? left.unit : right.unit;
        r.value = Times(left.value, right.value);
      } else {
        if (IsZero(right.value)) Refuse(TextKey::ReadDivisionByZero, at);
        if (left.unit < 0 && right.unit >= 0) {
          // "1/3 cup" arrives as 1 divided by the term "3 cup" and is read as (1/3) cup. A bare
          // unit is not marked as a number with a unit, so "1/cup" is refused.
          if (!right.numberWithUnit) Refuse(TextKey::ReadUnitProduct, at);
          r.unit = right.unit;
          r.value = Quotient(left.value, right.value);
        } else if (left.unit >= 0 && right.unit >= 0) {
          // A ratio of two lengths is a plain number.
          r.value = Quotient(Times(left.value, OfRatio(Definition(left.unit).ratio)),
                             Times(right.value, OfRatio(Definition(right.unit).ratio)));
        } else {
          r.unit = left.unit;
          r.value = Quotient(left.value, right.value);
        }
      }
      left = std::move(r);
    }
  }

  // Parentheses, signs and powers nest at most this deep.
  static constexpr int kDeepest = 100;
  // Bounds the recursion, so that a long run of "(" or "-" ends in a refusal and not in a stack
  // overflow. A sign or a power costs one level, a parenthesis two, as both Unary and Primary hold
  // a guard: 49 parentheses reach level 99, a fiftieth would need 101.
  struct Nesting {
    explicit Nesting(Reader& r) : reader(r) {
      // If this refuses, the destructor does not run and depth_ stays one too high; that is
      // harmless, as the exception ends the Read.
      if (++reader.depth_ > kDeepest) reader.Refuse(TextKey::ReadTooDeep, reader.p_);
    }
    ~Nesting() { --reader.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    Reader& reader;
  };

  // unary := ("-" | "+") unary | power
  Term Unary() {
    // The guard lives until the method returns, so it covers everything parsed below this point,
    // not only a sign.
    const Nesting nesting(*this);
    Blanks();
    if (p_ < s_.size() && (s_[p_] == '-' || s_[p_] == '+')) {
      const std::size_t start = p_;
      const bool minus = s_[p_++] == '-';
      // The sign applies to the whole power behind it: "-2^2" is -4.
      Term t = Unary();
      if (minus) t.value = Negated(t.value);
      t.start = start;
      return t;
    }
    return Power();
  }

  // power := postfix [ "^" unary ]
  Term Power() {
    Term base = Postfix();
    Blanks();
    if (p_ >= s_.size() || s_[p_] != '^') return base;
    const std::size_t at = p_++;
    // Reading the exponent through Unary admits "2^-3" and groups from the right: "2^3^2" is 2^9 =
    // 512.
    Term exponent = Unary();
    // An exponent must be a plain whole number of at most 16 bits, so up to 65535; this also
    // bounds the loop below to 16 rounds.
    if (exponent.unit >= 0 || !(exponent.value.denominator == BigUnsigned(1)) ||
        exponent.value.numerator.BitLength() > 16) {
      Refuse(TextKey::ReadBadPower, at);
    }
    const std::uint64_t k = exponent.value.numerator.Low64();
    // A value with a unit may only be raised to the power 1, as any other power would leave the
    // dimension.
    if (base.unit >= 0 && !(k == 1 && !exponent.value.negative))
      Refuse(TextKey::ReadUnitProduct, at);
    if (exponent.value.negative && IsZero(base.value)) Refuse(TextKey::ReadDivisionByZero, at);
    // Squares and multiplies along the bits of the exponent: for 3^5, bit 0 gives 3, the squares
    // run 9, 81, and bit 2 gives 3 * 81 = 243. An exponent of 0 skips the loop and gives 1, for a
    // zero base too.
    ExactNumber result{false, 1, 1}, square = base.value;
    for (std::uint64_t e = k; e != 0; e >>= 1) {
      if (e & 1) result = Times(result, square);
      // No squaring after the last bit: it would be unused, yet could overflow when the result
      // itself fits.
      if (e > 1) square = Times(square, square);
    }
    if (exponent.value.negative) result = Quotient(ExactNumber{false, 1, 1}, result);
    return {result, base.unit, base.start, exponent.end};
  }

  // postfix := primary [ unit ]
  Term Postfix() {
    Term t = Primary();
    const std::size_t save = p_;
    Blanks();
    if (!StartsUnit(p_)) {
      // The blanks were only looked past; with no unit behind them the cursor returns to the end
      // of the primary.
      p_ = save;
      return t;
    }
    const std::size_t at = p_;
    const std::int16_t unit = Unit();
    // Reached when the primary already has a unit, as in "(5 ft) m". The second name is read
    // first, so an unknown one is reported as unknown.
    if (t.unit >= 0) Refuse(TextKey::ReadUnitProduct, at);
    // Marks the term for the "1/3 cup" rule in Product. A parenthesis followed by a unit is not
    // marked, so "1/(3) cup" is refused.
    t.numberWithUnit = s_[t.start] != '(';
    t.unit = unit;
    t.end = p_;
    return t;
  }

  // primary := number | "(" expression ")" | unit
  Term Primary() {
    Blanks();
    const std::size_t start = p_;
    if (p_ >= s_.size()) Refuse(TextKey::ReadIncomplete, p_);
    if (s_[p_] == '(') {
      const Nesting nesting(*this);
      ++p_;
      Term inner = Expression();
      Blanks();
      if (p_ >= s_.size()) Refuse(TextKey::ReadIncomplete, p_);
      if (s_[p_] != ')') RefuseText(TextKey::ReadNotUnderstood, p_, Word(p_));
      ++p_;
      // The term is widened to its parentheses, so that messages quote them and Postfix can
      // recognise the "(".
      inner.start = start;
      inner.end = p_;
      return inner;
    }
    if (StartsNumber(p_)) {
      Term t{Number(), -1, start, 0};
      t.end = p_;
      return t;
    }
    if (s_[p_] == ',') Refuse(TextKey::ReadBadComma, p_);
    if (StartsUnit(p_)) {
      const std::int16_t unit = Unit();
      // A unit without a number counts as one of it: "ft" is 1 ft.
      return {{false, 1, 1}, unit, start, p_};
    }
    RefuseText(TextKey::ReadNotUnderstood, p_, Word(p_));
  }

  // Digits at p_ (none is fine); moves past them.
  std::string_view Digits() {
    const std::size_t start = p_;
    while (p_ < s_.size() && IsDigit(s_[p_])) ++p_;
    return s_.substr(start, p_ - start);
  }

  // The length of the run of digits at `at`.
  std::size_t DigitRun(std::size_t at) const {
    std::size_t e = at;
    while (e < s_.size() && IsDigit(s_[e])) ++e;
    return e - at;
  }

  // A number: grouped digits, a fraction part, an exponent; a whole number
  // followed by a blank and a fraction is a mixed number ("1 1/2").
  ExactNumber Number() {
    // Collects the digits without their separators in `plain`, which Exact then reads in one go.
    // It stays empty for a number like ".5".
    std::string plain(Digits());
    bool grouped = false;
    if (!plain.empty() && p_ < s_.size() && s_[p_] == ',') {
      // "1,234,567": groups of exactly three after a first of one to three.
      if (plain.size() > 3) Refuse(TextKey::ReadBadComma, p_);
      while (p_ < s_.size() && s_[p_] == ',') {
        // The run must be exactly three digits long, so "1,23" and "1,2345" are refused and not
        // read as some other number.
        if (DigitRun(p_ + 1) != 3) Refuse(TextKey::ReadBadComma, p_);
        ++p_;
        plain += Digits();
      }
      grouped = true;
    } else if (!plain.empty() && plain.size() <= 3) {
      // "1 000": blanks between groups of exactly three, unless the group
      // is the numerator of a mixed number.
      for (;;) {
        std::size_t q = p_;
        while (q < s_.size() && s_[q] == ' ') ++q;
        // Looks ahead with q and moves p_ only once a group is certain: "12 345 678" is read as
        // 12345678. In "1 125/1000" the slash stops the grouping, and the mixed-number step below
        // gives 1 + 1/8 = 9/8.
        if (q == p_ || DigitRun(q) != 3) break;
        const std::size_t after = q + 3;
        if (after < s_.size() && (s_[after] == '/' || s_[after] == '.' || s_[after] == ',')) break;
        p_ = q;
        plain += Digits();
        grouped = true;
      }
    }
    bool whole = true;
    if (p_ < s_.size() && s_[p_] == '.') {
      whole = false;
      ++p_;
      plain += '.';
      plain += Digits();
    }
    if (p_ < s_.size() && (s_[p_] == 'e' || s_[p_] == 'E')) {
      std::size_t q = p_ + 1;
      if (q < s_.size() && (s_[q] == '+' || s_[q] == '-')) ++q;
      // An "e" is an exponent only with digits behind it and no letter after those: "5e3" is 5000,
      // while the "e" of "5eV" is left for the unit name.
      if (DigitRun(q) > 0 && !(q + DigitRun(q) < s_.size() && IsAsciiLetter(s_[q + DigitRun(q)]))) {
        whole = false;
        plain.append(s_.substr(p_, q - p_));
        p_ = q;
        plain += Digits();
      }
    }
    ExactNumber value = Exact(plain);
    // Only a plain run of digits can start a mixed number. In "1.5 1/2" the fraction stays unread,
    // and Expression refuses it as a second number.
    if (whole && !grouped) {
      // A mixed number: blanks, a whole numerator, "/", a whole denominator.
      std::size_t q = p_;
      while (q < s_.size() && s_[q] == ' ') ++q;
      const std::size_t numeratorDigits = DigitRun(q);
      if (q > p_ && numeratorDigits > 0 && q + numeratorDigits < s_.size() &&
          s_[q + numeratorDigits] == '/' && DigitRun(q + numeratorDigits + 1) > 0) {
        const std::size_t slash = q + numeratorDigits;
        const std::size_t denominatorDigits = DigitRun(slash + 1);
        const std::size_t end = slash + 1 + denominatorDigits;
        if (end >= s_.size() || (s_[end] != '.' && s_[end] != ',' && s_[end] != '^' &&
                                 s_[end] != 'e' && s_[end] != 'E')) {
          const ExactNumber numerator = Exact(s_.substr(q, numeratorDigits));
          const ExactNumber denominator = Exact(s_.substr(slash + 1, denominatorDigits));
          if (IsZero(denominator)) Refuse(TextKey::ReadDivisionByZero, slash);
          // "2 3/4" gives 2 + 3/4 = 11/4. The cursor moves only here, so a fraction that was
          // turned down above is left untouched.
          value = Sum(value, Quotient(numerator, denominator));
          p_ = end;
        }
      }
    }
    return value;
  }

  // A plain ASCII number read exactly, as the value box reads one.
  static ExactNumber Exact(std::string_view plain) {
    const DecimalReading reading = ReadDecimalPrefix(plain);
    // The range is checked before the exponent is used, so a number out of range is not scaled by
    // its power of ten first.
    if (ExceedsRange(reading.value)) throw Overflow{};
    ExactNumber x{false, reading.value.mantissa, 1};
    if (reading.value.exponent >= 0) {
      x.numerator.TimesPowerOfTen(reading.value.exponent);
    } else {
      // A negative exponent goes into the denominator, which keeps the fraction exact: mantissa
      // 125 with exponent -2 is 125/100, reduced to 5/4.
      x.denominator.TimesPowerOfTen(-reading.value.exponent);
    }
    return Reduce(x);
  }

  // The unit whose name is typed at p_, the longest name winning; moves
  // past it.
  std::int16_t Unit() {
    // Tries the longest candidate first and shortens it byte by byte. Names may hold operators and
    // digits, so a listed "km/h" is taken whole before "km" could leave "/h" to be read as a
    // division. The search covers at most 64 bytes.
    const UnitLookup& lookup = SharedUnitLookup();
    constexpr std::size_t kLongestName = 64;
    const std::size_t last = std::min(s_.size(), p_ + kLongestName);
    for (std::size_t e = last; e > p_; --e) {
      // An end inside a UTF-8 character is skipped, as it would cut the character in two.
      if (e < s_.size() && (static_cast<unsigned char>(s_[e]) & 0xC0) == 0x80) continue;
      if (s_[e - 1] == ' ') continue;
      // A name ends where a word does: "a" is not read out of "abc".
      if (e < s_.size() && IsAsciiLetter(s_[e - 1]) && IsAsciiLetter(s_[e])) continue;
      const std::string_view name = s_.substr(p_, e - p_);
      const UnitMatches matches = lookup.Find(name);
      // A match by unit code does not count as a name here, so the search goes on with a shorter
      // text.
      if (matches.kind == MatchKind::kNone || matches.kind == MatchKind::kCode) continue;
      const std::size_t at = p_;
      p_ = e;
      // The first match decides: if its units belong to another dimension, the name is refused and
      // no shorter one is tried.
      return UnitOfDimension(name, at, matches);
    }
    RefuseText(TextKey::ReadUnknownUnit, p_, Word(p_));
  }

  // Narrows the matches to the reader's dimension; `also` is consulted only when `codes` has
  // nothing there. One unit left is the answer, several are refused as ambiguous with their names
  // listed, and none is refused by naming the dimension the unit belongs to.
  std::int16_t UnitOfDimension(std::string_view name, std::size_t at, const UnitMatches& matches) {
    std::vector<std::int16_t> here;
    for (const std::int16_t code : matches.codes) {
      if (DimensionOfCode(code) == dimension_) here.push_back(code);
    }
    if (here.empty()) {
      for (const std::int16_t code : matches.also) {
        if (DimensionOfCode(code) == dimension_) here.push_back(code);
      }
    }
    if (here.size() == 1) return here.front();
    if (here.empty()) {
      // Needs at least one code in either list, which a found name must supply.
      const int other = DimensionOfCode(matches.codes.empty() ? matches.also[0] : matches.codes[0]);
      const std::string_view dimension = DimensionName(other, language_);
      const char first = kDimensions[static_cast<std::size_t>(other)].english.front();
      const bool vowel =
          first == 'A' || first == 'E' || first == 'I' || first == 'O' || first == 'U';
      throw Refused{
          Text(vowel ? TextKey::ReadUnitIsAn : TextKey::ReadUnitIsA, language_, {name, dimension})};
    }
    std::string names;
    for (const std::int16_t code : here) {
      if (!names.empty()) names += Text(TextKey::SearchNameSeparator, language_);
      names += UnitName(code, language_);
    }
    throw Refused{Text(TextKey::ReadAmbiguousUnit, language_, {name, Position(at), names})};
  }

  Normalized n_;
  // A view into n_.text, so n_ must be declared, and thus built, before it. A copied Reader would
  // still view the original's text.
  std::string_view s_;
  std::size_t p_ = 0;
  int depth_ = 0;
  int dimension_;
  int language_;
  bool oneTerm_;
};

// v in the unit's scale to the dimension's base, and back.
std::optional<ExactNumber> ToBase(const ExactNumber& v, const ExactUnitDefinition& unit) {
  // An affine unit adds its offset before scaling: with offset 459.67 and ratio 5/9, 32 becomes
  // 491.67 * 5/9 = 273.15. A reciprocal unit divides its ratio by the value, so zero has no result
  // and gives nullopt.
  switch (unit.kind) {
    case ConversionKind::kLinear:
      return Times(v, OfRatio(unit.ratio));
    case ConversionKind::kAffine:
      return Times(Sum(v, OfRatio(unit.offset)), OfRatio(unit.ratio));
    case ConversionKind::kReciprocal:
      if (IsZero(v)) return std::nullopt;
      return Quotient(OfRatio(unit.ratio), v);
  }
  return std::nullopt;
}

// Undoes ToBase with the steps in reverse order: an affine unit divides by the ratio first and
// subtracts the offset last. The reciprocal is its own inverse: with ratio 100, 5 becomes 20 and
// 20 becomes 5.
std::optional<ExactNumber> FromBase(const ExactNumber& b, const ExactUnitDefinition& unit) {
  switch (unit.kind) {
    case ConversionKind::kLinear:
      return Quotient(b, OfRatio(unit.ratio));
    case ConversionKind::kAffine:
      return Sum(Quotient(b, OfRatio(unit.ratio)), Negated(OfRatio(unit.offset)));
    case ConversionKind::kReciprocal:
      if (IsZero(b)) return std::nullopt;
      return Quotient(OfRatio(unit.ratio), b);
  }
  return std::nullopt;
}

bool IsBlank(std::string_view text) {
  // Normalising first makes tabs and full-width spaces count as blanks too.
  const Normalized n = Normalize(text);
  for (const char c : n.text) {
    if (c != ' ' && c != '\n' && c != '\r') return false;
  }
  return true;
}

std::string Trimmed(std::string_view text) {
  const std::string_view blanks = " \t\r\n";
  std::string s(text);
  constexpr std::string_view kWide = "\xE3\x80\x80";
  // Repeats until a pass removes nothing, because ASCII blanks and full-width spaces may
  // alternate: a full-width space outside an ASCII one takes one pass each, and a last pass finds
  // nothing more.
  for (bool changed = true; changed;) {
    changed = false;
    if (!s.empty() && blanks.find(s.front()) != std::string_view::npos)
      s.erase(0, 1), changed = true;
    if (!s.empty() && blanks.find(s.back()) != std::string_view::npos) s.pop_back(), changed = true;
    if (s.starts_with(kWide)) s.erase(0, kWide.size()), changed = true;
    if (s.ends_with(kWide)) s.erase(s.size() - kWide.size()), changed = true;
  }
  return s;
}

}  // namespace

// Three outcomes besides a quantity: `blank` for an empty text, a refusal with its reason and no
// error number, or an error number. Blank is tested before the dimension, so an empty text is not
// an error even without a valid dimension.
Outcome<QuantityReading> ReadQuantity(std::string_view text, int dimension, int language) {
  Outcome<QuantityReading> outcome;
  if (IsBlank(text)) {
    outcome.value.blank = true;
    return outcome;
  }
  if (dimension < 0 || dimension >= kDimensionCount) {
    outcome.error = kErrInvalidCall;
    return outcome;
  }
  try {
    outcome.value.quantity = Reader(text, dimension, language).Read();
  } catch (const Refused& refused) {
    outcome.value.refusal.reason = refused.reason;
  } catch (const Overflow&) {
    outcome.error = kErrOverflow;
  } catch (...) {
    // Other exceptions, such as a failed allocation, become error numbers too; the call must stay
    // inside the handler, where the exception is still current.
    outcome.error = ErrorNumberOfCurrentException();
  }
  return outcome;
}

// `source` is used only when the text names no unit of its own; `target` is needed either way. A
// refusal is returned in `reason` with no error set, so callers must look at both.
Outcome<ExactQuantity> ReadQuantityIn(std::string_view text, int dimension, std::int16_t source,
                                      std::int16_t target, int language) {
  Outcome<ExactQuantity> outcome;
  ExactQuantity& result = outcome.value;
  const Outcome<QuantityReading> read = ReadQuantity(text, dimension, language);
  if (read.value.blank) {
    result.blank = true;
    return outcome;
  }
  if (!read.ok()) {
    outcome.error = read.error;
    return outcome;
  }
  if (!read.value.ok()) {
    result.reason = read.value.refusal.reason;
    return outcome;
  }
  const QuantityValue& q = read.value.quantity;
  // Set before the unit checks, so it also holds when one of them refuses.
  result.carriesUnit = q.unit >= 0;
  const std::int16_t from = q.unit >= 0 ? q.unit : source;
  const auto fromUnit = ExactDefinitionOfCode(from);
  // A missing selection and a unit of another dimension get the same message; the second test
  // keeps ratios of different base units from being mixed.
  if (!fromUnit || DimensionOfCode(from) != dimension) {
    result.reason =
        Text(TextKey::ReadNoUnitSelected, language, {Text(TextKey::ReadListFrom, language)});
    return outcome;
  }
  const auto toUnit = ExactDefinitionOfCode(target);
  if (!toUnit || DimensionOfCode(target) != dimension) {
    result.reason =
        Text(TextKey::ReadNoUnitSelected, language, {Text(TextKey::ReadListTo, language)});
    return outcome;
  }
  try {
    const std::optional<ExactNumber> base = ToBase(q.value, *fromUnit);
    if (!base) {
      outcome.error = kErrOverflow;  // 0 of a reciprocal scale, as the engine has it
      return outcome;
    }
    // With the offset added, the base scale of an affine unit starts at absolute zero, so a
    // negative base value lies below it. Zero itself is allowed.
    if (fromUnit->kind == ConversionKind::kAffine && base->negative) {
      std::string typed = Trimmed(text);
      // Without a typed unit the message adds the selected one, so "-300" is quoted together with
      // the unit it was read in.
      if (q.unit < 0) {
        typed += ' ';
        typed += UnitName(from, language);
      }
      result.reason = Text(TextKey::ReadBelowAbsoluteZero, language, {typed});
      return outcome;
    }
    // Fails when the base value is zero and the target is reciprocal, since that would divide by
    // zero.
    const std::optional<ExactNumber> answer = FromBase(*base, *toUnit);
    if (!answer) {
      outcome.error = kErrOverflow;
      return outcome;
    }
    result.value = *answer;
  } catch (const Overflow&) {
    outcome.error = kErrOverflow;
  } catch (...) {
    outcome.error = ErrorNumberOfCurrentException();
  }
  return outcome;
}

// Adds only the formatting to ReadQuantityIn. The flags and the reason are copied before the early
// return, so a blank, refused or failed text still reports them, with `text` left empty.
Outcome<QuantityConversion> ConvertQuantity(std::string_view text, int dimension,
                                            std::int16_t source, std::int16_t target, bool precise,
                                            int language) {
  const Outcome<ExactQuantity> exact = ReadQuantityIn(text, dimension, source, target, language);
  Outcome<QuantityConversion> outcome;
  QuantityConversion& result = outcome.value;
  result.blank = exact.value.blank;
  result.reason = exact.value.reason;
  result.carriesUnit = exact.value.carriesUnit;
  outcome.error = exact.error;
  if (!exact.ok() || result.blank || !result.reason.empty()) return outcome;
  const ExactNumber& answer = exact.value.value;
  // The first rounding of the whole path may happen here; up to this point the answer is an exact
  // fraction.
  const Outcome<ShownNumber> shown =
      ShownRatio(answer.numerator, answer.denominator, answer.negative, precise);
  outcome.error = shown.error;
  if (shown.ok()) result.text = ShownNumberText(shown.value);
  return outcome;
}

}  // namespace taz
