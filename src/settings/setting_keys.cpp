/*
 * Converts between the text of settings and their values for the rows of kSettingKeys, whose
 * functions call in here. Bad input is met in three ways: a whole number out of range throws, a
 * malformed unit pair leaves the old one in place, and an unknown language becomes 0.
 */
#include "settings/setting_keys.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/errors.h"
#include "app/language.h"
#include "app/messages.h"
#include "catalogue/name_tables.h"
#include "format/number_reading.h"

namespace taz {
namespace {

// Halves go to the even neighbour, whatever the rounding mode.
double RoundHalfToEven(double value) {
  // 2.5 gives 2 and 3.5 gives 4. Negative halves work too: -2.5 has floor -3, which is odd, so the
  // result is -2.
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// The code at the start of `text`, up to a comma or the end, when it is a
// unit of `dimension` written in plain decimal digits.
std::optional<std::int16_t> UnitCodeOf(int dimension, std::string_view text) {
  int code = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      text.front() == '-') {
    return std::nullopt;
  }
  // The position is checked first, so DimensionOfCode is asked only about listed codes.
  if (ListPositionOf(kLanguageJapanese, code) < 0 || DimensionOfCode(code) != dimension) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(code);
}

}  // namespace

std::string UnitPairText(int dimension, const SettingsRecord& settings) {
  const auto pair = settings.UnitPairs.find(dimension);
  if (pair == settings.UnitPairs.end()) return {};
  return std::to_string(pair->second[0]) + "," + std::to_string(pair->second[1]);
}

// An empty text has no comma and changes nothing. The split is at the first comma, so in
// "1205,1200,7" the second part is "1200,7", which is no code, and the pair is ignored.
void ApplyUnitPair(int dimension, const std::string& text, SettingsRecord& settings) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return;
  const std::string_view all(text);
  const std::optional<std::int16_t> first = UnitCodeOf(dimension, all.substr(0, comma));
  const std::optional<std::int16_t> second = UnitCodeOf(dimension, all.substr(comma + 1));
  if (first && second) settings.UnitPairs[dimension] = {*first, *second};
}

std::int16_t ReadSettingInteger(const std::string& text) {
  const double rounded = RoundHalfToEven(ReadNumber(text));
  // The range is tested after rounding, so 32767.5 becomes 32768 and throws. The negated form also
  // catches NaN, which fails both comparisons.
  if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) throw Failure(kErrOverflow);
  return static_cast<std::int16_t>(rounded);
}

float ReadSettingSingle(const std::string& text) {
  return NarrowToSingle(ReadNumber(text));
}

float AtLeastSixteenPixels(float twips, float twipsPerPixel) {
  // At 15 twips per pixel the minimum is 240: 100 is raised to 240 and 6225 stays.
  const float minimum = NarrowToSingle(16.0 * static_cast<double>(twipsPerPixel));
  return twips < minimum ? minimum : twips;
}

std::int16_t KnownLanguage(std::int16_t language) {
  // The limit follows the size of MessageCatalogue, so a language added there is accepted here
  // without a change.
  return language >= 0 && language < static_cast<int>(MessageCatalogue.size()) ? language
                                                                               : std::int16_t{0};
}

}  // namespace taz
