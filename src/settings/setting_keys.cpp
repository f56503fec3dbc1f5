/*
 * Turns the text of a settings value into a number that fits its setting, by rounding, range
 * checks or a fallback.
 */
#include "settings/setting_keys.h"

#include <cmath>
#include <cstdint>

#include "app/errors.h"
#include "app/messages.h"
#include "format/number_reading.h"

namespace taz {
namespace {

// Halves go to the even neighbour, whatever the rounding mode.
double RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  // An exact half: 2.5 has the even floor 2 and stays there, 3.5 goes up to 4, and -2.5, whose
  // floor is -3, goes up to -2.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

std::int16_t ReadSettingInteger(const std::string& text) {
  const double rounded = RoundHalfToEven(ReadNumber(text));
  // Tested after rounding and before the cast, which is undefined out of range: 32767.5 becomes
  // 32768 and throws, -32768.5 becomes -32768 and passes. The negated form makes a NaN throw too.
  if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) throw Failure(kErrOverflow);
  return static_cast<std::int16_t>(rounded);
}

float ReadSettingSingle(const std::string& text) {
  return NarrowToSingle(ReadNumber(text));
}

float AtLeastSixteenPixels(float twips, float twipsPerPixel) {
  // At 15 twips per pixel the minimum is 240.
  const float minimum = NarrowToSingle(16.0 * static_cast<double>(twipsPerPixel));
  return twips < minimum ? minimum : twips;
}

std::int16_t KnownLanguage(std::int16_t language) {
  // A language is an index into MessageCatalogue, so one equal to its size already falls back to
  // 0.
  return language >= 0 && language < static_cast<int>(MessageCatalogue.size()) ? language
                                                                               : std::int16_t{0};
}

}  // namespace taz
