// The value box's text read whole, as people write quantities: numbers
// ("2.5e3", "1,234,567.5", "1 000", full-width forms), fractions and mixed
// numbers ("1/3", "1 1/2"), arithmetic ("+ - * / × ÷ ^", parentheses, unary
// minus) and unit terms by any exact name the unit lookup knows ("5 ft 10
// in", "3 m + 20 cm", "5尺3寸", "(1 + 1/2) cup (US)"), evaluated exactly;
// or refused with a reason that names what was not understood and where.
// The settings file keeps its own number reading. Never includes Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/outcome.h"
#include "format/big_unsigned.h"

namespace taz {

// A signed exact number: (−1)^negative × numerator ÷ denominator, in lowest
// terms, the denominator above 0.
struct ExactNumber {
  bool negative = false;
  BigUnsigned numerator;
  BigUnsigned denominator = 1;
};

// What a text reads as: a value in `unit` (a unit code of the dimension the
// text was read for), or with `unit` -1 a plain value (in the source
// list's unit).
struct QuantityValue {
  ExactNumber value;
  std::int16_t unit = -1;
};

// Why a text was refused: `reason` in the language it was read in; empty
// with the outcome's error 6 for a number beyond 3.4028235E+38.
struct QuantityRefusal {
  std::string reason;
};

// The outcome of reading: error kErrNone with `quantity`, or a refusal.
struct QuantityReading {
  bool blank = false;  // nothing but blanks: nothing to read
  QuantityValue quantity;
  QuantityRefusal refusal;
  bool ok() const { return refusal.reason.empty(); }
};

// Reads `text` for `dimension` (a dimension index): unit terms must be of
// it; temperatures and fuel economy take one term. Reasons are in
// `language`. The error is 6 (with an empty reason) for a number or a
// value beyond the range. Never throws.
Outcome<QuantityReading> ReadQuantity(std::string_view text, int dimension, int language);

// As ConvertQuantity below, the answer exact: `value` in `target`.
struct ExactQuantity {
  bool blank = false;
  ExactNumber value;
  std::string reason;
  bool carriesUnit = false;
};
Outcome<ExactQuantity> ReadQuantityIn(std::string_view text, int dimension, std::int16_t source,
                                      std::int16_t target, int language);

// A text read and converted into `target`, a plain value being in `source`
// (either may be -1: no unit selected): the answer as the output box shows
// it, rounded once (7 significant digits or, precise, 15 with an exact
// answer of up to 25 shown whole), or the refusal. Temperatures below
// absolute zero are refused. Never throws.
struct QuantityConversion {
  bool blank = false;        // nothing to convert; no text and no reason
  std::string text;          // the answer; empty after a failure
  std::string reason;        // why there is no answer (empty with error 6 alone)
  bool carriesUnit = false;  // the text named its own unit
};
Outcome<QuantityConversion> ConvertQuantity(std::string_view text, int dimension,
                                            std::int16_t source, std::int16_t target, bool precise,
                                            int language);

}  // namespace taz
