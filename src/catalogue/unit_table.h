// The unit catalogue as data: the dimensions in list order and one row per
// unit (code, English name, Japanese name, the kind of each name, and how
// the unit converts), ordered by code. A unit with no English name exists
// only in the Japanese list; the English list holds the others in code
// order. Each row holds one exact definition of its unit, read by
// ReadDefinitionRatio (catalogue/exact_ratio.h) when the program is built.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace taz {

struct DimensionRow {
  std::string_view english;
  std::string_view japanese;
};

// How a typed text may differ in letter case from a name and still find it.
// A word ("miles", "ﾒｰﾄﾙ") is found in any case. A symbol ("mW", "t") keeps
// the case of the letters whose other case means something else: the
// prefixes m/M and p/P, and the unit symbols t/T and g/G (see
// CaseSignificantLetters); its other letters fold ("KW" is "kW").
enum class NameKind : std::uint8_t { kWord, kSymbol };

// How a value v of a unit becomes the value b in its dimension's base unit.
enum class ConversionKind : std::uint8_t {
  kLinear,      // b = v × ratio
  kAffine,      // b = (v + offset) × ratio, an absolute scale: b is held at 0 from below
  kReciprocal,  // b = ratio ÷ v
};

// A unit's exact definition. `ratio` and `offset` are products and
// quotients of decimal numbers and "pi" ("20/11", "0.45359237*9.80665/16",
// "1.602176634e-19"), as ReadDefinitionRatio reads them; `offset` is empty
// unless the kind is affine. A plain text is a linear definition.
struct UnitDefinition {
  ConversionKind kind = ConversionKind::kLinear;
  std::string_view ratio;
  std::string_view offset;

  constexpr UnitDefinition(const char* linearRatio)  // NOLINT(google-explicit-constructor)
      : ratio(linearRatio) {}
  constexpr UnitDefinition(ConversionKind k, std::string_view r, std::string_view o)
      : kind(k), ratio(r), offset(o) {}
};

constexpr UnitDefinition Affine(std::string_view ratio, std::string_view offset) {
  return {ConversionKind::kAffine, ratio, offset};
}
constexpr UnitDefinition Reciprocal(std::string_view ratio) {
  return {ConversionKind::kReciprocal, ratio, {}};
}

struct UnitRow {
  std::int16_t code;    // (dimension index + 1) * 100 + unit index
  const char* english;  // nullptr: only in the Japanese list
  const char* japanese;
  NameKind englishKind;
  NameKind japaneseKind;
  UnitDefinition definition;
};

// clang-format off
inline constexpr auto kDimensions = std::to_array<DimensionRow>({
    {"LENGTH", "長さ"},
    {"AREA", "面積"},
    {"VOLUME", "体積"},
    {"WEIGHT", "重さ"},
    {"TEMPERATURE", "温度"},
    {"SPEED", "速度"},
    {"ACCELERATION", "加速度"},
    {"ANGLE", "角度"},
    {"PRESSURE", "圧力"},
    {"ENERGY", "仕事,ｴﾈﾙｷﾞｰ"},
    {"FORCE", "力"},
    {"POWER", "仕事率"},
    {"ELECTRIC CURRENT", "電流"},
    {"VOLTAGE", "電圧"},
    {"REACTANCE(RESISTANCE)", "ﾘｱｸﾀﾝｽ(抵抗)"},
    {"INDUCTANCE", "ｲﾝﾀﾞｸﾀﾝｽ"},
    {"ELECTRIC CHARGE", "電荷"},
    {"ELECTRIC FIELD", "電界"},
    {"MAGNETIC FLUX", "磁束"},
    {"MAGNETIC FLUX DENSITY", "磁束密度"},
    {"MAGNETIC FIELD", "磁界"},
    {"PERCENTAGE", "百分率(ﾊﾟｰｾﾝﾄ濃度)"},
    {"MOLE CONCENTRATION", "ﾓﾙ濃度"},
    {"MOLALITY", "質量ﾓﾙ濃度"},
    {"LUMINANCE", "輝度"},
    {"SOLAR IRRADIATION", "日射量"},
    {"ILLUMINANCE", "照度"},
    {"RADIOACTIVITY", "放射能"},
    {"RADIATION DOSE", "放射線量"},
    {"VISCOSITY", "粘度"},
    {"TIME", "時間"},
    {"FREQUENCY", "周波数"},
    {"DATA", "情報量"},
    {"DATA RATE", "転送速度"},
    {"DENSITY", "密度"},
    {"FUEL ECONOMY", "燃費"},
    {"VOLUME FLOW", "流量"},
    {"TORQUE", "ﾄﾙｸ"},
    {"CAPACITANCE", "静電容量"},
});

// Sources: SI and its decimal multiples; the international yard and pound
// (1959: yard 0.9144 m, pound 0.45359237 kg) and the units defined from them;
// the US customary liquid and dry measures (the gallon of 231 in^3, the dry
// gallon of 268.8025 in^3); the imperial measures of the Weights and
// Measures Act 1985 (the gallon of 4.54609 L); the traditional Japanese
// shakkanho (1 shaku = 10/33 m, 1 ken = 6 shaku); the Gregorian year of
// 365.2425 d (a month is a twelfth of it), the Julian year of 365.25 d, the
// byte of 8 bits and the binary prefixes (1 KiB = 1024 B); comparison units
// of the Japanese lists, as listed. A row whose definition is not a plain
// SI multiple says where it comes from.
namespace unit_rows {
inline constexpr auto kS = NameKind::kSymbol;
inline constexpr auto kW = NameKind::kWord;

inline constexpr std::array kRows = std::to_array<UnitRow>({
// 0: LENGTH
    {  100, "m(meter)", "ﾒｰﾄﾙ", kS, kW, "1"},
    {  101, "km(kilometer)", "ｷﾛﾒｰﾄﾙ", kW, kW, "1000"},
    {  102, "cm(centimeter)", "ｾﾝﾁﾒｰﾄﾙ", kW, kW, "0.01"},
    {  103, "mm(millimeter)", "ﾐﾘﾒｰﾄﾙ", kW, kW, "0.001"},
    {  104, "μm(micrometer)", "ﾏｲｸﾛﾒｰﾄﾙ", kW, kW, "1e-6"},
    {  105, "nm(nanometer)", "ﾅﾉﾒｰﾄﾙ", kW, kW, "1e-9"},
    {  106, "pm(picometer)", "ﾋﾟｺﾒｰﾄﾙ", kW, kW, "1e-12"},
    {  107, "miles", "ﾏｲﾙ", kW, kW, "1609.344"},
    {  108, "inch", "ｲﾝﾁ", kW, kW, "0.0254"},
    {  109, "feet", "ﾌｨｰﾄ", kW, kW, "0.3048"},
    {  110, "yard", "ﾔｰﾄﾞ", kW, kW, "0.9144"},
    {  111, "nautical miles", "海里", kW, kW, "1852"},
    {  112, "nautical miles (UK)", "海里(英)", kW, kW, "1853.184"},
    {  113, "mil", "ﾐﾙ", kW, kW, "2.54e-5"},
    {  114, "furlong", "ﾌｧｰﾛﾝｸﾞ", kW, kW, "201.168"},
    {  115, "AU(astronomical unit)", "AU(天文単位)", kS, kS, "149597870700"},  // IAU 2012 Resolution B2
    {  116, "AU(radio)", "AU(radio)", kS, kS, "149597890000"},
    {  117, "light-year", "光年", kW, kW, "9460730472580800"},  // a Julian year of 365.25 d at c = 299792458 m/s (IAU)
    {  118, "ch", "ﾁｪｲﾝ", kS, kW, "20.1168"},
    {  119, "ch(engineer's chain)", "ﾁｪｲﾝ(工学単位)", kS, kW, "30.48"},
    {  120, "cable", "ｹｰﾌﾞﾙ", kW, kW, "219.456"},
    {  121, "league", "ﾘｰｸﾞ", kW, kW, "5556"},
    {  122, "skein", "skein", kW, kW, "109.728"},
    {  123, "perch", "perch", kW, kW, "5.0292"},
    {  124, "rod", "rod", kW, kW, "5.0292"},
    {  125, "hand", "hand", kW, kW, "0.1016"},
    {  126, "caliber", "caliber", kW, kW, "0.000254"},
    {  127, nullptr, "間", kW, kW, "20/11"},  // 6 shaku; 1 shaku = 10/33 m (Weights and Measures Act 1891)
    {  128, nullptr, "ｶﾈ尺", kW, kW, "10/33"},  // 1 shaku = 10/33 m (Weights and Measures Act 1891)
    {  129, nullptr, "寸", kW, kW, "1/33"},  // a tenth of a shaku
    {  130, nullptr, "里", kW, kW, "43200/11"},  // 36 cho = 2160 ken
    {  131, nullptr, "町", kW, kW, "1200/11"},  // 60 ken
    {  132, nullptr, "尋", kW, kW, "1.8288"},  // the fathom of 6 ft, as sea charts give depths
    {  133, nullptr, "個分(富士山)", kW, kW, "3776"},
    {  134, nullptr, "個分(東京タワー)", kW, kW, "333"},
// 1: AREA
    {  200, "square meter", "平方ﾒｰﾄﾙ", kW, kW, "1"},
    {  201, "square mm", "平方ﾐﾘﾒｰﾄﾙ", kS, kW, "1e-6"},
    {  202, "square cm", "平方ｾﾝﾁﾒｰﾄﾙ", kS, kW, "0.0001"},
    {  203, "square km", "平方ｷﾛﾒｰﾄﾙ", kS, kW, "1000000"},
    {  204, "are", "ｱｰﾙ", kW, kW, "100"},
    {  205, "hectare", "ﾍｸﾀｰﾙ", kW, kW, "10000"},
    {  206, "acre", "ｴｰｶｰ", kW, kW, "4046.8564224"},
    {  207, "square yard", "平方ﾔｰﾄﾞ", kW, kW, "0.83612736"},
    {  208, "square feet", "平方ﾌｨｰﾄ", kW, kW, "0.09290304"},
    {  209, "square inch", "平方ｲﾝﾁ", kW, kW, "0.00064516"},
    {  210, "square miles", "平方ﾏｲﾙ", kW, kW, "2589988.110336"},
    {  211, "circular mil", "円ﾐﾙ", kW, kW, "pi/4*0.0000254*0.0000254"},  // a circle of 1 mil across; pi as kPiDigits, 1.9E-43 relative error
    {  212, nullptr, "坪", kW, kW, "400/121"},  // 1 ken squared (Weights and Measures Act 1891)
    {  213, nullptr, "歩", kW, kW, "400/121"},  // 1 bu = 1 tsubo
    {  214, nullptr, "畝", kW, kW, "12000/121"},  // 30 tsubo
    {  215, nullptr, "反", kW, kW, "120000/121"},  // 300 tsubo
    {  216, nullptr, "町", kW, kW, "1200000/121"},  // 3000 tsubo
    {  217, nullptr, "畳(京間)", kW, kW, "6.3*3.15*100/1089"},  // 6.3 by 3.15 shaku
    {  218, nullptr, "畳(江戸間)", kW, kW, "5.8*2.9*100/1089"},  // 5.8 by 2.9 shaku
    {  219, nullptr, "畳(団地間)", kW, kW, "5.6*2.8*100/1089"},  // 5.6 by 2.8 shaku
    {  220, nullptr, "枚(A4用紙)", kW, kW, "0.06237"},
    {  221, nullptr, "個分(東京ﾄﾞｰﾑ)", kW, kW, "32616"},
    {  222, nullptr, "畳(中京間)", kW, kW, "200/121"},  // the Chukyo-ma mat of 3 x 6 shaku, 1 shaku = 10/33 m: half a tsubo
    {  223, nullptr, "帖", kW, kW, "1.62"},  // the least area of one jo a Japanese property listing may state (real-estate fair-trade rules, art. 10)
// 2: VOLUME
    {  300, "cubic meters", "立方ﾒｰﾄﾙ", kW, kW, "1"},
    {  301, "cubic mm", "立方ﾐﾘﾒｰﾄﾙ", kS, kW, "1e-9"},
    {  302, "cubic cm", "立方ｾﾝﾁﾒｰﾄﾙ", kS, kW, "1e-6"},
    {  303, "cubic km", "立方ｷﾛﾒｰﾄﾙ", kS, kW, "1000000000"},
    {  304, "l(liter)", "ﾘｯﾄﾙ", kS, kW, "0.001"},
    {  305, "ml", "ﾐﾘﾘｯﾄﾙ", kS, kW, "1e-6"},
    {  306, "kl", "ｷﾛﾘｯﾄﾙ", kS, kW, "1"},
    {  307, "cubic yard", "立方ﾔｰﾄﾞ", kW, kW, "0.764554857984"},
    {  308, "cubic feet", "立方ﾌｨｰﾄ", kW, kW, "0.028316846592"},
    {  309, "cubic inch", "立方ｲﾝﾁ", kW, kW, "1.6387064e-5"},
    {  310, "pint[UK]", "ﾊﾟｲﾝﾄ(英)", kW, kW, "0.00454609/8"},  // imperial gallon of 4.54609 L (Weights and Measures Act 1985)
    {  311, "pint[liquid]", "ﾊﾟｲﾝﾄ(米液量)", kW, kW, "0.000473176473"},
    {  312, "pint[dry]", "ﾊﾟｲﾝﾄ(米乾量)", kW, kW, "0.000016387064*268.8025/8"},  // US dry gallon of 268.8025 in^3
    {  313, "quart[UK]", "ｸｫｰﾄ(英)", kW, kW, "0.00454609/4"},  // imperial gallon of 4.54609 L (Weights and Measures Act 1985)
    {  314, "quart[liquid]", "ｸｫｰﾄ(米液量)", kW, kW, "0.000946352946"},
    {  315, "quart[dry]", "ｸｫｰﾄ(米乾量)", kW, kW, "0.000016387064*268.8025/4"},  // US dry gallon of 268.8025 in^3
    {  316, "gallon[UK]", "ｶﾞﾛﾝ(英)", kW, kW, "0.00454609"},  // Weights and Measures Act 1985
    {  317, "gallon[liquid]", "ｶﾞﾛﾝ(米液量)", kW, kW, "0.003785411784"},
    {  318, "gallon[dry]", "ｶﾞﾛﾝ(米乾量)", kW, kW, "0.000016387064*268.8025"},  // US dry gallon of 268.8025 in^3
    {  319, "peck[UK]", "ﾍﾟｯｸ(英)", kW, kW, "0.00454609*2"},  // imperial gallon of 4.54609 L (Weights and Measures Act 1985)
    {  320, "peck[dry]", "ﾍﾟｯｸ(米乾量)", kW, kW, "0.000016387064*268.8025*2"},  // US dry gallon of 268.8025 in^3
    {  321, "bushel[UK]", "ﾌﾞｯｼｪﾙ(英)", kW, kW, "0.00454609*8"},  // imperial gallon of 4.54609 L (Weights and Measures Act 1985)
    {  322, "bushel[dry]", "ﾌﾞｯｼｪﾙ(米乾量)", kW, kW, "0.000016387064*268.8025*8"},  // US dry gallon of 268.8025 in^3
    {  323, "barrel[oil]", "ﾊﾞﾚﾙ", kW, kW, "0.003785411784*42"},  // 42 US gallons
    {  324, "barrel[dry]", "ﾊﾞﾚﾙ(米乾量)", kW, kW, "0.115627123584"},
    {  325, "stere", "ｽﾃｰﾙ", kW, kW, "1"},
    {  326, nullptr, "石", kW, kW, "2401/13310"},  // 100 sho; 1 sho = 2401/1331 L (Weights and Measures Act 1891: 64.827 cubic sun)
    {  327, nullptr, "斗", kW, kW, "2401/133100"},  // 10 sho; 1 sho = 2401/1331 L (Weights and Measures Act 1891: 64.827 cubic sun)
    {  328, nullptr, "升", kW, kW, "2401/1331000"},  // 1 sho = 2401/1331 L (Weights and Measures Act 1891: 64.827 cubic sun)
    {  329, nullptr, "合", kW, kW, "2401/13310000"},  // a tenth of a sho
    {  330, nullptr, "勺", kW, kW, "2401/133100000"},  // a hundredth of a sho
    {  331, nullptr, "石(木材用)", kW, kW, "10000/35937"},  // 10 cubic shaku
    {  332, nullptr, "立体尺", kW, kW, "1000/35937"},  // 1 cubic shaku
    {  333, nullptr, "個分(牛乳ﾊﾟｯｸ)", kW, kW, "0.001"},
    {  334, nullptr, "個分(ﾍﾟｯﾄﾎﾞﾄﾙ)", kW, kW, "0.0005"},
    {  335, "cup (US)", "ｶｯﾌﾟ(米)", kW, kW, "0.003785411784/16"},  // 1/16 US gallon
    {  336, "tablespoon (US)", "大さじ(米)", kW, kW, "0.003785411784/256"},  // 1/2 US fluid ounce
    {  337, "teaspoon (US)", "小さじ(米)", kW, kW, "0.003785411784/768"},  // 1/6 US fluid ounce
    {  338, "fl oz (US)", "液量ｵﾝｽ(米)", kW, kW, "0.003785411784/128"},  // 1/128 US gallon
    {  339, "fl oz (UK)", "液量ｵﾝｽ(英)", kW, kW, "0.00454609/160"},  // 1/160 imperial gallon
    {  340, nullptr, "ｶｯﾌﾟ", kW, kW, "0.0002"},
    {  341, nullptr, "大さじ", kW, kW, "1.5e-5"},
    {  342, nullptr, "小さじ", kW, kW, "5e-6"},
// 3: WEIGHT
    {  400, "kg(kilogram)", "ｷﾛ ｸﾞﾗﾑ", kS, kW, "1"},
    {  401, "g", "ｸﾞﾗﾑ", kS, kW, "0.001"},
    {  402, "mg", "ﾐﾘ ｸﾞﾗﾑ", kS, kW, "1e-6"},
    {  403, "μg(microgram)", "ﾏｲｸﾛ ｸﾞﾗﾑ", kS, kW, "1e-9"},
    {  404, "ng", "ﾅﾉ ｸﾞﾗﾑ", kS, kW, "1e-12"},
    {  405, "pg", "ﾋﾟｺ ｸﾞﾗﾑ", kS, kW, "1e-15"},
    {  406, "t", "ﾄﾝ", kS, kW, "1000"},
    {  407, "kt", "ｷﾛﾄﾝ", kS, kW, "1000000"},
    {  408, "Mt", "ﾒｶﾞﾄﾝ", kS, kW, "1000000000"},
    {  409, "lb(pound)", "ﾎﾟﾝﾄﾞ", kS, kW, "0.45359237"},
    {  410, "ounce", "ｵﾝｽ", kW, kW, "0.45359237/16"},  // 1/16 lb
    {  411, "apothecaries' pound", "薬量ﾎﾟﾝﾄﾞ", kW, kW, "0.3732417216"},
    {  412, "apothecaries' ounce", "薬量ｵﾝｽ", kW, kW, "0.0311034768"},
    {  413, "grain", "ｸﾞﾚｲﾝ", kW, kW, "6.479891e-5"},
    {  414, "carat", "ｶﾗｯﾄ", kW, kW, "0.0002"},
    {  415, "u(atomic mass unit)", "u(原子質量単位)", kS, kS, "1.66053906892e-27"},  // CODATA 2022
    {  416, "cwt(UK)", "cwt(英)", kS, kS, "50.80234544"},
    {  417, "cwt(US)", "cwt(米)", kS, kS, "45.359237"},
    {  418, "pennyweight", "ﾍﾟﾆｰ･ｳｪｲﾄ", kW, kW, "0.00155517384"},
    {  419, nullptr, "貫", kW, kW, "3.75"},  // Weights and Measures Act 1891: 1 kan = 15/4 kg
    {  420, nullptr, "両", kW, kW, "0.0375"},  // 10 monme
    {  421, nullptr, "匁", kW, kW, "0.00375"},  // a thousandth of a kan
    {  422, nullptr, "斤", kW, kW, "0.6"},  // 160 monme
// 4: TEMPERATURE
    {  500, "K(Kelvin)", "K(ｹﾙﾋﾞﾝ)", kS, kS, Affine("1", "0")},  // the absolute scale
    {  501, "Celsius", "℃(摂氏)", kW, kW, Affine("1", "273.15")},  // 0 degC = 273.15 K
    {  502, "R", "R(絶対華氏)", kS, kS, Affine("5/9", "0")},  // 5/9 of a kelvin
    {  503, "F(Fahrenheit)", "F(華氏)", kS, kS, Affine("5/9", "459.67")},  // 0 degF = 459.67 degR
// 5: SPEED
    {  600, "m/h", "ﾒｰﾄﾙ毎時", kS, kW, "1"},
    {  601, "m/min", "ﾒｰﾄﾙ毎分", kS, kW, "60"},
    {  602, "m/sec", "ﾒｰﾄﾙ毎秒", kS, kW, "3600"},
    {  603, "km/h", "ｷﾛﾒｰﾄﾙ毎時", kS, kW, "1000"},
    {  604, "km/min", "ｷﾛﾒｰﾄﾙ毎分", kS, kW, "60000"},
    {  605, "km/sec", "ｷﾛﾒｰﾄﾙ毎秒", kS, kW, "3600000"},
    {  606, "mile/h", "ﾏｲﾙ毎時", kW, kW, "1609.344"},
    {  607, "mile/min", "ﾏｲﾙ毎分", kW, kW, "96560.64"},
    {  608, "mile/sec", "ﾏｲﾙ毎秒", kW, kW, "5793638.4"},
    {  609, "feet/h", "ﾌｨｰﾄ毎時", kW, kW, "0.3048"},
    {  610, "feet/min", "ﾌｨｰﾄ毎分", kW, kW, "18.288"},
    {  611, "feet/sec", "ﾌｨｰﾄ毎秒", kW, kW, "1097.28"},
    {  612, "knot", "ﾉｯﾄ", kW, kW, "1852"},
    {  613, nullptr, "倍(新幹線のぞみ:東京-博多表定速度)", kW, kW, "222000"},
    {  614, nullptr, "倍(ＴＧＶ北新線)", kW, kW, "300000"},
// 6: ACCELERATION
    {  700, "m/sec^2", "ﾒｰﾄﾙ毎秒毎秒", kS, kW, "1"},
    {  701, "mm/sec^2", "ﾐﾘﾒｰﾄﾙ毎秒毎秒", kS, kW, "0.001"},
    {  702, "km/sec^2", "ｷﾛﾒｰﾄﾙ毎秒毎秒", kS, kW, "1000"},
    {  703, "galileo", "ｶﾞﾘﾚｵ", kW, kW, "0.01"},
    {  704, "G(Gravity Acceleration)", "G(重力加速度)", kS, kS, "9.80665"},
    {  705, "inch/sec^2", "ｲﾝﾁ毎秒毎秒", kS, kW, "0.0254"},
    {  706, "feet/sec^2", "ﾌｨｰﾄ毎秒毎秒", kS, kW, "0.3048"},
// 7: ANGLE
    {  800, "degree", "度", kW, kW, "1"},
    {  801, "radian", "ﾗｼﾞｱﾝ", kW, kW, "180/pi"},  // 180/pi degrees; pi as kPiDigits, 1.9E-43 relative error
    {  802, "Grad", "ｸﾞﾗｰﾄﾞ", kW, kW, "0.9"},
    {  803, nullptr, "分", kW, kW, "1/60"},  // 1/60 degree
    {  804, nullptr, "秒", kW, kW, "1/3600"},  // 1/3600 degree
// 8: PRESSURE
    {  900, "Pa(Pascal)", "Pa(ﾊﾟｽｶﾙ)", kS, kS, "1"},
    {  901, "N/cm^2", "N毎平方ｾﾝﾁﾒｰﾄﾙ", kS, kS, "10000"},
    {  902, "N/m^2", "N毎平方ﾒｰﾄﾙ", kS, kS, "1"},
    {  903, "mbar", "ﾐﾘﾊﾞｰﾙ", kS, kW, "100"},
    {  904, "bar", "ﾊﾞｰﾙ", kS, kW, "100000"},
    {  905, "atm", "気圧", kS, kW, "101325"},
    {  906, "mmHg", "mmHg", kS, kS, "101325/760"},  // Measurement Act (Japan), unit order: 101325/760 Pa, the torr (the conventional 13.5951 g/cm^3 column is 1.4E-7 larger)
    {  907, "mHg", "mHg", kS, kS, "101325/0.76"},  // Measurement Act (Japan), unit order: 101325/0.76 Pa
    {  908, "barye", "barye", kW, kW, "0.1"},
    {  909, "gf/m^2", "g重毎平方ﾒｰﾄﾙ", kS, kS, "0.00980665"},
    {  910, "psi", "ﾎﾟﾝﾄﾞ毎平方ｲﾝﾁ", kS, kW, "0.45359237*9.80665/0.00064516"},  // lbf per in^2
    {  911, "tf/inch^2", "ﾄﾝ重毎平方ｲﾝﾁ", kS, kW, "2240*0.45359237*9.80665/0.00064516"},  // long ton-force per in^2
    {  912, "kPa", "kPa", kS, kS, "1000"},
    {  913, "MPa", "MPa", kS, kS, "1000000"},
    {  914, "Torr", "ﾄﾙ", kW, kW, "101325/760"},  // 1/760 atm
    {  915, "kgf/cm^2", "kg重毎平方ｾﾝﾁﾒｰﾄﾙ", kS, kS, "98066.5"},  // kgf per cm^2
// 9: ENERGY
    { 1000, "J(Joule)", "J(ｼﾞｭｰﾙ)", kS, kS, "1"},
    { 1001, "mJ", "mJ", kS, kS, "0.001"},
    { 1002, "kJ", "kJ", kS, kS, "1000"},
    { 1003, "MJ", "MJ", kS, kS, "1000000"},
    { 1004, "GJ", "GJ", kS, kS, "1000000000"},
    { 1005, "Nm", "Nm", kS, kS, "1"},
    { 1006, "calorie", "ｶﾛﾘｰ", kW, kW, "4.184"},  // thermochemical calorie (ISO 80000-5)
    { 1007, "mcal", "ﾐﾘ･ｶﾛﾘｰ", kS, kW, "0.004184"},
    { 1008, "kcal", "ｷﾛ･ｶﾛﾘｰ", kS, kW, "4184"},
    { 1009, "Mcal", "ﾒｶﾞ･ｶﾛﾘｰ", kS, kW, "4184000"},
    { 1010, "Gcal", "ｷﾞｶﾞ･ｶﾛﾘｰ", kS, kW, "4184000000"},
    { 1011, "Wh", "Wh", kS, kS, "3600"},
    { 1012, "kgfm", "kg重m", kS, kS, "9.80665"},
    { 1013, "gfm", "g重m", kS, kS, "0.00980665"},
    { 1014, "CV", "C･V", kS, kS, "1"},
    { 1015, "Q", "Q", kS, kS, "1055.05585262e18"},  // 10^18 BTU (IT)
    { 1016, "Hartree", "ﾊｰﾄﾘｰ", kW, kW, "4.3597447222060e-18"},  // CODATA 2022
    { 1017, "eV", "電子ﾎﾞﾙﾄ", kS, kW, "1.602176634e-19"},  // exact since the 2019 SI
    { 1018, "BTU", "BTU", kS, kS, "1055.05585262"},  // BTU (IT), ISO 31-4
    { 1019, "erg", "ｴﾙｸﾞ", kW, kW, "1e-7"},
    { 1020, "kWh", "kWh", kS, kS, "3600000"},
// 10: FORCE
    { 1100, "N(Newton)", "N(ﾆｭｰﾄﾝ)", kS, kS, "1"},
    { 1101, "kgf", "kg重", kS, kS, "9.80665"},
    { 1102, "gf", "g重", kS, kS, "0.00980665"},
    { 1103, "lbf", "ﾎﾟﾝﾄﾞ重", kS, kW, "0.45359237*9.80665"},  // 1 lb under standard gravity
    { 1104, "kip", "ｷｯﾌﾟ", kW, kW, "453.59237*9.80665"},  // 1000 lbf
    { 1105, "ozf", "ｵﾝｽ重", kS, kW, "0.45359237*9.80665/16"},  // 1/16 lbf
    { 1106, "dyn", "ﾀﾞｲﾝ", kS, kW, "1e-5"},
// 11: POWER
    { 1200, "W(Watt)", "ﾜｯﾄ", kS, kW, "1"},
    { 1201, "kW", "ｷﾛ･ﾜｯﾄ", kS, kW, "1000"},
    { 1202, "MW", "ﾒｶﾞ･ﾜｯﾄ", kS, kW, "1000000"},
    { 1203, "GW", "ｷﾞｶﾞ･ﾜｯﾄ", kS, kW, "1000000000"},
    { 1204, "TW", "ﾃﾗ･ﾜｯﾄ", kS, kW, "1000000000000"},
    { 1205, "hp(horsepower)", "英馬力", kS, kW, "550*0.3048*0.45359237*9.80665"},  // 550 ft lbf/s
    { 1206, "electric hp", "電気馬力", kW, kW, "746"},
    { 1207, "boiler hp", "ﾎﾞｲﾗｰ馬力", kW, kW, "9809.5"},
    { 1208, "water hp", "水力馬力", kW, kW, "746.043"},
    { 1209, "kgfm/sec", "kg重m毎秒", kS, kS, "9.80665"},
    { 1210, "J/sec", "J毎秒", kS, kS, "1"},
    { 1211, "J/h", "J毎時", kS, kS, "1/3600"},  // 1 J per hour
    { 1212, "calorie/sec", "ｶﾛﾘｰ毎秒", kW, kW, "4.184"},  // thermochemical calorie
    { 1213, "calorie/h", "ｶﾛﾘｰ毎時", kW, kW, "4.184/3600"},  // thermochemical calorie
    { 1214, "BTU/sec", "BTU毎秒", kS, kS, "1055.05585262"},  // BTU (IT)
    { 1215, "BTU/h", "BTU毎時", kS, kS, "1055.05585262/3600"},  // BTU (IT)
    { 1216, "foot-pound/sec", "ﾌｨｰﾄﾎﾟﾝﾄﾞ毎秒", kW, kW, "0.3048*0.45359237*9.80665"},  // 1 ft lbf per s
    { 1217, "USRT", "米冷凍ﾄﾝ", kS, kW, "12000*1055.05585262/3600"},  // 12000 BTU (IT) per hour
    { 1218, nullptr, "日本法定冷凍ﾄﾝ", kW, kW, "3320*4186.05/3600"},  // 3320 kcal/h, the calorie of the Measurement Act of 4.18605 J
    { 1219, "PS (metric hp)", "仏馬力", kS, kW, "735.49875"},  // the metric horsepower, 75 kgf m/s (DIN 66036): 735.49875 W exactly
// 12: ELECTRIC CURRENT
    { 1300, "A(Ampere)", "A(ｱﾝﾍﾟｱ)", kS, kS, "1"},
    { 1301, "μA", "μA", kS, kS, "1e-6"},
    { 1302, "mA", "mA", kS, kS, "0.001"},
    { 1303, "kA", "kA", kS, kS, "1000"},
    { 1304, "C/sec", "C毎秒", kS, kS, "1"},
// 13: VOLTAGE
    { 1400, "V(Volt)", "V(ﾎﾞﾙﾄ)", kS, kS, "1"},
    { 1401, "μV", "μV", kS, kS, "1e-6"},
    { 1402, "mV", "mV", kS, kS, "0.001"},
    { 1403, "kV", "kV", kS, kS, "1000"},
// 14: REACTANCE(RESISTANCE)
    { 1500, "ohm", "Ω", kW, kS, "1"},
    { 1501, "μΩ", "μΩ", kS, kS, "1e-6"},
    { 1502, "mΩ", "mΩ", kS, kS, "0.001"},
    { 1503, "kΩ", "kΩ", kS, kS, "1000"},
// 15: INDUCTANCE
    { 1600, "H(Henry)", "H(ﾍﾝﾘｰ)", kS, kS, "1"},
    { 1601, "μH", "μH", kS, kS, "1e-6"},
    { 1602, "mH", "mH", kS, kS, "0.001"},
    { 1603, "kH", "kH", kS, kS, "1000"},
    { 1604, "Vsec/A", "V秒/A", kS, kS, "1"},
// 16: ELECTRIC CHARGE
    { 1700, "C(Coulomb)", "C(ｸｰﾛﾝ)", kS, kS, "1"},
    { 1701, "μC", "μC", kS, kS, "1e-6"},
    { 1702, "mC", "mC", kS, kS, "0.001"},
    { 1703, "kC", "kC", kS, kS, "1000"},
    { 1704, "Asec", "A･sec", kS, kS, "1"},
    { 1705, "e(a unit of electric charge)", "e(単位電荷)", kS, kS, "1.602176634e-19"},  // exact since the 2019 SI
// 17: ELECTRIC FIELD
    { 1800, "V/m", "V/m", kS, kS, "1"},
    { 1801, "N/C", "N/C", kS, kS, "1"},
// 18: MAGNETIC FLUX
    { 1900, "Wb(Weber)", "Wb(ｳｪｰﾊﾞｰ)", kS, kS, "1"},
    { 1901, "mWb", "mWb", kS, kS, "0.001"},
    { 1902, "kWb", "kWb", kS, kS, "1000"},
    { 1903, "Nm/A", "N･m/A", kS, kS, "1"},
    { 1904, "Maxwell", "ﾏｸｽｳｪﾙ", kW, kW, "1e-8"},
    { 1905, "Vsec", "V･sec", kS, kS, "1"},
// 19: MAGNETIC FLUX DENSITY
    { 2000, "T(Tesla)", "T(ﾃｽﾗ)", kS, kS, "1"},
    { 2001, "mT", "mT", kS, kS, "0.001"},
    { 2002, "kT", "kT", kS, kS, "1000"},
    { 2003, "N/Am", "N/Am", kS, kS, "1"},
    { 2004, "Wb/m^2", "Wb毎平方ﾒｰﾄﾙ", kS, kS, "1"},
    { 2005, "gamma", "γ", kW, kS, "1e-9"},
    { 2006, "G(Gauss)", "G(ｶﾞｳｽ)", kS, kS, "0.0001"},
// 20: MAGNETIC FIELD
    { 2100, "AT/m", "AT/m", kS, kS, "1"},
    { 2101, "N/Wb", "N/Wb", kS, kS, "1"},
// 21: PERCENTAGE
    { 2200, "%", "%", kS, kS, "1"},
    { 2201, "ppm", "ppm", kS, kS, "0.0001"},
    { 2202, "ppb", "ppb", kS, kS, "1e-7"},
// 22: MOLE CONCENTRATION
    { 2300, "mol/l", "mol/l", kS, kS, "1"},
    { 2301, "mol/ml", "mol/ml", kS, kS, "1000"},
    { 2302, "mol/μl", "mol/μl", kS, kS, "1000000"},
    { 2303, "mol/nl", "mol/nl", kS, kS, "1000000000"},
    { 2304, "mol/pl", "mol/pl", kS, kS, "1000000000000"},
    { 2305, "mol/m^3", "mol/立方m", kS, kS, "0.001"},
    { 2306, "mol/cm^3", "mol/立方cm", kS, kS, "1000"},
    { 2307, "mol/mm^3", "mol/立方mm", kS, kS, "1000000"},
    { 2308, "mol/μm^3", "mol/立方μm", kS, kS, "1e15"},
    { 2309, "mol/nm^3", "mol/立方nm", kS, kS, "1e24"},
    { 2310, "mol/feet^3", "mol/立方feet", kS, kS, "0.001/0.028316846592"},  // 1 ft^3 = 0.028316846592 m^3
    { 2311, "mol/inch^3", "mol/立方inch", kS, kS, "0.001/0.000016387064"},  // 1 in^3 = 0.000016387064 m^3
// 23: MOLALITY
    { 2400, "mol/g", "mol/g", kS, kS, "1"},
    { 2401, "mol/kg", "mol/kg", kS, kS, "0.001"},
    { 2402, "mol/mg", "mol/mg", kS, kS, "1000"},
    { 2403, "mol/μg", "mol/μg", kS, kS, "1000000"},
    { 2404, "mol/ng", "mol/ng", kS, kS, "1000000000"},
    { 2405, "mol/pg", "mol/pg", kS, kS, "1000000000000"},
    { 2406, "mol/pound", "mol/ﾎﾟﾝﾄﾞ", kS, kS, "1/453.59237"},  // 1 lb = 453.59237 g
    { 2407, "mol/millipound", "mol/ﾐﾘﾎﾟﾝﾄﾞ", kS, kS, "1000/453.59237"},  // 1 lb = 453.59237 g
    { 2408, "mol/ounce", "mol/ｵﾝｽ", kS, kS, "16/453.59237"},  // 1 oz = 1/16 lb
    { 2409, "mol/milliounce", "mol/ﾐﾘｵﾝｽ", kS, kS, "16000/453.59237"},  // 1 oz = 1/16 lb
// 24: LUMINANCE
    { 2500, "candela/m^2", "ｶﾝﾃﾞﾗ毎平方ﾒｰﾄﾙ", kS, kW, "1"},
    { 2501, "foot lambert", "ﾌｯﾄ･ﾗﾝﾊﾞｰﾄ", kW, kW, "1/pi/0.09290304"},  // 1/pi cd per ft^2; pi as kPiDigits, 1.9E-43 relative error
    { 2502, "lambert", "ﾗﾝﾊﾞｰﾄ", kW, kW, "10000/pi"},  // 1/pi cd per cm^2; pi as kPiDigits, 1.9E-43 relative error
    { 2503, "sb", "ｽﾁﾙﾌﾞ", kS, kW, "10000"},
    { 2504, "asb", "asb", kS, kS, "1/pi"},  // 1/pi cd per m^2; pi as kPiDigits, 1.9E-43 relative error
// 25: SOLAR IRRADIATION
    { 2600, "J/m^2", "J毎平方ﾒｰﾄﾙ", kS, kS, "1"},
    { 2601, "Ws/m^2", "Ws毎平方ﾒｰﾄﾙ", kS, kS, "1"},
    { 2602, "erg/m^2", "erg毎平方ﾒｰﾄﾙ", kS, kS, "1e-7"},
    { 2603, "calorie/m^2", "ｶﾛﾘｰ毎平方ﾒｰﾄﾙ", kW, kW, "4.184"},  // thermochemical calorie
    { 2604, "Ly", "ﾗﾝｸﾞﾚｰ", kS, kW, "41840"},  // 1 thermochemical calorie per cm^2
// 26: ILLUMINANCE
    { 2700, "lx(lux)", "ﾙｸｽ", kS, kW, "1"},
    { 2701, "lm/m^2", "ﾙｰﾒﾝ毎平米", kS, kW, "1"},
    { 2702, "footcandle", "footcandle", kW, kW, "1/0.09290304"},  // 1 lm per ft^2
    { 2703, "phot", "phot", kW, kW, "10000"},
// 27: RADIOACTIVITY
    { 2800, "Bq(Becquerel)", "ﾍﾞｸﾚﾙ", kS, kW, "1"},
    { 2801, "Ci(Curie)", "ｷｭﾘｰ", kS, kW, "37000000000"},
    { 2802, "Rutherford", "ﾗｻﾞﾌｫｰﾄﾞ", kW, kW, "1000000"},
// 28: RADIATION DOSE
    { 2900, "Sievert", "ｼｰﾍﾞﾙﾄ", kW, kW, "1"},
    { 2901, "rem", "ﾚﾑ", kW, kW, "0.01"},
    { 2902, "J/kg", "J/kg", kS, kS, "1"},
    { 2903, nullptr, "年間被曝許容量", kW, kW, "0.001"},
    { 2904, "mSv", "mSv", kS, kS, "0.001"},
    { 2905, "μSv", "μSv", kS, kS, "1e-6"},
// 29: VISCOSITY
    { 3000, "Pas", "Pas", kS, kS, "1"},
    { 3001, "Ns/m^2", "Ns毎平方ﾒｰﾄﾙ", kS, kS, "1"},
    { 3002, "kgfsec/m^2", "kg重秒毎平方ﾒｰﾄﾙ", kS, kS, "9.80665"},
    { 3003, "P(Poise)", "ﾎﾟｱｽﾞ", kS, kW, "0.1"},
    { 3004, "lbfsec/inch^2", "ﾚｲﾝ", kS, kW, "0.45359237*9.80665/0.00064516"},  // 1 lbf s per in^2
// 30: TIME
    { 3100, "s(second)", "秒", kS, kW, "1"},
    { 3101, "ms", "ﾐﾘ秒", kS, kW, "0.001"},
    { 3102, "μs", "ﾏｲｸﾛ秒", kS, kW, "1e-6"},
    { 3103, "ns", "ﾅﾉ秒", kS, kW, "1e-9"},
    { 3104, "min", "分", kS, kW, "60"},
    { 3105, "h(hour)", "時間", kS, kW, "3600"},
    { 3106, "day", "日", kW, kW, "86400"},
    { 3107, "week", "週", kW, kW, "604800"},
    { 3108, "month", "か月", kW, kW, "2629746"},
    { 3109, "year", "年", kW, kW, "31556952"},
    { 3110, "Julian year", "ﾕﾘｳｽ年", kW, kW, "31557600"},
    { 3111, "decade", "十年", kW, kW, "315569520"},
    { 3112, "century", "世紀", kW, kW, "3155695200"},
// 31: FREQUENCY
    { 3200, "Hz(Hertz)", "Hz(ﾍﾙﾂ)", kS, kS, "1"},
    { 3201, "kHz", "kHz", kS, kS, "1000"},
    { 3202, "MHz", "MHz", kS, kS, "1000000"},
    { 3203, "GHz", "GHz", kS, kS, "1000000000"},
    { 3204, "THz", "THz", kS, kS, "1000000000000"},
    { 3205, "rpm", "回転毎分", kS, kW, "1/60"},  // 1 turn per minute
    { 3206, "rps", "回転毎秒", kS, kW, "1"},
// 32: DATA
    { 3300, "bit", "ﾋﾞｯﾄ", kW, kW, "1"},
    { 3301, "byte", "ﾊﾞｲﾄ", kW, kW, "8"},
    { 3302, "kB", "kB", kS, kS, "8e3"},
    { 3303, "MB", "MB", kS, kS, "8e6"},
    { 3304, "GB", "GB", kS, kS, "8e9"},
    { 3305, "TB", "TB", kS, kS, "8e12"},
    { 3306, "PB", "PB", kS, kS, "8e15"},
    { 3307, "KiB", "KiB", kS, kS, "8192"},
    { 3308, "MiB", "MiB", kS, kS, "8388608"},
    { 3309, "GiB", "GiB", kS, kS, "8589934592"},
    { 3310, "TiB", "TiB", kS, kS, "8796093022208"},
    { 3311, "PiB", "PiB", kS, kS, "9007199254740992"},
    { 3312, "kbit", "ｷﾛﾋﾞｯﾄ", kS, kW, "1e3"},
    { 3313, "Mbit", "ﾒｶﾞﾋﾞｯﾄ", kS, kW, "1e6"},
    { 3314, "Gbit", "ｷﾞｶﾞﾋﾞｯﾄ", kS, kW, "1e9"},
// 33: DATA RATE
    { 3400, "bit/s", "ﾋﾞｯﾄ毎秒", kS, kW, "1"},
    { 3401, "kbit/s", "ｷﾛﾋﾞｯﾄ毎秒", kS, kW, "1e3"},
    { 3402, "Mbit/s", "ﾒｶﾞﾋﾞｯﾄ毎秒", kS, kW, "1e6"},
    { 3403, "Gbit/s", "ｷﾞｶﾞﾋﾞｯﾄ毎秒", kS, kW, "1e9"},
    { 3404, "B/s", "ﾊﾞｲﾄ毎秒", kS, kW, "8"},
    { 3405, "kB/s", "kB毎秒", kS, kS, "8e3"},
    { 3406, "MB/s", "MB毎秒", kS, kS, "8e6"},
    { 3407, "GB/s", "GB毎秒", kS, kS, "8e9"},
    { 3408, "KiB/s", "KiB毎秒", kS, kS, "8192"},
    { 3409, "MiB/s", "MiB毎秒", kS, kS, "8388608"},
    { 3410, "GiB/s", "GiB毎秒", kS, kS, "8589934592"},
// 34: DENSITY
    { 3500, "kg/m^3", "kg毎立方ﾒｰﾄﾙ", kS, kS, "1"},
    { 3501, "g/cm^3", "g毎立方ｾﾝﾁﾒｰﾄﾙ", kS, kS, "1000"},
    { 3502, "g/mL", "g毎ﾐﾘﾘｯﾄﾙ", kS, kS, "1000"},
    { 3503, "kg/L", "kg毎ﾘｯﾄﾙ", kS, kS, "1000"},
    { 3504, "g/L", "g毎ﾘｯﾄﾙ", kS, kS, "1"},
    { 3505, "lb/ft^3", "ﾎﾟﾝﾄﾞ毎立方ﾌｨｰﾄ", kS, kW, "0.45359237/0.028316846592"},
    { 3506, "lb/in^3", "ﾎﾟﾝﾄﾞ毎立方ｲﾝﾁ", kS, kW, "0.45359237/0.000016387064"},
    { 3507, "lb/gal (US)", "ﾎﾟﾝﾄﾞ毎ｶﾞﾛﾝ(米)", kS, kW, "0.45359237/0.003785411784"},
    { 3508, "lb/gal (UK)", "ﾎﾟﾝﾄﾞ毎ｶﾞﾛﾝ(英)", kS, kW, "0.45359237/0.00454609"},
    { 3509, "oz/in^3", "ｵﾝｽ毎立方ｲﾝﾁ", kS, kW, "0.028349523125/0.000016387064"},
// 35: FUEL ECONOMY
    { 3600, "km/L", "ｷﾛﾒｰﾄﾙ毎ﾘｯﾄﾙ", kS, kW, "1"},
    { 3601, "L/100 km", "ﾘｯﾄﾙ毎100ｷﾛﾒｰﾄﾙ", kS, kW, Reciprocal("100")},
    { 3602, "mpg (US)", "ﾏｲﾙ毎ｶﾞﾛﾝ(米)", kS, kW, "1.609344/3.785411784"},
    { 3603, "mpg (UK)", "ﾏｲﾙ毎ｶﾞﾛﾝ(英)", kS, kW, "1.609344/4.54609"},
    { 3604, "mi/L", "ﾏｲﾙ毎ﾘｯﾄﾙ", kS, kW, "1.609344"},
// 36: VOLUME FLOW
    { 3700, "m^3/s", "立方ﾒｰﾄﾙ毎秒", kS, kW, "1"},
    { 3701, "m^3/min", "立方ﾒｰﾄﾙ毎分", kS, kW, "1/60"},
    { 3702, "m^3/h", "立方ﾒｰﾄﾙ毎時", kS, kW, "1/3600"},
    { 3703, "L/s", "ﾘｯﾄﾙ毎秒", kS, kW, "0.001"},
    { 3704, "L/min", "ﾘｯﾄﾙ毎分", kS, kW, "0.001/60"},
    { 3705, "L/h", "ﾘｯﾄﾙ毎時", kS, kW, "0.001/3600"},
    { 3706, "gal (US)/min", "ｶﾞﾛﾝ(米)毎分", kS, kW, "0.003785411784/60"},
    { 3707, "gal (UK)/min", "ｶﾞﾛﾝ(英)毎分", kS, kW, "0.00454609/60"},
    { 3708, "ft^3/min", "立方ﾌｨｰﾄ毎分", kS, kW, "0.028316846592/60"},
    { 3709, "ft^3/s", "立方ﾌｨｰﾄ毎秒", kS, kW, "0.028316846592"},
// 37: TORQUE
    { 3800, "N·m(newton meter)", "N･m", kS, kS, "1"},
    { 3801, "kN·m", "kN･m", kS, kS, "1000"},
    { 3802, "N·cm", "N･cm", kS, kS, "0.01"},
    { 3803, "kgf·m", "kg重･m", kS, kS, "9.80665"},
    { 3804, "kgf·cm", "kg重･cm", kS, kS, "0.0980665"},
    { 3805, "lbf·ft", "ﾎﾟﾝﾄﾞ重･ﾌｨｰﾄ", kS, kW, "0.45359237*9.80665*0.3048"},
    { 3806, "lbf·in", "ﾎﾟﾝﾄﾞ重･ｲﾝﾁ", kS, kW, "0.45359237*9.80665*0.0254"},
    { 3807, "ozf·in", "ｵﾝｽ重･ｲﾝﾁ", kS, kW, "0.45359237*9.80665/16*0.0254"},
    { 3808, "dyn·cm", "ﾀﾞｲﾝ･cm", kS, kS, "1e-7"},
// 38: CAPACITANCE
    { 3900, "F(Farad)", "F(ﾌｧﾗﾄﾞ)", kS, kS, "1"},
    { 3901, "mF", "mF", kS, kS, "0.001"},
    { 3902, "μF", "μF", kS, kS, "1e-6"},
    { 3903, "nF", "nF", kS, kS, "1e-9"},
    { 3904, "pF", "pF", kS, kS, "1e-12"},
});
}  // namespace unit_rows
// clang-format on

inline constexpr const auto& kUnits = unit_rows::kRows;

inline constexpr int kDimensionCount = static_cast<int>(kDimensions.size());
inline constexpr int kUnitSlots = 48;

constexpr int DimensionOfCode(int code) {
  return code / 100 - 1;
}
constexpr int UnitIndexOfCode(int code) {
  return code % 100;
}
constexpr int CodeOf(int dimension, int unitIndex) {
  return (dimension + 1) * 100 + unitIndex;
}

// The rows of one dimension, in list order.
constexpr std::span<const UnitRow> UnitsOf(int dimension) {
  std::size_t first = 0;
  while (first < kUnits.size() && DimensionOfCode(kUnits[first].code) < dimension) ++first;
  std::size_t last = first;
  while (last < kUnits.size() && DimensionOfCode(kUnits[last].code) == dimension) ++last;
  return std::span<const UnitRow>(kUnits).subspan(first, last - first);
}

// Number of units in the Japanese list (every unit) and the English list.
constexpr int JapaneseCount(int dimension) {
  return static_cast<int>(UnitsOf(dimension).size());
}
constexpr int EnglishCount(int dimension) {
  int count = 0;
  for (const UnitRow& row : UnitsOf(dimension)) count += row.english != nullptr;
  return count;
}

}  // namespace taz
