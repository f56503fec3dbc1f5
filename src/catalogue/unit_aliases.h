// The names people type for the catalogue's units, beside the names the lists
// show: symbols, spellings, and the readings of the traditional Japanese
// units. One row per alias and unit; an alias on several rows names several
// units, and the other unit of a conversion settles which (町 is a length
// and an area) or the choice is left to the user (three gallons). A symbol
// (kS) is found as written ("T" is the tesla, "t" the tonne), and after
// folding with the case of its significant letters kept (see
// CaseSignificantLetters: "KV" is "kV", "mW" is not "MW"); a word (kW:
// spellings, readings, katakana) is found in any case. Width, kana and
// "²"/"^2" forms are folded (see FoldName) and need no rows of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/unit_table.h"

namespace taz {

// Keeps two constant tables of extra names, one for units and one for dimensions, and checks the
// first of them while compiling. A unit row joins a typed text to a catalogue code and says how
// strictly the text's letter case counts. The same text may stand on several rows, so a reader of
// the table has to gather the matching rows and not stop at the first: "cho" is both 131, a
// length, and 216, an area. The check walks the alias rows and looks each code up in the
// catalogue's own table, so a code missing there stops the build.
struct UnitAlias {
  // A view, not a copy, so the characters must outlive the table; the rows below meet this by
  // using string literals, which last for the whole program. The text is kept exactly as written,
  // capitals, blanks and dots included: "lb" and "lb." are two rows, both with code 409. Nothing
  // makes the text unique. "G" stands once with 704, an acceleration, and once with 2006, a
  // magnetic flux density, and both rows are needed for either reading to be possible.
  std::string_view text;
  // Has to equal the code of some row in kUnits, or the assertion below fails. The section
  // headings among the rows are only a guide for people, and it is this number that decides which
  // unit is meant: the "N·m" row with 3800 sits under the energy heading although 3800 is a torque
  // unit, next to the energy reading of the same text with 1005. A literal above 32767 does not
  // compile here, because brace initialisation refuses to narrow it to 16 bits.
  std::int16_t code;
  // Belongs to the row, not to the unit, so one unit can have names of both kinds: code 101 has
  // "km" as a symbol and "kilometer" as a word. It also matters between rows that differ only in
  // case. "Calorie" is a symbol on two rows, 1006 and 1008, while "calorie" is a word on 1006
  // alone, which is how the capital C can raise a question that the small one does not.
  NameKind kind;
};

namespace alias_rows {

// clang-format off
inline constexpr auto kS = NameKind::kSymbol;
// Here kW is a kind of name and has nothing to do with the kilowatt, even in a row such as
// "kilowatt". Choose it only where the letters mean the same in any case. "b" (3300, the bit) and
// "B" (3301, the byte) have to be symbols, and so do "mcal" (1007) and "Mcal" (1009); as words,
// either spelling of such a pair would reach both units. Some abbreviations are words all the
// same, such as "tbsp" and "cwt", since their capitals tell nothing apart.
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
    {"こうねん", 117, kW}, {"ふじさん", 133, kW},
    {"ken", 127, kW}, {"けん", 127, kW},
    {"尺", 128, kW}, {"shaku", 128, kW}, {"しゃく", 128, kW}, {"kanejaku", 128, kW},
    {"かねじゃく", 128, kW},
    {"sun", 129, kW}, {"すん", 129, kW},
    {"ri", 130, kW}, {"り", 130, kW},
    {"cho", 131, kW}, {"chou", 131, kW}, {"ちょう", 131, kW},
    {"hiro", 132, kW}, {"ひろ", 132, kW},
    {"chō", 131, kW}, {"tyo", 131, kW}, {"tyou", 131, kW}, {"syaku", 128, kW},
    {"kanezyaku", 128, kW},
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
    {"sqft", 208, kW}, {"sq. ft", 208, kW}, {"sq.ft", 208, kW}, {"sqin", 209, kW},
    {"sq. in", 209, kW}, {"sqyd", 207, kW}, {"sq. yd", 207, kW}, {"sqmi", 210, kW},
    {"sq. mi", 210, kW}, {"sqm", 200, kW}, {"sqkm", 203, kW},
    {"tubo", 212, kW}, {"bu", 213, kW}, {"ぶ", 213, kW},
    {"chō", 216, kW}, {"tyo", 216, kW}, {"tyou", 216, kW},
    {"jō", 217, kW}, {"jō", 218, kW}, {"jō", 219, kW},
    {"zyo", 217, kW}, {"zyo", 218, kW}, {"zyo", 219, kW},
    {"zyou", 217, kW}, {"zyou", 218, kW}, {"zyou", 219, kW},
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
    {"中京間", 222, kW}, {"ちゅうきょうま", 222, kW}, {"畳", 222, kW}, {"tatami", 222, kW},
    {"たたみ", 222, kW}, {"jo", 222, kW}, {"jou", 222, kW}, {"じょう", 222, kW}, {"jō", 222, kW},
    {"zyo", 222, kW}, {"zyou", 222, kW},
    {"jo", 223, kW}, {"jou", 223, kW}, {"じょう", 223, kW}, {"jō", 223, kW}, {"zyo", 223, kW},
    {"zyou", 223, kW},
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
    {"UK gallon", 316, kW}, {"UK gallons", 316, kW}, {"imperial gallon", 316, kW},
    {"imperial gallons", 316, kW}, {"US gallon", 317, kW}, {"US gallons", 317, kW},
    {"UK pint", 310, kW}, {"imperial pint", 310, kW}, {"US pint", 311, kW},
    {"UK quart", 313, kW}, {"imperial quart", 313, kW}, {"US quart", 314, kW},
    {"ガロン", 316, kW}, {"ガロン", 317, kW}, {"ガロン", 318, kW},
    {"パイント", 310, kW}, {"パイント", 311, kW}, {"パイント", 312, kW},
    {"クォート", 313, kW}, {"クォート", 314, kW}, {"クォート", 315, kW},
    {"ペック", 319, kW}, {"ペック", 320, kW}, {"ブッシェル", 321, kW}, {"ブッシェル", 322, kW},
    {"bu", 321, kW}, {"bu", 322, kW},
    {"peck", 319, kW}, {"peck", 320, kW}, {"pecks", 319, kW}, {"pecks", 320, kW},
    {"bushel", 321, kW}, {"bushel", 322, kW}, {"bushels", 321, kW}, {"bushels", 322, kW},
    {"bbl", 323, kS}, {"barrel", 323, kW}, {"barrel", 324, kW}, {"barrels", 323, kW},
    {"barrels", 324, kW},
    {"steres", 325, kW},
    {"ペットボトル", 334, kW},
    {"koku", 326, kW}, {"koku", 331, kW}, {"こく", 326, kW}, {"こく", 331, kW},
    {"to", 327, kW}, {"と", 327, kW},
    {"sho", 328, kW}, {"shou", 328, kW}, {"しょう", 328, kW},
    {"shō", 328, kW}, {"syo", 328, kW}, {"syou", 328, kW},
    {"go", 329, kW}, {"gou", 329, kW}, {"ごう", 329, kW},
    {"gō", 329, kW},
    {"shaku", 330, kW}, {"しゃく", 330, kW},
    {"syaku", 330, kW},
    {"cup", 335, kW}, {"cup", 340, kW}, {"cups", 335, kW}, {"cups", 340, kW},
    {"US cup", 335, kW}, {"US cups", 335, kW},
    {"tbsp", 336, kW}, {"tbsp", 341, kW}, {"tablespoon", 336, kW}, {"tablespoon", 341, kW},
    {"tablespoons", 336, kW}, {"tablespoons", 341, kW}, {"US tablespoon", 336, kW},
    {"tsp", 337, kW}, {"tsp", 342, kW}, {"teaspoon", 337, kW}, {"teaspoon", 342, kW},
    {"teaspoons", 337, kW}, {"teaspoons", 342, kW}, {"US teaspoon", 337, kW},
    {"fl oz", 338, kW}, {"fl oz", 339, kW}, {"fluid ounce", 338, kW}, {"fluid ounce", 339, kW},
    {"fluid ounces", 338, kW}, {"fluid ounces", 339, kW}, {"US fl oz", 338, kW},
    {"US fluid ounce", 338, kW}, {"UK fl oz", 339, kW}, {"UK fluid ounce", 339, kW},
    {"imperial fluid ounce", 339, kW}, {"fl oz US", 338, kW}, {"fl oz UK", 339, kW},
    {"おおさじ", 341, kW}, {"こさじ", 342, kW},
// WEIGHT
    {"kg", 400, kS}, {"kilogram", 400, kW}, {"kilograms", 400, kW}, {"kilogramme", 400, kW},
    {"gram", 401, kW}, {"grams", 401, kW}, {"gramme", 401, kW},
    {"milligram", 402, kW}, {"milligrams", 402, kW},
    {"ug", 403, kS}, {"µg", 403, kS}, {"μg", 403, kS}, {"microgram", 403, kW},
    {"mcg", 403, kS},
    {"micrograms", 403, kW},
    {"nanogram", 404, kW}, {"nanograms", 404, kW},
    {"picogram", 405, kW}, {"picograms", 405, kW},
    {"tonne", 406, kW}, {"tonnes", 406, kW}, {"metric ton", 406, kW},
    {"metric tons", 406, kW}, {"metric tonne", 406, kW}, {"metric tonnes", 406, kW},
    {"kilotonne", 407, kW}, {"kilotonnes", 407, kW},
    {"megatonne", 408, kW}, {"megatonnes", 408, kW},
    {"lb", 409, kS}, {"lbs", 409, kS}, {"pound", 409, kW}, {"pounds", 409, kW},
    {"lb.", 409, kS}, {"lbs.", 409, kS},
    {"oz", 410, kS}, {"ounces", 410, kW},
    {"troy pound", 411, kW}, {"troy ounce", 412, kW}, {"ozt", 412, kS},
    {"gr", 413, kS}, {"grains", 413, kW},
    {"ct", 414, kS}, {"carats", 414, kW},
    {"u", 415, kS}, {"Da", 415, kS}, {"dalton", 415, kW},
    {"cwt", 416, kW}, {"cwt", 417, kW}, {"hundredweight", 416, kW},
    {"ハンドレッドウェイト", 416, kW}, {"ハンドレッドウェイト", 417, kW},
    {"hundredweight", 417, kW},
    {"dwt", 418, kS}, {"pennyweight", 418, kW},
    {"ペニーウェイト", 418, kW},
    {"kan", 419, kW}, {"かん", 419, kW},
    {"ryo", 420, kW}, {"ryou", 420, kW}, {"りょう", 420, kW},
    {"ryō", 420, kW},
    {"monme", 421, kW}, {"もんめ", 421, kW},
    {"momme", 421, kW},
    {"kin", 422, kW}, {"きん", 422, kW},
// TEMPERATURE
    {"K", 500, kS}, {"kelvin", 500, kW}, {"kelvins", 500, kW},
    {"ケルビン", 500, kW},
    {"°C", 501, kS}, {"℃", 501, kS}, {"degC", 501, kS}, {"C", 501, kS}, {"celsius", 501, kW},
    {"centigrade", 501, kW}, {"摂氏", 501, kW},
    {"deg C", 501, kS}, {"degree Celsius", 501, kW}, {"degrees Celsius", 501, kW},
    {"deg R", 502, kS}, {"degree Rankine", 502, kW}, {"degrees Rankine", 502, kW},
    {"deg F", 503, kS}, {"degree Fahrenheit", 503, kW}, {"degrees Fahrenheit", 503, kW},
    {"°R", 502, kS}, {"degR", 502, kS}, {"rankine", 502, kW},
    {"°F", 503, kS}, {"℉", 503, kS}, {"degF", 503, kS}, {"F", 503, kS}, {"fahrenheit", 503, kW},
    {"華氏", 503, kW},
// SPEED
    {"m/s", 602, kS},
    {"kph", 603, kS}, {"kmh", 603, kS},
    {"km/hr", 603, kS}, {"km/hour", 603, kW}, {"kilometers per hour", 603, kW},
    {"kilometres per hour", 603, kW},
    {"km/s", 605, kS}, {"km/sec", 605, kS},
    {"mph", 606, kS}, {"mi/h", 606, kS}, {"miles per hour", 606, kW},
    {"mi/hr", 606, kS}, {"mile/hour", 606, kW}, {"miles/hour", 606, kW},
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
    {"パスカル", 900, kW},
    {"N/cm2", 901, kS}, {"N/m2", 902, kS},
    {"hPa", 903, kS}, {"millibar", 903, kW}, {"millibars", 903, kW},
    {"bars", 904, kW},
    {"atmosphere", 905, kW}, {"atmospheres", 905, kW},
    {"mm Hg", 906, kS}, {"millimeters of mercury", 906, kW}, {"millimetres of mercury", 906, kW},
    {"millimeter of mercury", 906, kW}, {"millimetre of mercury", 906, kW},
    {"水銀柱ミリメートル", 906, kW}, {"水銀柱メートル", 907, kW},
    {"kilopascal", 912, kW}, {"kilopascals", 912, kW}, {"キロパスカル", 912, kW},
    {"megapascal", 913, kW}, {"megapascals", 913, kW}, {"メガパスカル", 913, kW},
    {"torr", 914, kW}, {"トール", 914, kW},
    {"kgf/cm2", 915, kS}, {"technical atmosphere", 915, kW}, {"kg/cm2", 915, kS},
    {"キログラム重毎平方センチメートル", 915, kW},
    {"lbf/in2", 910, kS}, {"pound per square inch", 910, kW}, {"pounds per square inch", 910, kW},
// ENERGY
    {"J", 1000, kS}, {"joule", 1000, kW}, {"joules", 1000, kW},
    {"ジュール", 1000, kW}, {"ミリジュール", 1001, kW}, {"キロジュール", 1002, kW},
    {"メガジュール", 1003, kW}, {"ギガジュール", 1004, kW},
    {"N m", 1005, kS}, {"N·m", 1005, kS}, {"N⋅m", 1005, kS}, {"newton metre", 1005, kW},
    {"newton meter", 1005, kW}, {"newton-metre", 1005, kW}, {"newton-meter", 1005, kW},
    {"ニュートンメートル", 1005, kW},
    {"kilojoule", 1002, kW}, {"kilojoules", 1002, kW},
    {"megajoule", 1003, kW}, {"megajoules", 1003, kW},
    {"cal", 1006, kS}, {"calorie", 1006, kW}, {"calories", 1006, kW},
    // With a capital C, a food label's Calorie is a kilocalorie: asked about.
    {"Cal", 1006, kS}, {"Cal", 1008, kS}, {"Calorie", 1006, kS}, {"Calorie", 1008, kS},
    {"Calories", 1006, kS}, {"Calories", 1008, kS},
    {"food calorie", 1008, kW}, {"food calories", 1008, kW},
    {"watt hour", 1011, kW}, {"watt hours", 1011, kW}, {"watt-hour", 1011, kW},
    {"watt-hours", 1011, kW},
    {"mcal", 1007, kS},
    {"kcal", 1008, kS}, {"kilocalorie", 1008, kW}, {"kilocalories", 1008, kW},
    {"キロカロリー", 1008, kW}, {"ミリカロリー", 1007, kW}, {"メガカロリー", 1009, kW},
    {"ギガカロリー", 1010, kW}, {"ワット時", 1011, kW}, {"クーロンボルト", 1014, kW},
    {"クワッド", 1015, kW}, {"ビーティーユー", 1018, kW},
    {"Mcal", 1009, kS}, {"Gcal", 1010, kS},
    {"hartrees", 1016, kW},
    {"eV", 1017, kS}, {"electronvolt", 1017, kW}, {"electronvolts", 1017, kW},
    {"electron volt", 1017, kW}, {"electron volts", 1017, kW},
    {"british thermal unit", 1018, kW}, {"british thermal units", 1018, kW},
    {"ergs", 1019, kW},
    {"kW·h", 1020, kS}, {"kW h", 1020, kS}, {"kilowatt hour", 1020, kW},
    {"kilowatt hours", 1020, kW}, {"kilowatt-hour", 1020, kW}, {"kilowatt-hours", 1020, kW},
    {"キロワット時", 1020, kW}, {"kilowatthour", 1020, kW}, {"kilowatthours", 1020, kW},
    {"kW*h", 1020, kS}, {"kW.h", 1020, kS}, {"kW-h", 1020, kS},
    {"N*m", 1005, kS}, {"N-m", 1005, kS}, {"newton metres", 1005, kW},
    {"newton meters", 1005, kW},
    {"N·m", 3800, kS}, {"N⋅m", 3800, kS}, {"N m", 3800, kS}, {"newton metre", 3800, kW},
    {"newton meter", 3800, kW}, {"newton-metre", 3800, kW}, {"newton-meter", 3800, kW},
    {"ニュートンメートル", 3800, kW}, {"N*m", 3800, kS}, {"N-m", 3800, kS},
    {"newton metres", 3800, kW}, {"newton meters", 3800, kW},
// FORCE
    {"N", 1100, kS}, {"newton", 1100, kW}, {"newtons", 1100, kW},
    {"ニュートン", 1100, kW},
    {"kp", 1101, kS}, {"kilogram-force", 1101, kW},
    {"pound-force", 1103, kW},
    {"kips", 1104, kW},
    {"dyne", 1106, kW}, {"dynes", 1106, kW},
// POWER
    {"W", 1200, kS}, {"watt", 1200, kW}, {"watts", 1200, kW},
    {"キロワット", 1201, kW}, {"メガワット", 1202, kW}, {"ギガワット", 1203, kW},
    {"テラワット", 1204, kW},
    {"kilowatt", 1201, kW}, {"kilowatts", 1201, kW},
    {"megawatt", 1202, kW}, {"megawatts", 1202, kW},
    {"gigawatt", 1203, kW}, {"gigawatts", 1203, kW},
    {"terawatt", 1204, kW}, {"terawatts", 1204, kW},
    {"hp", 1205, kS}, {"horsepower", 1205, kW},
    // 馬力 alone is the metric horsepower in Japan, and was the list's name
    // of the mechanical one: asked about.
    {"馬力", 1205, kW}, {"馬力", 1219, kW}, {"ばりき", 1205, kW}, {"ばりき", 1219, kW},
    {"PS", 1219, kS}, {"metric horsepower", 1219, kW}, {"metric hp", 1219, kW},
    {"J/s", 1210, kS},
    {"BTU/s", 1214, kS},
    {"BTU/hr", 1215, kS},
// ELECTRIC CURRENT
    {"A", 1300, kS}, {"ampere", 1300, kW}, {"amperes", 1300, kW}, {"amp", 1300, kW},
    {"amps", 1300, kW},
    {"アンペア", 1300, kW}, {"マイクロアンペア", 1301, kW}, {"ミリアンペア", 1302, kW},
    {"キロアンペア", 1303, kW},
    {"uA", 1301, kS}, {"µA", 1301, kS}, {"microampere", 1301, kW}, {"microamperes", 1301, kW},
    {"milliampere", 1302, kW}, {"milliamperes", 1302, kW},
    {"kiloampere", 1303, kW}, {"kiloamperes", 1303, kW},
    {"C/s", 1304, kS},
// VOLTAGE
    {"V", 1400, kS}, {"volt", 1400, kW}, {"volts", 1400, kW},
    {"ボルト", 1400, kW}, {"マイクロボルト", 1401, kW}, {"ミリボルト", 1402, kW},
    {"キロボルト", 1403, kW},
    {"uV", 1401, kS}, {"µV", 1401, kS}, {"microvolt", 1401, kW}, {"microvolts", 1401, kW},
    {"millivolt", 1402, kW}, {"millivolts", 1402, kW},
    {"kilovolt", 1403, kW}, {"kilovolts", 1403, kW},
// REACTANCE(RESISTANCE)
    {"Ω", 1500, kS}, {"ohms", 1500, kW},
    {"uΩ", 1501, kS}, {"µΩ", 1501, kS}, {"microohm", 1501, kW}, {"microohms", 1501, kW},
    {"milliohm", 1502, kW}, {"milliohms", 1502, kW},
    {"kilohm", 1503, kW}, {"kilohms", 1503, kW}, {"kiloohm", 1503, kW},
    {"kohm", 1503, kW}, {"kohms", 1503, kW},
    {"オーム", 1500, kW}, {"マイクロオーム", 1501, kW}, {"ミリオーム", 1502, kW},
    {"キロオーム", 1503, kW},
// INDUCTANCE
    {"H", 1600, kS}, {"henry", 1600, kW}, {"henries", 1600, kW}, {"henrys", 1600, kW},
    {"uH", 1601, kS}, {"µH", 1601, kS}, {"microhenry", 1601, kW},
    {"millihenry", 1602, kW},
    {"ヘンリー", 1600, kW}, {"マイクロヘンリー", 1601, kW}, {"ミリヘンリー", 1602, kW},
    {"キロヘンリー", 1603, kW},
// ELECTRIC CHARGE
    {"C", 1700, kS}, {"coulomb", 1700, kW}, {"coulombs", 1700, kW},
    {"uC", 1701, kS}, {"µC", 1701, kS}, {"microcoulomb", 1701, kW},
    {"millicoulomb", 1702, kW},
    {"クーロン", 1700, kW}, {"マイクロクーロン", 1701, kW}, {"ミリクーロン", 1702, kW},
    {"キロクーロン", 1703, kW},
    {"As", 1704, kS},
    {"アンペア秒", 1704, kW},
    {"e", 1705, kS},
// ELECTRIC FIELD
    {"ボルト毎メートル", 1800, kW}, {"ニュートン毎クーロン", 1801, kW},
// MAGNETIC FLUX
    {"Wb", 1900, kS}, {"weber", 1900, kW}, {"webers", 1900, kW},
    {"Mx", 1904, kS}, {"maxwells", 1904, kW},
    {"ウェーバー", 1900, kW}, {"ミリウェーバー", 1901, kW}, {"キロウェーバー", 1902, kW},
    {"ボルト秒", 1905, kW},
// MAGNETIC FLUX DENSITY
    {"T", 2000, kS}, {"tesla", 2000, kW}, {"teslas", 2000, kW},
    {"millitesla", 2001, kW},
    {"テスラ", 2000, kW}, {"ミリテスラ", 2001, kW}, {"キロテスラ", 2002, kW}, {"ガンマ", 2005, kW},
    {"Wb/m2", 2004, kS},
    {"G", 2006, kS}, {"Gs", 2006, kS}, {"gauss", 2006, kW},
    {"ガウス", 2006, kW},
// MAGNETIC FIELD
    {"A/m", 2100, kS},
    {"アンペア毎メートル", 2100, kW}, {"アンペアターン毎メートル", 2100, kW},
// PERCENTAGE
    {"percent", 2200, kW}, {"per cent", 2200, kW},
    {"パーセント", 2200, kW}, {"ピーピーエム", 2201, kW}, {"ピーピービー", 2202, kW},
// MOLE CONCENTRATION
    {"mol/L", 2300, kS}, {"mol/m3", 2305, kS}, {"mol/cm3", 2306, kS},
    {"モル毎リットル", 2300, kW},
    {"モル毎ミリリットル", 2301, kW}, {"モル毎立方メートル", 2305, kW}, {"モル毎グラム", 2400, kW},
    {"モル毎キログラム", 2401, kW},
// LUMINANCE
    {"cd/m2", 2500, kS}, {"nit", 2500, kW}, {"nits", 2500, kW},
    {"footlambert", 2501, kW}, {"foot-lambert", 2501, kW}, {"fL", 2501, kS},
    {"フットランバート", 2501, kW},
    {"lamberts", 2502, kW},
    {"stilb", 2503, kW},
    {"アポスチルブ", 2504, kW},
// SOLAR IRRADIATION
    {"J/m2", 2600, kS}, {"langley", 2604, kW}, {"langleys", 2604, kW},
// ILLUMINANCE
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
    {"ジュール毎キログラム", 2902, kW},
    {"millisievert", 2904, kW}, {"millisieverts", 2904, kW}, {"ミリシーベルト", 2904, kW},
    {"uSv", 2905, kS}, {"µSv", 2905, kS}, {"microsievert", 2905, kW},
    {"microsieverts", 2905, kW}, {"マイクロシーベルト", 2905, kW},
// VISCOSITY
    {"Pa·s", 3000, kS}, {"Pa s", 3000, kS},
    {"パスカル秒", 3000, kW},
    {"P", 3003, kS}, {"poise", 3003, kW},
    {"reyn", 3004, kW}, {"reyns", 3004, kW},
// TIME
    {"s", 3100, kS}, {"second", 3100, kW}, {"seconds", 3100, kW}, {"sec", 3100, kS},
    {"secs", 3100, kS},
    {"びょう", 3100, kW},
    {"msec", 3101, kS}, {"millisecond", 3101, kW}, {"milliseconds", 3101, kW},
    {"ミリびょう", 3101, kW},
    {"us", 3102, kS}, {"µs", 3102, kS}, {"μs", 3102, kS}, {"microsecond", 3102, kW},
    {"microseconds", 3102, kW},
    {"nanosecond", 3103, kW}, {"nanoseconds", 3103, kW},
    {"minute", 3104, kW}, {"minutes", 3104, kW}, {"mins", 3104, kW}, {"ふん", 3104, kW},
    {"h", 3105, kS}, {"hr", 3105, kS}, {"hour", 3105, kW}, {"hours", 3105, kW}, {"hrs", 3105, kS},
    {"じかん", 3105, kW},
    {"d", 3106, kS}, {"days", 3106, kW}, {"にち", 3106, kW},
    {"wk", 3107, kS}, {"weeks", 3107, kW}, {"しゅう", 3107, kW},
    {"months", 3108, kW}, {"ヶ月", 3108, kW}, {"ケ月", 3108, kW}, {"カ月", 3108, kW},
    {"箇月", 3108, kW}, {"月", 3108, kW}, {"ヵ月", 3108, kW}, {"げつ", 3108, kW},
    {"かげつ", 3108, kW},
    {"yr", 3109, kS}, {"years", 3109, kW}, {"Gregorian year", 3109, kW}, {"yrs", 3109, kS},
    {"ねん", 3109, kW},
    {"Julian years", 3110, kW}, {"ユリウス年", 3110, kW},
    {"decades", 3111, kW}, {"centuries", 3112, kW},
// FREQUENCY
    {"Hz", 3200, kS}, {"hertz", 3200, kW}, {"ヘルツ", 3200, kW},
    {"kilohertz", 3201, kW}, {"キロヘルツ", 3201, kW},
    {"megahertz", 3202, kW}, {"メガヘルツ", 3202, kW},
    {"gigahertz", 3203, kW}, {"ギガヘルツ", 3203, kW},
    {"terahertz", 3204, kW}, {"テラヘルツ", 3204, kW},
    {"r/min", 3205, kS}, {"revolutions per minute", 3205, kW},
    {"r/s", 3206, kS}, {"revolutions per second", 3206, kW},
    {"rev/min", 3205, kS}, {"rev/s", 3206, kS},
// DATA
    {"b", 3300, kS}, {"bits", 3300, kW},
    {"B", 3301, kS}, {"bytes", 3301, kW}, {"octet", 3301, kW}, {"octets", 3301, kW},
    {"KB", 3302, kS}, {"KB", 3307, kS},
    {"kilobyte", 3302, kW}, {"kilobytes", 3302, kW}, {"キロバイト", 3302, kW},
    {"megabyte", 3303, kW}, {"megabytes", 3303, kW}, {"メガバイト", 3303, kW},
    {"gigabyte", 3304, kW}, {"gigabytes", 3304, kW}, {"ギガバイト", 3304, kW},
    {"terabyte", 3305, kW}, {"terabytes", 3305, kW}, {"テラバイト", 3305, kW},
    {"petabyte", 3306, kW}, {"petabytes", 3306, kW}, {"ペタバイト", 3306, kW},
    {"kibibyte", 3307, kW}, {"kibibytes", 3307, kW}, {"キビバイト", 3307, kW},
    {"mebibyte", 3308, kW}, {"mebibytes", 3308, kW}, {"メビバイト", 3308, kW},
    {"gibibyte", 3309, kW}, {"gibibytes", 3309, kW}, {"ギビバイト", 3309, kW},
    {"tebibyte", 3310, kW}, {"tebibytes", 3310, kW}, {"テビバイト", 3310, kW},
    {"pebibyte", 3311, kW}, {"pebibytes", 3311, kW}, {"ペビバイト", 3311, kW},
    {"kb", 3312, kS}, {"kilobit", 3312, kW}, {"kilobits", 3312, kW},
    {"Mb", 3313, kS}, {"megabit", 3313, kW}, {"megabits", 3313, kW},
    {"Gb", 3314, kS}, {"gigabit", 3314, kW}, {"gigabits", 3314, kW},
// DATA RATE
    {"bps", 3400, kS}, {"b/s", 3400, kS}, {"bits per second", 3400, kW},
    {"kbps", 3401, kS}, {"kb/s", 3401, kS},
    {"Mbps", 3402, kS}, {"Mb/s", 3402, kS},
    {"Gbps", 3403, kS}, {"Gb/s", 3403, kS},
    {"bytes per second", 3404, kW},
    {"キロバイト毎秒", 3405, kW}, {"メガバイト毎秒", 3406, kW}, {"ギガバイト毎秒", 3407, kW},
    {"キビバイト毎秒", 3408, kW}, {"メビバイト毎秒", 3409, kW}, {"ギビバイト毎秒", 3410, kW},
    {"KB/s", 3405, kS}, {"KB/s", 3408, kS},
    {"kBps", 3405, kS}, {"MBps", 3406, kS}, {"GBps", 3407, kS},
    {"megabits per second", 3402, kW}, {"megabytes per second", 3406, kW},
// DENSITY
    {"kg/m3", 3500, kS}, {"g/cm3", 3501, kS}, {"g/cc", 3501, kS}, {"g/ml", 3502, kS},
    {"kg/l", 3503, kS}, {"g/l", 3504, kS}, {"lb/ft3", 3505, kS}, {"lb/in3", 3506, kS},
    {"oz/in3", 3509, kS},
// FUEL ECONOMY
    {"km/l", 3600, kS}, {"L/100km", 3601, kS}, {"l/100 km", 3601, kS}, {"l/100km", 3601, kS},
    {"mpg", 3602, kS}, {"mpg", 3603, kS}, {"mpg US", 3602, kS}, {"mpg UK", 3603, kS},
    {"mi/l", 3604, kS},
    {"mpg(US)", 3602, kS}, {"US mpg", 3602, kS}, {"mpg(UK)", 3603, kS}, {"UK mpg", 3603, kS},
    {"mpg imp", 3603, kS},
    {"litres per 100 km", 3601, kW}, {"liters per 100 km", 3601, kW},
// VOLUME FLOW
    {"m3/s", 3700, kS}, {"m3/min", 3701, kS}, {"m3/h", 3702, kS}, {"l/s", 3703, kS},
    {"l/min", 3704, kS}, {"lpm", 3704, kS}, {"l/h", 3705, kS}, {"gpm", 3706, kS},
    {"ft3/min", 3708, kS}, {"cfm", 3708, kS}, {"ft3/s", 3709, kS}, {"cfs", 3709, kS},
// TORQUE
    {"kN m", 3801, kS}, {"kNm", 3801, kS}, {"N cm", 3802, kS}, {"Ncm", 3802, kS},
    {"kgf m", 3803, kS}, {"kgf cm", 3804, kS},
    {"lbf ft", 3805, kS}, {"lb·ft", 3805, kS}, {"lb ft", 3805, kS}, {"ft·lbf", 3805, kS},
    {"lb-ft", 3805, kS}, {"ft-lb", 3805, kS}, {"lbf-ft", 3805, kS}, {"ft-lbf", 3805, kS},
    {"lbf in", 3806, kS}, {"lb·in", 3806, kS}, {"in·lbf", 3806, kS},
    {"lb-in", 3806, kS}, {"in-lb", 3806, kS}, {"lbf-in", 3806, kS}, {"in-lbf", 3806, kS},
    {"ozf in", 3807, kS}, {"dyn cm", 3808, kS},
    {"kgfcm", 3804, kS}, {"ft lb", 3805, kS}, {"oz-in", 3807, kS}, {"in-oz", 3807, kS},
    // The energy's listed Nm and kgfm, where the other unit is a torque.
    {"Nm", 3800, kS}, {"kgfm", 3803, kS},
// CAPACITANCE
    {"F", 3900, kS}, {"farad", 3900, kW}, {"farads", 3900, kW}, {"ファラド", 3900, kW},
    {"millifarad", 3901, kW}, {"ミリファラド", 3901, kW}, {"uF", 3902, kS}, {"µF", 3902, kS}, {"microfarad", 3902, kW},
    {"microfarads", 3902, kW}, {"マイクロファラド", 3902, kW},
    {"nanofarad", 3903, kW}, {"nanofarads", 3903, kW}, {"ナノファラド", 3903, kW},
    {"picofarad", 3904, kW}, {"picofarads", 3904, kW}, {"ピコファラド", 3904, kW},
// Names the lists showed before their spelling was corrected.
    {"sea miles", 111, kW}, {"sea miles (UK)", 112, kW}, {"AU(Astronomy Unit)", 115, kS},
    {"ch(engineer unit)", 119, kS}, {"circular miles", 211, kW}, {"平方ﾐﾙ", 211, kW},
    {"kg(kiro gram)", 400, kS}, {"lb(pond)", 409, kS}, {"medical pond", 411, kW},
    {"medical ounce", 412, kW}, {"u(atom quantity unit)", 415, kS}, {"penny weight", 418, kW},
    {"Celcius", 501, kW}, {"kim/sec", 605, kS}, {"ﾄﾝ重平方ｲﾝﾁ", 911, kW},
    {"mCal.", 1007, kS}, {"kCal.", 1008, kS}, {"MCal.", 1009, kS},
    {"GCal.", 1010, kS}, {"ev", 1017, kS}, {"onf", 1105, kS}, {"Calorie/sec", 1212, kW},
    {"Calorie/h", 1213, kW}, {"feetpond/sec", 1216, kW}, {"maicro A", 1301, kS},
    {"maicro V", 1401, kS}, {"maicro ohm", 1501, kS}, {"maicro H", 1601, kS},
    {"maicro C", 1701, kS}, {"mol/pond", 2406, kS}, {"mol/millipond", 2407, kS},
    {"mol/once", 2408, kS}, {"mol/millionce", 2409, kS}, {"Calorie/m^2", 2603, kW},
    {"Bq(Becquere)", 2800, kS}, {"年間被爆許容量", 2903, kW},
    {"kilo meters", 101, kW}, {"centi meters", 102, kW}, {"milli meters", 103, kW},
    {"micro meters", 104, kW}, {"nano meters", 105, kW}, {"pico meters", 106, kW},
    {"micro g", 403, kS}, {"micro A", 1301, kS}, {"micro V", 1401, kS},
    {"micro ohm", 1501, kS}, {"m ohm", 1502, kS}, {"k ohm", 1503, kS}, {"micro H", 1601, kS},
    {"micro C", 1701, kS}, {"mol/(micro l)", 2302, kS}, {"mol/(micro m^3)", 2308, kS},
    {"mol/(micro g)", 2403, kS}, {"micro Sv", 2905, kS}, {"micro s", 3102, kS},
    {"micro F", 3902, kS}, {"N·m(newton metre)", 3800, kS},
});
// clang-format on

}  // namespace alias_rows

// A reference to the table and not a second array, so the rows exist once and walking this name
// gives them in the order they are written. The type is deduced because std::to_array counts the
// rows itself: adding or removing one needs no number changed anywhere. Code outside can use this
// name and leave the nested namespace alone, which keeps the very short kS and kW out of taz. The
// reference can be used in constant expressions because the array it is bound to has static
// storage.
inline constexpr const auto& kUnitAliases = alias_rows::kRows;

// Tells whether a code belongs to the catalogue by comparing it with the rows of kUnits one after
// another. It is constexpr so that the assertion below can call it while compiling, which also
// means kUnits has to stay a constant whose rows can be read at that time. No value is treated
// specially: -1, which the quantity readings use for "no unit", would be accepted only if a
// catalogue row carried it. The answer says that a unit exists, not which dimension it is of.
constexpr bool IsCatalogueCode(std::int16_t code) {
  // A plain walk from the first row, so the function relies on no order in the catalogue; sorting
  // or regrouping kUnits cannot change its answer. The price is one pass for each alias, paid by
  // the compiler when the assertion is evaluated. Rows are taken by reference, which avoids
  // copying a whole row to look at one number.
  for (const UnitRow& row : kUnits) {
    // The first equal code settles the matter, so a code that stood on two catalogue rows would
    // still simply be found. The match is exact, with no rounding to a group: for 128, the code of
    // "shaku" as a length, a catalogue holding 127 and 129 but not 128 would give no match, and
    // the search would run on to the end.
    if (row.code == code) return true;
  }
  // Reached only after the whole table has been compared without a match. An empty catalogue ends
  // here at once, and then the first alias would already fail the check below.
  return false;
}

// Joins the two tables: true when each alias has some text and a code that IsCatalogueCode finds.
// It guards against a mistyped code and against a unit taken out of the catalogue while its
// aliases stay behind. What it cannot see is a code that exists but is the wrong one: "mile"
// written with 108 instead of 107 would pass, and people typing miles would get inches. Check new
// rows against the catalogue by eye for that reason.
constexpr bool EveryAliasNamesAUnit() {
  // Together with the loop in IsCatalogueCode, this makes the work grow as aliases times units:
  // 1,000 aliases against 400 units would be up to 400,000 comparisons, all during compilation.
  // Compilers limit how much they will evaluate in one constant expression, so a much larger table
  // may need that limit raised or a quicker lookup, even when its rows are correct.
  for (const UnitAlias& alias : kUnitAliases) {
    // The empty text is tested first, so such a row fails without a search of the catalogue. Only
    // a text of length zero is caught; one made of blanks passes. Repeated texts are allowed on
    // purpose and are not compared here: "jo" stands on five rows, 217, 218, 219, 222 and 223, and
    // the check accepts them one by one because each code is looked up separately. One bad row is
    // enough to end the walk with false.
    if (alias.text.empty() || !IsCatalogueCode(alias.code)) return false;
  }
  // Reached only when no row has failed. With no aliases at all the loop body would not run and
  // the answer would be true, so the check asks nothing about how many names there are, nor
  // whether each unit has one.
  return true;
}
// Evaluated wherever this header is included, so a bad row stops the build before any program
// runs, and nothing of the check is needed at run time. The message is the same for both causes,
// an empty text and an unknown code, and does not name the row. After a failure, look first at the
// rows just added, then at units just removed from or renumbered in kUnits: dropping unit 133
// there, for example, means dropping its alias "ふじさん" here too.
static_assert(EveryAliasNamesAUnit(), "an alias must name a unit of the catalogue");

// Names the dimension list showed before they were corrected, where the old
// name is not now another dimension's ("POWER" was the force's, and
// "LUMINANCE" the illuminance's).
struct DimensionAlias {
  // The old name as it was shown, so its odd wording is part of the data: tidying "WEIGHT's MOLE
  // CONCENTRATION" or "LUMINOUSNESS AMOUNT" would leave the name that was really in use without a
  // row. As with the unit aliases this is only a view, and the characters come from string
  // literals. An old name shown in two languages takes two rows, as "ELECTRIC POWER" and "電力" do
  // for the same index.
  std::string_view text;
  // A dimension's index, counted from 0, and not a unit code. The alias sections above show the
  // count: length is 0, area 1, volume 2, and so on to energy 9, force 10 and power 11, which is
  // the number given to "ELECTRIC POWER". In the same way viscosity, whose units are in the 3000s,
  // is 29. If a dimension were put in before these or the order changed, the numbers here would
  // have to move with it; the assertion above looks at unit aliases only.
  int dimension;
};

// The count is written out here, unlike that of the unit aliases, so it has to change together
// with the rows. A seventh row without a new count does not compile. Removing a row without
// lowering the count does compile, and leaves a last entry with an empty text and dimension 0,
// which is the index of length. Before adding an old name, make sure no dimension bears it today,
// since the row would then point one name at two dimensions.
inline constexpr std::array<DimensionAlias, 6> kDimensionAliases{{
    {"ELECTRIC POWER", 11},
    {"電力", 11},
    {"WEIGHT's MOLE CONCENTRATION", 23},
    {"BRIGHTNESS", 24},
    {"LUMINOUSNESS AMOUNT", 25},
    {"VISCOUS COEFFICIENT", 29},
}};

}  // namespace taz
