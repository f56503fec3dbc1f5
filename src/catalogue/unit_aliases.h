// The names people type for the catalogue's units, beside the names the lists
// show: symbols, spellings, and the readings of the traditional Japanese
// units. One row per alias and unit; an alias on several rows names several
// units, and the other unit of a conversion settles which (町 is a length
// and an area) or the choice is left to the user (three gallons). Symbols
// keep their case ("T" is the tesla, "t" the tonne); spellings and readings
// are found in any case. Every alias is matched after folding as well (see
// FoldName), so width, kana and "²"/"^2" forms need no rows of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/unit_table.h"

namespace taz {

enum class AliasCase : bool { kIgnored, kKept };

struct UnitAlias {
  std::string_view text;
  std::int16_t code;
  AliasCase letterCase;
};

namespace alias_rows {

// clang-format off
inline constexpr auto kS = AliasCase::kKept;     // a symbol: its case counts
inline constexpr auto kI = AliasCase::kIgnored;  // a word: any case

// No "ton": the catalogue has the tonne ("t") but no short or long ton, and
// sending "ton" to the tonne would mislead. No knot for "kt": that is the
// kiloton as listed.
inline constexpr std::array kRows = std::to_array<UnitAlias>({
// LENGTH
    {"m", 100, kS}, {"meter", 100, kI}, {"meters", 100, kI}, {"metre", 100, kI}, {"metres", 100, kI},
    {"km", 101, kS}, {"kilometer", 101, kI}, {"kilometers", 101, kI}, {"kilometre", 101, kI},
    {"kilometres", 101, kI},
    {"cm", 102, kS}, {"centimeter", 102, kI}, {"centimeters", 102, kI}, {"centimetre", 102, kI},
    {"centimetres", 102, kI},
    {"mm", 103, kS}, {"millimeter", 103, kI}, {"millimeters", 103, kI}, {"millimetre", 103, kI},
    {"millimetres", 103, kI},
    {"um", 104, kS}, {"µm", 104, kS}, {"μm", 104, kS}, {"micrometer", 104, kI},
    {"micrometers", 104, kI}, {"micrometre", 104, kI}, {"micrometres", 104, kI},
    {"micron", 104, kI}, {"microns", 104, kI},
    {"nm", 105, kS}, {"nanometer", 105, kI}, {"nanometers", 105, kI}, {"nanometre", 105, kI},
    {"nanometres", 105, kI},
    {"pm", 106, kS}, {"picometer", 106, kI}, {"picometers", 106, kI}, {"picometre", 106, kI},
    {"picometres", 106, kI},
    {"mi", 107, kS}, {"mile", 107, kI},
    {"in", 108, kS}, {"inches", 108, kI},
    {"ft", 109, kS}, {"foot", 109, kI},
    {"yd", 110, kS}, {"yards", 110, kI},
    {"nmi", 111, kS}, {"nautical mile", 111, kI}, {"nautical miles", 111, kI},
    {"sea mile", 111, kI},
    {"mils", 113, kI}, {"thou", 113, kI},
    {"furlongs", 114, kI},
    {"au", 115, kI}, {"au", 116, kI}, {"astronomical unit", 115, kI},
    {"astronomical unit", 116, kI}, {"astronomical units", 115, kI},
    {"astronomical units", 116, kI},
    {"ly", 117, kS}, {"light year", 117, kI}, {"light years", 117, kI}, {"light-years", 117, kI},
    {"lightyear", 117, kI}, {"lightyears", 117, kI},
    {"chain", 118, kI}, {"chains", 118, kI},
    {"cables", 120, kI}, {"leagues", 121, kI}, {"skeins", 122, kI}, {"perches", 123, kI},
    {"rods", 124, kI}, {"hands", 125, kI}, {"calibre", 126, kI}, {"calibers", 126, kI},
    {"ken", 127, kI}, {"けん", 127, kI},
    {"尺", 128, kI}, {"shaku", 128, kI}, {"しゃく", 128, kI}, {"kanejaku", 128, kI},
    {"かねじゃく", 128, kI},
    {"sun", 129, kI}, {"すん", 129, kI},
    {"ri", 130, kI}, {"り", 130, kI},
    {"cho", 131, kI}, {"chou", 131, kI}, {"ちょう", 131, kI},
    {"hiro", 132, kI}, {"ひろ", 132, kI},
// AREA
    {"m2", 200, kS}, {"m^2", 200, kS}, {"m²", 200, kS}, {"sq m", 200, kI},
    {"square meters", 200, kI}, {"square metre", 200, kI}, {"square metres", 200, kI},
    {"mm2", 201, kS}, {"sq mm", 201, kI}, {"square millimeter", 201, kI},
    {"square millimeters", 201, kI}, {"square millimetre", 201, kI},
    {"square millimetres", 201, kI},
    {"cm2", 202, kS}, {"sq cm", 202, kI}, {"square centimeter", 202, kI},
    {"square centimeters", 202, kI}, {"square centimetre", 202, kI},
    {"square centimetres", 202, kI},
    {"km2", 203, kS}, {"sq km", 203, kI}, {"square kilometer", 203, kI},
    {"square kilometers", 203, kI}, {"square kilometre", 203, kI},
    {"square kilometres", 203, kI},
    {"a", 204, kS}, {"ares", 204, kI},
    {"ha", 205, kS}, {"hectares", 205, kI},
    {"ac", 206, kS}, {"acres", 206, kI},
    {"yd2", 207, kS}, {"sq yd", 207, kI}, {"square yards", 207, kI},
    {"ft2", 208, kS}, {"ft^2", 208, kS}, {"sq ft", 208, kI}, {"square foot", 208, kI},
    {"in2", 209, kS}, {"sq in", 209, kI}, {"square inches", 209, kI},
    {"mi2", 210, kS}, {"sq mi", 210, kI}, {"square mile", 210, kI},
    {"circular mil", 211, kI}, {"circular mils", 211, kI},
    {"tsubo", 212, kI}, {"つぼ", 212, kI},
    {"se", 214, kI}, {"せ", 214, kI},
    {"tan", 215, kI}, {"たん", 215, kI},
    {"cho", 216, kI}, {"chou", 216, kI}, {"ちょう", 216, kI},
    {"畳", 217, kI}, {"畳", 218, kI}, {"畳", 219, kI},
    {"tatami", 217, kI}, {"tatami", 218, kI}, {"tatami", 219, kI},
    {"たたみ", 217, kI}, {"たたみ", 218, kI}, {"たたみ", 219, kI},
    {"jo", 217, kI}, {"jo", 218, kI}, {"jo", 219, kI},
    {"jou", 217, kI}, {"jou", 218, kI}, {"jou", 219, kI},
    {"じょう", 217, kI}, {"じょう", 218, kI}, {"じょう", 219, kI},
// VOLUME
    {"m3", 300, kS}, {"m^3", 300, kS}, {"m³", 300, kS}, {"cubic meter", 300, kI},
    {"cubic metre", 300, kI}, {"cubic metres", 300, kI},
    {"mm3", 301, kS},
    {"cm3", 302, kS}, {"cc", 302, kS}, {"cubic centimeter", 302, kI},
    {"cubic centimeters", 302, kI}, {"cubic centimetre", 302, kI},
    {"cubic centimetres", 302, kI},
    {"km3", 303, kS},
    {"L", 304, kS}, {"l", 304, kS}, {"liter", 304, kI}, {"liters", 304, kI}, {"litre", 304, kI},
    {"litres", 304, kI},
    {"mL", 305, kS}, {"milliliter", 305, kI}, {"milliliters", 305, kI},
    {"millilitre", 305, kI}, {"millilitres", 305, kI},
    {"kL", 306, kS}, {"kiloliter", 306, kI}, {"kiloliters", 306, kI}, {"kilolitre", 306, kI},
    {"kilolitres", 306, kI},
    {"yd3", 307, kS}, {"cubic yards", 307, kI},
    {"ft3", 308, kS}, {"cu ft", 308, kI}, {"cubic foot", 308, kI},
    {"in3", 309, kS}, {"cu in", 309, kI}, {"cubic inches", 309, kI},
    {"pt", 310, kS}, {"pt", 311, kS}, {"pt", 312, kS},
    {"pint", 310, kI}, {"pint", 311, kI}, {"pint", 312, kI},
    {"pints", 310, kI}, {"pints", 311, kI}, {"pints", 312, kI},
    {"qt", 313, kS}, {"qt", 314, kS}, {"qt", 315, kS},
    {"quart", 313, kI}, {"quart", 314, kI}, {"quart", 315, kI},
    {"quarts", 313, kI}, {"quarts", 314, kI}, {"quarts", 315, kI},
    {"gal", 316, kS}, {"gal", 317, kS}, {"gal", 318, kS},
    {"gallon", 316, kI}, {"gallon", 317, kI}, {"gallon", 318, kI},
    {"gallons", 316, kI}, {"gallons", 317, kI}, {"gallons", 318, kI},
    {"impgal", 316, kI}, {"ukgal", 316, kI}, {"usgal", 317, kI},
    {"peck", 319, kI}, {"peck", 320, kI}, {"pecks", 319, kI}, {"pecks", 320, kI},
    {"bushel", 321, kI}, {"bushel", 322, kI}, {"bushels", 321, kI}, {"bushels", 322, kI},
    {"bbl", 323, kS}, {"barrel", 323, kI}, {"barrel", 324, kI}, {"barrels", 323, kI},
    {"barrels", 324, kI},
    {"steres", 325, kI},
    {"koku", 326, kI}, {"koku", 331, kI}, {"こく", 326, kI}, {"こく", 331, kI},
    {"to", 327, kI}, {"と", 327, kI},
    {"sho", 328, kI}, {"shou", 328, kI}, {"しょう", 328, kI},
    {"go", 329, kI}, {"gou", 329, kI}, {"ごう", 329, kI},
    {"shaku", 330, kI}, {"しゃく", 330, kI},
// WEIGHT
    {"kg", 400, kS}, {"kilogram", 400, kI}, {"kilograms", 400, kI}, {"kilogramme", 400, kI},
    {"gram", 401, kI}, {"grams", 401, kI}, {"gramme", 401, kI},
    {"milligram", 402, kI}, {"milligrams", 402, kI},
    {"ug", 403, kS}, {"µg", 403, kS}, {"μg", 403, kS}, {"microgram", 403, kI},
    {"micrograms", 403, kI},
    {"nanogram", 404, kI}, {"nanograms", 404, kI},
    {"picogram", 405, kI}, {"picograms", 405, kI},
    {"tonne", 406, kI}, {"tonnes", 406, kI}, {"metric ton", 406, kI},
    {"kilotonne", 407, kI}, {"kilotonnes", 407, kI},
    {"megatonne", 408, kI}, {"megatonnes", 408, kI},
    {"lb", 409, kS}, {"lbs", 409, kS}, {"pound", 409, kI}, {"pounds", 409, kI},
    {"oz", 410, kS}, {"ounces", 410, kI},
    {"troy pound", 411, kI}, {"troy ounce", 412, kI}, {"ozt", 412, kS},
    {"gr", 413, kS}, {"grains", 413, kI},
    {"ct", 414, kS}, {"carats", 414, kI},
    {"u", 415, kS}, {"Da", 415, kS}, {"dalton", 415, kI},
    {"cwt", 416, kI}, {"cwt", 417, kI}, {"hundredweight", 416, kI},
    {"hundredweight", 417, kI},
    {"dwt", 418, kS}, {"pennyweight", 418, kI},
    {"kan", 419, kI}, {"かん", 419, kI},
    {"ryo", 420, kI}, {"ryou", 420, kI}, {"りょう", 420, kI},
    {"monme", 421, kI}, {"もんめ", 421, kI},
    {"kin", 422, kI}, {"きん", 422, kI},
// TEMPERATURE
    {"K", 500, kS}, {"kelvin", 500, kI}, {"kelvins", 500, kI},
    {"°C", 501, kS}, {"℃", 501, kS}, {"degC", 501, kS}, {"C", 501, kS}, {"celsius", 501, kI},
    {"centigrade", 501, kI}, {"摂氏", 501, kI},
    {"°R", 502, kS}, {"degR", 502, kS}, {"rankine", 502, kI},
    {"°F", 503, kS}, {"℉", 503, kS}, {"degF", 503, kS}, {"F", 503, kS}, {"fahrenheit", 503, kI},
    {"華氏", 503, kI},
// SPEED
    {"m/s", 602, kS},
    {"kph", 603, kS}, {"kmh", 603, kS},
    {"km/s", 605, kS}, {"km/sec", 605, kS},
    {"mph", 606, kS}, {"mi/h", 606, kS}, {"miles per hour", 606, kI},
    {"ft/s", 611, kS}, {"fps", 611, kS}, {"ft/min", 610, kS}, {"fpm", 610, kS}, {"ft/h", 609, kS},
    {"kn", 612, kS}, {"knots", 612, kI},
// ACCELERATION
    {"m/s2", 700, kS}, {"m/s^2", 700, kS}, {"m/s²", 700, kS},
    {"mm/s2", 701, kS}, {"km/s2", 702, kS},
    {"Gal", 703, kS},
    {"G", 704, kS}, {"gravity", 704, kI}, {"standard gravity", 704, kI},
    {"in/s2", 705, kS}, {"ft/s2", 706, kS},
// ANGLE
    {"deg", 800, kS}, {"°", 800, kS}, {"degrees", 800, kI},
    {"rad", 801, kS}, {"radians", 801, kI},
    {"gon", 802, kS}, {"grads", 802, kI}, {"gradian", 802, kI}, {"gradians", 802, kI},
    {"arcmin", 803, kI}, {"arcminute", 803, kI}, {"arcminutes", 803, kI},
    {"arcsec", 804, kI}, {"arcsecond", 804, kI}, {"arcseconds", 804, kI},
// PRESSURE
    {"Pa", 900, kS}, {"pascal", 900, kI}, {"pascals", 900, kI},
    {"N/cm2", 901, kS}, {"N/m2", 902, kS},
    {"hPa", 903, kS}, {"millibar", 903, kI}, {"millibars", 903, kI},
    {"bars", 904, kI},
    {"atmosphere", 905, kI}, {"atmospheres", 905, kI},
// ENERGY
    {"J", 1000, kS}, {"joule", 1000, kI}, {"joules", 1000, kI},
    {"kilojoule", 1002, kI}, {"kilojoules", 1002, kI},
    {"megajoule", 1003, kI}, {"megajoules", 1003, kI},
    {"cal", 1006, kS}, {"calorie", 1006, kI}, {"calories", 1006, kI},
    {"mcal", 1007, kS},
    {"kcal", 1008, kS}, {"kilocalorie", 1008, kI}, {"kilocalories", 1008, kI},
    {"Mcal", 1009, kS}, {"Gcal", 1010, kS},
    {"hartrees", 1016, kI},
    {"eV", 1017, kS}, {"electronvolt", 1017, kI}, {"electronvolts", 1017, kI},
    {"electron volt", 1017, kI}, {"electron volts", 1017, kI},
    {"british thermal unit", 1018, kI}, {"british thermal units", 1018, kI},
    {"ergs", 1019, kI},
// POWER (force)
    {"N", 1100, kS}, {"newton", 1100, kI}, {"newtons", 1100, kI},
    {"kp", 1101, kS}, {"kilogram-force", 1101, kI},
    {"pound-force", 1103, kI},
    {"kips", 1104, kI},
    {"dyne", 1106, kI}, {"dynes", 1106, kI},
// ELECTRIC POWER
    {"W", 1200, kS}, {"watt", 1200, kI}, {"watts", 1200, kI},
    {"kilowatt", 1201, kI}, {"kilowatts", 1201, kI},
    {"megawatt", 1202, kI}, {"megawatts", 1202, kI},
    {"gigawatt", 1203, kI}, {"gigawatts", 1203, kI},
    {"terawatt", 1204, kI}, {"terawatts", 1204, kI},
    {"hp", 1205, kS}, {"horsepower", 1205, kI},
    {"J/s", 1210, kS},
    {"BTU/s", 1214, kS},
// ELECTRIC CURRENT
    {"A", 1300, kS}, {"ampere", 1300, kI}, {"amperes", 1300, kI}, {"amp", 1300, kI},
    {"amps", 1300, kI},
    {"uA", 1301, kS}, {"µA", 1301, kS}, {"microampere", 1301, kI}, {"microamperes", 1301, kI},
    {"milliampere", 1302, kI}, {"milliamperes", 1302, kI},
    {"kiloampere", 1303, kI}, {"kiloamperes", 1303, kI},
    {"C/s", 1304, kS},
// VOLTAGE
    {"V", 1400, kS}, {"volt", 1400, kI}, {"volts", 1400, kI},
    {"uV", 1401, kS}, {"µV", 1401, kS}, {"microvolt", 1401, kI}, {"microvolts", 1401, kI},
    {"millivolt", 1402, kI}, {"millivolts", 1402, kI},
    {"kilovolt", 1403, kI}, {"kilovolts", 1403, kI},
// REACTANCE(RESISTANCE)
    {"Ω", 1500, kS}, {"ohms", 1500, kI},
    {"uΩ", 1501, kS}, {"µΩ", 1501, kS}, {"microohm", 1501, kI}, {"microohms", 1501, kI},
    {"milliohm", 1502, kI}, {"milliohms", 1502, kI},
    {"kilohm", 1503, kI}, {"kilohms", 1503, kI}, {"kiloohm", 1503, kI},
// INDUCTANCE
    {"H", 1600, kS}, {"henry", 1600, kI}, {"henries", 1600, kI}, {"henrys", 1600, kI},
    {"uH", 1601, kS}, {"µH", 1601, kS}, {"microhenry", 1601, kI},
    {"millihenry", 1602, kI},
// ELECTRIC CHARGE
    {"C", 1700, kS}, {"coulomb", 1700, kI}, {"coulombs", 1700, kI},
    {"uC", 1701, kS}, {"µC", 1701, kS}, {"microcoulomb", 1701, kI},
    {"millicoulomb", 1702, kI},
    {"As", 1704, kS},
    {"e", 1705, kS},
// MAGNETIC FLUX
    {"Wb", 1900, kS}, {"weber", 1900, kI}, {"webers", 1900, kI},
    {"Mx", 1904, kS}, {"maxwells", 1904, kI},
// MAGNETIC FLUX DENSITY
    {"T", 2000, kS}, {"tesla", 2000, kI}, {"teslas", 2000, kI},
    {"millitesla", 2001, kI},
    {"Wb/m2", 2004, kS},
    {"G", 2006, kS}, {"Gs", 2006, kS}, {"gauss", 2006, kI},
// MAGNETIC FIELD
    {"A/m", 2100, kS},
// PERCENTAGE
    {"percent", 2200, kI}, {"per cent", 2200, kI},
// MOLE CONCENTRATION
    {"mol/L", 2300, kS}, {"mol/m3", 2305, kS}, {"mol/cm3", 2306, kS},
// BRIGHTNESS
    {"cd/m2", 2500, kS}, {"nit", 2500, kI}, {"nits", 2500, kI},
    {"footlambert", 2501, kI}, {"foot-lambert", 2501, kI}, {"fL", 2501, kS},
    {"lamberts", 2502, kI},
    {"stilb", 2503, kI},
// LUMINOUSNESS AMOUNT
    {"J/m2", 2600, kS}, {"langley", 2604, kI}, {"langleys", 2604, kI},
// LUMINANCE
    {"lx", 2700, kS}, {"lux", 2700, kI},
    {"lm/m2", 2701, kS},
    {"fc", 2702, kS}, {"foot-candle", 2702, kI}, {"footcandles", 2702, kI},
    {"ph", 2703, kS},
// RADIOACTIVITY
    {"Bq", 2800, kS}, {"becquerel", 2800, kI}, {"becquerels", 2800, kI},
    {"Ci", 2801, kS}, {"curie", 2801, kI}, {"curies", 2801, kI},
    {"Rd", 2802, kS}, {"rutherfords", 2802, kI},
// RADIATION DOSE
    {"Sv", 2900, kS}, {"sieverts", 2900, kI},
// VISCOUS COEFFICIENT
    {"Pa·s", 3000, kS}, {"Pa s", 3000, kS},
    {"P", 3003, kS}, {"poise", 3003, kI},
    {"reyn", 3004, kI}, {"reyns", 3004, kI},
});
// clang-format on

}  // namespace alias_rows

inline constexpr const auto& kUnitAliases = alias_rows::kRows;

constexpr bool IsCatalogueCode(std::int16_t code) {
  for (const UnitRow& row : kUnits) {
    if (row.code == code) return true;
  }
  return false;
}

constexpr bool EveryAliasNamesAUnit() {
  for (const UnitAlias& alias : kUnitAliases) {
    if (alias.text.empty() || !IsCatalogueCode(alias.code)) return false;
  }
  return true;
}
static_assert(EveryAliasNamesAUnit(), "an alias must name a unit of the catalogue");

}  // namespace taz
