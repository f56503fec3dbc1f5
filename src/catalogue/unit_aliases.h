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

struct UnitAlias {
  std::string_view text;
  std::int16_t code;
  NameKind kind;
};

namespace alias_rows {

// clang-format off
inline constexpr auto kS = NameKind::kSymbol;
inline constexpr auto kW = NameKind::kWord;

// No "ton": the catalogue has the tonne ("t") but no short or long ton, and
// sending "ton" to the tonne would mislead. No knot for "kt": that is the
// kiloton as listed.
inline constexpr std::array kRows = std::to_array<UnitAlias>({
// LENGTH
    {"m", 100, kS}, {"meter", 100, kW}, {"meters", 100, kW}, {"metre", 100, kW}, {"metres", 100, kW},
    {"km", 101, kS}, {"kilometer", 101, kW}, {"kilometers", 101, kW}, {"kilometre", 101, kW},
    {"kilometres", 101, kW},
    {"cm", 102, kS}, {"centimeter", 102, kW}, {"centimeters", 102, kW}, {"centimetre", 102, kW},
    {"centimetres", 102, kW},
    {"mm", 103, kS}, {"millimeter", 103, kW}, {"millimeters", 103, kW}, {"millimetre", 103, kW},
    {"millimetres", 103, kW},
    {"um", 104, kS}, {"µm", 104, kS}, {"μm", 104, kS}, {"micrometer", 104, kW},
    {"micrometers", 104, kW}, {"micrometre", 104, kW}, {"micrometres", 104, kW},
    {"micron", 104, kW}, {"microns", 104, kW},
    {"nm", 105, kS}, {"nanometer", 105, kW}, {"nanometers", 105, kW}, {"nanometre", 105, kW},
    {"nanometres", 105, kW},
    {"pm", 106, kS}, {"picometer", 106, kW}, {"picometers", 106, kW}, {"picometre", 106, kW},
    {"picometres", 106, kW},
    {"mi", 107, kS}, {"mile", 107, kW},
    {"in", 108, kS}, {"inches", 108, kW},
    {"ft", 109, kS}, {"foot", 109, kW},
    {"yd", 110, kS}, {"yards", 110, kW},
    {"nmi", 111, kS}, {"nautical mile", 111, kW}, {"nautical miles", 111, kW},
    {"sea mile", 111, kW},
    {"mils", 113, kW}, {"thou", 113, kW},
    {"furlongs", 114, kW},
    {"au", 115, kW}, {"au", 116, kW}, {"astronomical unit", 115, kW},
    {"astronomical unit", 116, kW}, {"astronomical units", 115, kW},
    {"astronomical units", 116, kW},
    {"ly", 117, kS}, {"light year", 117, kW}, {"light years", 117, kW}, {"light-years", 117, kW},
    {"lightyear", 117, kW}, {"lightyears", 117, kW},
    {"chain", 118, kW}, {"chains", 118, kW},
    {"cables", 120, kW}, {"leagues", 121, kW}, {"skeins", 122, kW}, {"perches", 123, kW},
    {"rods", 124, kW}, {"hands", 125, kW}, {"calibre", 126, kW}, {"calibers", 126, kW},
    {"ken", 127, kW}, {"けん", 127, kW},
    {"尺", 128, kW}, {"shaku", 128, kW}, {"しゃく", 128, kW}, {"kanejaku", 128, kW},
    {"かねじゃく", 128, kW},
    {"sun", 129, kW}, {"すん", 129, kW},
    {"ri", 130, kW}, {"り", 130, kW},
    {"cho", 131, kW}, {"chou", 131, kW}, {"ちょう", 131, kW},
    {"hiro", 132, kW}, {"ひろ", 132, kW},
// AREA
    {"m2", 200, kS}, {"m^2", 200, kS}, {"m²", 200, kS}, {"sq m", 200, kW},
    {"square meters", 200, kW}, {"square metre", 200, kW}, {"square metres", 200, kW},
    {"mm2", 201, kS}, {"sq mm", 201, kW}, {"square millimeter", 201, kW},
    {"square millimeters", 201, kW}, {"square millimetre", 201, kW},
    {"square millimetres", 201, kW},
    {"cm2", 202, kS}, {"sq cm", 202, kW}, {"square centimeter", 202, kW},
    {"square centimeters", 202, kW}, {"square centimetre", 202, kW},
    {"square centimetres", 202, kW},
    {"km2", 203, kS}, {"sq km", 203, kW}, {"square kilometer", 203, kW},
    {"square kilometers", 203, kW}, {"square kilometre", 203, kW},
    {"square kilometres", 203, kW},
    {"a", 204, kS}, {"ares", 204, kW},
    {"ha", 205, kS}, {"hectares", 205, kW},
    {"ac", 206, kS}, {"acres", 206, kW},
    {"yd2", 207, kS}, {"sq yd", 207, kW}, {"square yards", 207, kW},
    {"ft2", 208, kS}, {"ft^2", 208, kS}, {"sq ft", 208, kW}, {"square foot", 208, kW},
    {"in2", 209, kS}, {"sq in", 209, kW}, {"square inches", 209, kW},
    {"mi2", 210, kS}, {"sq mi", 210, kW}, {"square mile", 210, kW},
    {"circular mil", 211, kW}, {"circular mils", 211, kW},
    {"tsubo", 212, kW}, {"つぼ", 212, kW},
    {"se", 214, kW}, {"せ", 214, kW},
    {"tan", 215, kW}, {"たん", 215, kW},
    {"cho", 216, kW}, {"chou", 216, kW}, {"ちょう", 216, kW},
    {"畳", 217, kW}, {"畳", 218, kW}, {"畳", 219, kW},
    {"tatami", 217, kW}, {"tatami", 218, kW}, {"tatami", 219, kW},
    {"たたみ", 217, kW}, {"たたみ", 218, kW}, {"たたみ", 219, kW},
    {"jo", 217, kW}, {"jo", 218, kW}, {"jo", 219, kW},
    {"jou", 217, kW}, {"jou", 218, kW}, {"jou", 219, kW},
    {"じょう", 217, kW}, {"じょう", 218, kW}, {"じょう", 219, kW},
// VOLUME
    {"m3", 300, kS}, {"m^3", 300, kS}, {"m³", 300, kS}, {"cubic meter", 300, kW},
    {"cubic metre", 300, kW}, {"cubic metres", 300, kW},
    {"mm3", 301, kS},
    {"cm3", 302, kS}, {"cc", 302, kS}, {"cubic centimeter", 302, kW},
    {"cubic centimeters", 302, kW}, {"cubic centimetre", 302, kW},
    {"cubic centimetres", 302, kW},
    {"km3", 303, kS},
    {"L", 304, kS}, {"l", 304, kS}, {"liter", 304, kW}, {"liters", 304, kW}, {"litre", 304, kW},
    {"litres", 304, kW},
    {"mL", 305, kS}, {"milliliter", 305, kW}, {"milliliters", 305, kW},
    {"millilitre", 305, kW}, {"millilitres", 305, kW},
    {"kL", 306, kS}, {"kiloliter", 306, kW}, {"kiloliters", 306, kW}, {"kilolitre", 306, kW},
    {"kilolitres", 306, kW},
    {"yd3", 307, kS}, {"cubic yards", 307, kW},
    {"ft3", 308, kS}, {"cu ft", 308, kW}, {"cubic foot", 308, kW},
    {"in3", 309, kS}, {"cu in", 309, kW}, {"cubic inches", 309, kW},
    {"pt", 310, kS}, {"pt", 311, kS}, {"pt", 312, kS},
    {"pint", 310, kW}, {"pint", 311, kW}, {"pint", 312, kW},
    {"pints", 310, kW}, {"pints", 311, kW}, {"pints", 312, kW},
    {"qt", 313, kS}, {"qt", 314, kS}, {"qt", 315, kS},
    {"quart", 313, kW}, {"quart", 314, kW}, {"quart", 315, kW},
    {"quarts", 313, kW}, {"quarts", 314, kW}, {"quarts", 315, kW},
    {"gal", 316, kS}, {"gal", 317, kS}, {"gal", 318, kS},
    {"gallon", 316, kW}, {"gallon", 317, kW}, {"gallon", 318, kW},
    {"gallons", 316, kW}, {"gallons", 317, kW}, {"gallons", 318, kW},
    {"impgal", 316, kW}, {"ukgal", 316, kW}, {"usgal", 317, kW},
    {"peck", 319, kW}, {"peck", 320, kW}, {"pecks", 319, kW}, {"pecks", 320, kW},
    {"bushel", 321, kW}, {"bushel", 322, kW}, {"bushels", 321, kW}, {"bushels", 322, kW},
    {"bbl", 323, kS}, {"barrel", 323, kW}, {"barrel", 324, kW}, {"barrels", 323, kW},
    {"barrels", 324, kW},
    {"steres", 325, kW},
    {"koku", 326, kW}, {"koku", 331, kW}, {"こく", 326, kW}, {"こく", 331, kW},
    {"to", 327, kW}, {"と", 327, kW},
    {"sho", 328, kW}, {"shou", 328, kW}, {"しょう", 328, kW},
    {"go", 329, kW}, {"gou", 329, kW}, {"ごう", 329, kW},
    {"shaku", 330, kW}, {"しゃく", 330, kW},
// WEIGHT
    {"kg", 400, kS}, {"kilogram", 400, kW}, {"kilograms", 400, kW}, {"kilogramme", 400, kW},
    {"gram", 401, kW}, {"grams", 401, kW}, {"gramme", 401, kW},
    {"milligram", 402, kW}, {"milligrams", 402, kW},
    {"ug", 403, kS}, {"µg", 403, kS}, {"μg", 403, kS}, {"microgram", 403, kW},
    {"micrograms", 403, kW},
    {"nanogram", 404, kW}, {"nanograms", 404, kW},
    {"picogram", 405, kW}, {"picograms", 405, kW},
    {"tonne", 406, kW}, {"tonnes", 406, kW}, {"metric ton", 406, kW},
    {"kilotonne", 407, kW}, {"kilotonnes", 407, kW},
    {"megatonne", 408, kW}, {"megatonnes", 408, kW},
    {"lb", 409, kS}, {"lbs", 409, kS}, {"pound", 409, kW}, {"pounds", 409, kW},
    {"oz", 410, kS}, {"ounces", 410, kW},
    {"troy pound", 411, kW}, {"troy ounce", 412, kW}, {"ozt", 412, kS},
    {"gr", 413, kS}, {"grains", 413, kW},
    {"ct", 414, kS}, {"carats", 414, kW},
    {"u", 415, kS}, {"Da", 415, kS}, {"dalton", 415, kW},
    {"cwt", 416, kW}, {"cwt", 417, kW}, {"hundredweight", 416, kW},
    {"hundredweight", 417, kW},
    {"dwt", 418, kS}, {"pennyweight", 418, kW},
    {"kan", 419, kW}, {"かん", 419, kW},
    {"ryo", 420, kW}, {"ryou", 420, kW}, {"りょう", 420, kW},
    {"monme", 421, kW}, {"もんめ", 421, kW},
    {"kin", 422, kW}, {"きん", 422, kW},
// TEMPERATURE
    {"K", 500, kS}, {"kelvin", 500, kW}, {"kelvins", 500, kW},
    {"°C", 501, kS}, {"℃", 501, kS}, {"degC", 501, kS}, {"C", 501, kS}, {"celsius", 501, kW},
    {"centigrade", 501, kW}, {"摂氏", 501, kW},
    {"°R", 502, kS}, {"degR", 502, kS}, {"rankine", 502, kW},
    {"°F", 503, kS}, {"℉", 503, kS}, {"degF", 503, kS}, {"F", 503, kS}, {"fahrenheit", 503, kW},
    {"華氏", 503, kW},
// SPEED
    {"m/s", 602, kS},
    {"kph", 603, kS}, {"kmh", 603, kS},
    {"km/s", 605, kS}, {"km/sec", 605, kS},
    {"mph", 606, kS}, {"mi/h", 606, kS}, {"miles per hour", 606, kW},
    {"ft/s", 611, kS}, {"fps", 611, kS}, {"ft/min", 610, kS}, {"fpm", 610, kS}, {"ft/h", 609, kS},
    {"kn", 612, kS}, {"knots", 612, kW},
// ACCELERATION
    {"m/s2", 700, kS}, {"m/s^2", 700, kS}, {"m/s²", 700, kS},
    {"mm/s2", 701, kS}, {"km/s2", 702, kS},
    {"Gal", 703, kS},
    {"G", 704, kS}, {"gravity", 704, kW}, {"standard gravity", 704, kW},
    {"in/s2", 705, kS}, {"ft/s2", 706, kS},
// ANGLE
    {"deg", 800, kS}, {"°", 800, kS}, {"degrees", 800, kW},
    {"rad", 801, kS}, {"radians", 801, kW},
    {"gon", 802, kS}, {"grads", 802, kW}, {"gradian", 802, kW}, {"gradians", 802, kW},
    {"arcmin", 803, kW}, {"arcminute", 803, kW}, {"arcminutes", 803, kW},
    {"arcsec", 804, kW}, {"arcsecond", 804, kW}, {"arcseconds", 804, kW},
// PRESSURE
    {"Pa", 900, kS}, {"pascal", 900, kW}, {"pascals", 900, kW},
    {"N/cm2", 901, kS}, {"N/m2", 902, kS},
    {"hPa", 903, kS}, {"millibar", 903, kW}, {"millibars", 903, kW},
    {"bars", 904, kW},
    {"atmosphere", 905, kW}, {"atmospheres", 905, kW},
// ENERGY
    {"J", 1000, kS}, {"joule", 1000, kW}, {"joules", 1000, kW},
    {"kilojoule", 1002, kW}, {"kilojoules", 1002, kW},
    {"megajoule", 1003, kW}, {"megajoules", 1003, kW},
    {"cal", 1006, kS}, {"calorie", 1006, kW}, {"calories", 1006, kW},
    {"mcal", 1007, kS},
    {"kcal", 1008, kS}, {"kilocalorie", 1008, kW}, {"kilocalories", 1008, kW},
    {"Mcal", 1009, kS}, {"Gcal", 1010, kS},
    {"hartrees", 1016, kW},
    {"eV", 1017, kS}, {"electronvolt", 1017, kW}, {"electronvolts", 1017, kW},
    {"electron volt", 1017, kW}, {"electron volts", 1017, kW},
    {"british thermal unit", 1018, kW}, {"british thermal units", 1018, kW},
    {"ergs", 1019, kW},
// POWER (force)
    {"N", 1100, kS}, {"newton", 1100, kW}, {"newtons", 1100, kW},
    {"kp", 1101, kS}, {"kilogram-force", 1101, kW},
    {"pound-force", 1103, kW},
    {"kips", 1104, kW},
    {"dyne", 1106, kW}, {"dynes", 1106, kW},
// ELECTRIC POWER
    {"W", 1200, kS}, {"watt", 1200, kW}, {"watts", 1200, kW},
    {"kilowatt", 1201, kW}, {"kilowatts", 1201, kW},
    {"megawatt", 1202, kW}, {"megawatts", 1202, kW},
    {"gigawatt", 1203, kW}, {"gigawatts", 1203, kW},
    {"terawatt", 1204, kW}, {"terawatts", 1204, kW},
    {"hp", 1205, kS}, {"horsepower", 1205, kW},
    {"J/s", 1210, kS},
    {"BTU/s", 1214, kS},
// ELECTRIC CURRENT
    {"A", 1300, kS}, {"ampere", 1300, kW}, {"amperes", 1300, kW}, {"amp", 1300, kW},
    {"amps", 1300, kW},
    {"uA", 1301, kS}, {"µA", 1301, kS}, {"microampere", 1301, kW}, {"microamperes", 1301, kW},
    {"milliampere", 1302, kW}, {"milliamperes", 1302, kW},
    {"kiloampere", 1303, kW}, {"kiloamperes", 1303, kW},
    {"C/s", 1304, kS},
// VOLTAGE
    {"V", 1400, kS}, {"volt", 1400, kW}, {"volts", 1400, kW},
    {"uV", 1401, kS}, {"µV", 1401, kS}, {"microvolt", 1401, kW}, {"microvolts", 1401, kW},
    {"millivolt", 1402, kW}, {"millivolts", 1402, kW},
    {"kilovolt", 1403, kW}, {"kilovolts", 1403, kW},
// REACTANCE(RESISTANCE)
    {"Ω", 1500, kS}, {"ohms", 1500, kW},
    {"uΩ", 1501, kS}, {"µΩ", 1501, kS}, {"microohm", 1501, kW}, {"microohms", 1501, kW},
    {"milliohm", 1502, kW}, {"milliohms", 1502, kW},
    {"kilohm", 1503, kW}, {"kilohms", 1503, kW}, {"kiloohm", 1503, kW},
// INDUCTANCE
    {"H", 1600, kS}, {"henry", 1600, kW}, {"henries", 1600, kW}, {"henrys", 1600, kW},
    {"uH", 1601, kS}, {"µH", 1601, kS}, {"microhenry", 1601, kW},
    {"millihenry", 1602, kW},
// ELECTRIC CHARGE
    {"C", 1700, kS}, {"coulomb", 1700, kW}, {"coulombs", 1700, kW},
    {"uC", 1701, kS}, {"µC", 1701, kS}, {"microcoulomb", 1701, kW},
    {"millicoulomb", 1702, kW},
    {"As", 1704, kS},
    {"e", 1705, kS},
// MAGNETIC FLUX
    {"Wb", 1900, kS}, {"weber", 1900, kW}, {"webers", 1900, kW},
    {"Mx", 1904, kS}, {"maxwells", 1904, kW},
// MAGNETIC FLUX DENSITY
    {"T", 2000, kS}, {"tesla", 2000, kW}, {"teslas", 2000, kW},
    {"millitesla", 2001, kW},
    {"Wb/m2", 2004, kS},
    {"G", 2006, kS}, {"Gs", 2006, kS}, {"gauss", 2006, kW},
// MAGNETIC FIELD
    {"A/m", 2100, kS},
// PERCENTAGE
    {"percent", 2200, kW}, {"per cent", 2200, kW},
// MOLE CONCENTRATION
    {"mol/L", 2300, kS}, {"mol/m3", 2305, kS}, {"mol/cm3", 2306, kS},
// BRIGHTNESS
    {"cd/m2", 2500, kS}, {"nit", 2500, kW}, {"nits", 2500, kW},
    {"footlambert", 2501, kW}, {"foot-lambert", 2501, kW}, {"fL", 2501, kS},
    {"lamberts", 2502, kW},
    {"stilb", 2503, kW},
// LUMINOUSNESS AMOUNT
    {"J/m2", 2600, kS}, {"langley", 2604, kW}, {"langleys", 2604, kW},
// LUMINANCE
    {"lx", 2700, kS}, {"lux", 2700, kW},
    {"lm/m2", 2701, kS},
    {"fc", 2702, kS}, {"foot-candle", 2702, kW}, {"footcandles", 2702, kW},
    {"ph", 2703, kS},
// RADIOACTIVITY
    {"Bq", 2800, kS}, {"becquerel", 2800, kW}, {"becquerels", 2800, kW},
    {"Ci", 2801, kS}, {"curie", 2801, kW}, {"curies", 2801, kW},
    {"Rd", 2802, kS}, {"rutherfords", 2802, kW},
// RADIATION DOSE
    {"Sv", 2900, kS}, {"sieverts", 2900, kW},
// VISCOUS COEFFICIENT
    {"Pa·s", 3000, kS}, {"Pa s", 3000, kS},
    {"P", 3003, kS}, {"poise", 3003, kW},
    {"reyn", 3004, kW}, {"reyns", 3004, kW},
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
