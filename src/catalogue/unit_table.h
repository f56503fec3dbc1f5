// The unit catalogue as data: the dimensions in list order and one row per
// unit (code, English name, Japanese name, factor, the kind of each name),
// ordered by code. A unit with no English name exists only in the Japanese
// list; the English list holds the others in code order. Factors give the
// size of one unit in its dimension's base unit; temperature and the litres
// per 100 km use formulas.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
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

struct UnitRow {
  std::int16_t code;    // (dimension index + 1) * 100 + unit index
  const char* english;  // nullptr: only in the Japanese list
  const char* japanese;
  double factor;
  NameKind englishKind;
  NameKind japaneseKind;
  // The exact size for the precise conversions, as ParseRatio reads it
  // ("20/11", "0.45359237*9.80665"); nullptr where the factor is written
  // as the exact decimal itself, which is then read from its shortest text.
  const char* precise = nullptr;
};

inline constexpr double kTemperatureFormula = std::numeric_limits<double>::quiet_NaN();
// L/100 km: the reciprocal of the other fuel economies.
inline constexpr double kReciprocalFormula = std::numeric_limits<double>::quiet_NaN();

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
// the US customary and pre-1964 imperial liquid and dry measures; the
// traditional Japanese shakkanho (1 ken = 20/11 m, 1 tsubo = 400/121 m^2, the
// koku group as listed); comparison units of the Japanese lists. The later
// dimensions (time on) and the units added to the earlier ones are built from
// the exact definitions below: the US gallon of 231 in^3, the UK gallon of
// 4.54609 L (1985), the Gregorian year of 365.2425 d (a month is a twelfth
// of it), the Julian year of 365.25 d, the byte of 8 bits and the binary
// prefixes (1 KiB = 1024 B); the Japanese kitchen measures are 200, 15 and
// 5 mL.
//
// The precise conversions use a row's own exact definition where its factor
// is not one: a fraction (the shakkanho), a product of the definitions above
// (the factor is their double), or a current definition where the original
// factor is an older value (IAU 2012, CODATA 2018, the 1985 imperial gallon,
// the thermochemical calorie of 4.184 J for every calorie unit; the
// refrigeration tons keep their own definitions). The comment on such a row
// gives the source.
namespace unit_rows {
inline constexpr auto kS = NameKind::kSymbol;
inline constexpr auto kW = NameKind::kWord;

// Exact definitions the later rows are built from.
inline constexpr double kPound = 0.45359237;             // kg
inline constexpr double kOunce = kPound / 16;            // kg
inline constexpr double kInch = 0.0254;                  // m
inline constexpr double kFoot = 0.3048;                  // m
inline constexpr double kMile = 1609.344;                // m
inline constexpr double kCubicInch = kInch * kInch * kInch;  // m^3
inline constexpr double kCubicFoot = kFoot * kFoot * kFoot;  // m^3
inline constexpr double kUsGallon = 231 * kCubicInch;    // m^3
inline constexpr double kUkGallon = 0.00454609;          // m^3 (1985)
inline constexpr double kUsFluidOunce = kUsGallon / 128; // m^3
inline constexpr double kUkFluidOunce = kUkGallon / 160; // m^3
inline constexpr double kStandardGravity = 9.80665;      // m/s^2
inline constexpr double kPoundForce = kPound * kStandardGravity;  // N
inline constexpr double kDay = 86400;                    // s
inline constexpr double kGregorianYear = 365.2425 * kDay;  // s

inline constexpr std::array kRows = std::to_array<UnitRow>({
// 0: LENGTH
    {  100, "m(meter)", "ﾒｰﾄﾙ", 1, kS, kW},
    {  101, "km(kilometer)", "ｷﾛﾒｰﾄﾙ", 1000, kW, kW},
    {  102, "cm(centimeter)", "ｾﾝﾁﾒｰﾄﾙ", 0.01, kW, kW},
    {  103, "mm(millimeter)", "ﾐﾘﾒｰﾄﾙ", 0.001, kW, kW},
    {  104, "μm(micrometer)", "ﾏｲｸﾛﾒｰﾄﾙ", 1e-6, kW, kW},
    {  105, "nm(nanometer)", "ﾅﾉﾒｰﾄﾙ", 1e-9, kW, kW},
    {  106, "pm(picometer)", "ﾋﾟｺﾒｰﾄﾙ", 1e-12, kW, kW},
    {  107, "miles", "ﾏｲﾙ", 1609.344, kW, kW},
    {  108, "inch", "ｲﾝﾁ", 0.0254, kW, kW},
    {  109, "feet", "ﾌｨｰﾄ", 0.3048, kW, kW},
    {  110, "yard", "ﾔｰﾄﾞ", 0.9144, kW, kW},
    {  111, "nautical miles", "海里", 1852, kW, kW},
    {  112, "nautical miles (UK)", "海里(英)", 1853.184, kW, kW},
    {  113, "mil", "ﾐﾙ", 2.54e-5, kW, kW},
    {  114, "furlong", "ﾌｧｰﾛﾝｸﾞ", 201.168, kW, kW},
    {  115, "AU(astronomical unit)", "AU(天文単位)", 149600000000, kS, kS, "149597870700"},  // IAU 2012 Resolution B2; the 7-digit factor is the older 1.496e11
    {  116, "AU(radio)", "AU(radio)", 149597890000, kS, kS},
    {  117, "light-year", "光年", 9460550000000000, kW, kW, "9460730472580800"},  // a Julian year of 365.25 d at c = 299792458 m/s (IAU)
    {  118, "ch", "ﾁｪｲﾝ", 20.1168, kS, kW},
    {  119, "ch(engineer's chain)", "ﾁｪｲﾝ(工学単位)", 30.48, kS, kW},
    {  120, "cable", "ｹｰﾌﾞﾙ", 219.456, kW, kW},
    {  121, "league", "ﾘｰｸﾞ", 5556, kW, kW},
    {  122, "skein", "skein", 109.728, kW, kW},
    {  123, "perch", "perch", 5.0292, kW, kW},
    {  124, "rod", "rod", 5.0292, kW, kW},
    {  125, "hand", "hand", 0.1016, kW, kW},
    {  126, "caliber", "caliber", 0.000254, kW, kW},
    {  127, nullptr, "間", 1.8181818181818, kW, kW, "20/11"},  // shakkanho of 1891: 1 shaku = 10/33 m, 1 ken = 6 shaku
    {  128, nullptr, "ｶﾈ尺", 0.303030303030303, kW, kW, "10/33"},  // 1 shaku = 10/33 m
    {  129, nullptr, "寸", 0.03030303030303, kW, kW, "1/33"},  // a tenth of a shaku
    {  130, nullptr, "里", 3927.27272727273, kW, kW, "43200/11"},  // 36 cho = 2160 ken
    {  131, nullptr, "町", 109.090909090909, kW, kW, "1200/11"},  // 60 ken
    {  132, nullptr, "尋", 1.8288, kW, kW},
    {  133, nullptr, "個分(富士山)", 3776, kW, kW},
    {  134, nullptr, "個分(東京タワー)", 333, kW, kW},
// 1: AREA
    {  200, "square meter", "平方ﾒｰﾄﾙ", 1, kW, kW},
    {  201, "square mm", "平方ﾐﾘﾒｰﾄﾙ", 1e-6, kS, kW},
    {  202, "square cm", "平方ｾﾝﾁﾒｰﾄﾙ", 0.0001, kS, kW},
    {  203, "square km", "平方ｷﾛﾒｰﾄﾙ", 1000000, kS, kW},
    {  204, "are", "ｱｰﾙ", 100, kW, kW},
    {  205, "hectare", "ﾍｸﾀｰﾙ", 10000, kW, kW},
    {  206, "acre", "ｴｰｶｰ", 4046.8564224, kW, kW},
    {  207, "square yard", "平方ﾔｰﾄﾞ", 0.83612736, kW, kW},
    {  208, "square feet", "平方ﾌｨｰﾄ", 0.09290304, kW, kW},
    {  209, "square inch", "平方ｲﾝﾁ", 0.00064516, kW, kW},
    {  210, "square miles", "平方ﾏｲﾙ", 2589988.110336, kW, kW},
    {  211, "circular mil", "円ﾐﾙ", 5.0670748e-10, kW, kW, "pi/4*0.0000254*0.0000254"},  // a circle of 1 mil across
    {  212, nullptr, "坪", 3.30578512, kW, kW, "400/121"},  // 1 tsubo = 1 ken squared
    {  213, nullptr, "歩", 3.30578512, kW, kW, "400/121"},  // 1 bu = 1 tsubo
    {  214, nullptr, "畝", 99.1735537190083, kW, kW, "12000/121"},  // 30 tsubo
    {  215, nullptr, "反", 991.735537190083, kW, kW, "120000/121"},  // 300 tsubo
    {  216, nullptr, "町", 9917.35537190083, kW, kW, "1200000/121"},  // 3000 tsubo
    {  217, nullptr, "畳(京間)", 1.82, kW, kW},
    {  218, nullptr, "畳(江戸間)", 1.55, kW, kW},
    {  219, nullptr, "畳(団地間)", 1.45, kW, kW},
    {  220, nullptr, "枚(A4用紙)", 0.06237, kW, kW},
    {  221, nullptr, "個分(東京ﾄﾞｰﾑ)", 32616, kW, kW},
    {  222, nullptr, "畳(中京間)", 1.65289256198347, kW, kW, "200/121"},  // the Chukyo-ma mat of 3 x 6 shaku, 1 shaku = 10/33 m: half a tsubo
    {  223, nullptr, "帖", 1.62, kW, kW},  // the least area of one jo a Japanese property listing may state (real-estate fair-trade rules, art. 10)
// 2: VOLUME
    {  300, "cubic meters", "立方ﾒｰﾄﾙ", 1, kW, kW},
    {  301, "cubic mm", "立方ﾐﾘﾒｰﾄﾙ", 1e-9, kS, kW},
    {  302, "cubic cm", "立方ｾﾝﾁﾒｰﾄﾙ", 1e-6, kS, kW},
    {  303, "cubic km", "立方ｷﾛﾒｰﾄﾙ", 1000000000, kS, kW},
    {  304, "l(liter)", "ﾘｯﾄﾙ", 0.001, kS, kW},
    {  305, "ml", "ﾐﾘﾘｯﾄﾙ", 1e-6, kS, kW},
    {  306, "kl", "ｷﾛﾘｯﾄﾙ", 1, kS, kW},
    {  307, "cubic yard", "立方ﾔｰﾄﾞ", 0.764554857984, kW, kW},
    {  308, "cubic feet", "立方ﾌｨｰﾄ", 0.028316846592, kW, kW},
    {  309, "cubic inch", "立方ｲﾝﾁ", 1.6387064e-5, kW, kW},
    {  310, "pint[UK]", "ﾊﾟｲﾝﾄ(英)", 0.000568260875, kW, kW, "0.00454609/8"},  // imperial gallon of 4.54609 L (1985); the 7-digit factor keeps 4.546087 L
    {  311, "pint[liquid]", "ﾊﾟｲﾝﾄ(米液量)", 0.000473176473, kW, kW},
    {  312, "pint[dry]", "ﾊﾟｲﾝﾄ(米乾量)", 0.0005506104715, kW, kW, "0.000016387064*268.8025/8"},  // US dry gallon of 268.8025 in^3
    {  313, "quart[UK]", "ｸｫｰﾄ(英)", 0.00113652175, kW, kW, "0.00454609/4"},  // imperial gallon of 4.54609 L (1985)
    {  314, "quart[liquid]", "ｸｫｰﾄ(米液量)", 0.000946352946, kW, kW},
    {  315, "quart[dry]", "ｸｫｰﾄ(米乾量)", 0.001101220943, kW, kW, "0.000016387064*268.8025/4"},  // US dry gallon of 268.8025 in^3
    {  316, "gallon[UK]", "ｶﾞﾛﾝ(英)", 0.004546087, kW, kW, "0.00454609"},  // imperial gallon of 4.54609 L (1985)
    {  317, "gallon[liquid]", "ｶﾞﾛﾝ(米液量)", 0.003785411784, kW, kW},
    {  318, "gallon[dry]", "ｶﾞﾛﾝ(米乾量)", 0.004404883771, kW, kW, "0.000016387064*268.8025"},  // US dry gallon of 268.8025 in^3
    {  319, "peck[UK]", "ﾍﾟｯｸ(英)", 0.009092174, kW, kW, "0.00454609*2"},  // imperial gallon of 4.54609 L (1985)
    {  320, "peck[dry]", "ﾍﾟｯｸ(米乾量)", 0.008809767542, kW, kW, "0.000016387064*268.8025*2"},  // US dry gallon of 268.8025 in^3
    {  321, "bushel[UK]", "ﾌﾞｯｼｪﾙ(英)", 0.036368696, kW, kW, "0.00454609*8"},  // imperial gallon of 4.54609 L (1985)
    {  322, "bushel[dry]", "ﾌﾞｯｼｪﾙ(米乾量)", 0.03523907017, kW, kW, "0.000016387064*268.8025*8"},  // US dry gallon of 268.8025 in^3
    {  323, "barrel[oil]", "ﾊﾞﾚﾙ", 0.1589873, kW, kW, "0.003785411784*42"},  // 42 US gallons
    {  324, "barrel[dry]", "ﾊﾞﾚﾙ(米乾量)", 0.115627123584, kW, kW},
    {  325, "stere", "ｽﾃｰﾙ", 1, kW, kW},
    {  326, nullptr, "石", 0.18039, kW, kW},
    {  327, nullptr, "斗", 0.018039, kW, kW},
    {  328, nullptr, "升", 0.0018039, kW, kW},
    {  329, nullptr, "合", 0.00018039, kW, kW},
    {  330, nullptr, "勺", 1.8039e-5, kW, kW},
    {  331, nullptr, "石(木材用)", 0.278264741074658, kW, kW, "10000/35937"},  // 10 cubic shaku
    {  332, nullptr, "立体尺", 0.0278264741074658, kW, kW, "1000/35937"},  // 1 cubic shaku
    {  333, nullptr, "個分(牛乳ﾊﾟｯｸ)", 0.001, kW, kW},
    {  334, nullptr, "個分(ﾍﾟｯﾄﾎﾞﾄﾙ)", 0.0005, kW, kW},
    {  335, "cup (US)", "ｶｯﾌﾟ(米)", kUsGallon / 16, kW, kW, "0.003785411784/16"},  // 1/16 US gallon
    {  336, "tablespoon (US)", "大さじ(米)", kUsFluidOunce / 2, kW, kW, "0.003785411784/256"},  // 1/2 US fluid ounce
    {  337, "teaspoon (US)", "小さじ(米)", kUsFluidOunce / 6, kW, kW, "0.003785411784/768"},  // 1/6 US fluid ounce
    {  338, "fl oz (US)", "液量ｵﾝｽ(米)", kUsFluidOunce, kW, kW, "0.003785411784/128"},  // 1/128 US gallon
    {  339, "fl oz (UK)", "液量ｵﾝｽ(英)", kUkFluidOunce, kW, kW, "0.00454609/160"},  // 1/160 imperial gallon
    {  340, nullptr, "ｶｯﾌﾟ", 0.0002, kW, kW},
    {  341, nullptr, "大さじ", 1.5e-5, kW, kW},
    {  342, nullptr, "小さじ", 5e-6, kW, kW},
// 3: WEIGHT
    {  400, "kg(kilogram)", "ｷﾛ ｸﾞﾗﾑ", 1, kS, kW},
    {  401, "g", "ｸﾞﾗﾑ", 0.001, kS, kW},
    {  402, "mg", "ﾐﾘ ｸﾞﾗﾑ", 1e-6, kS, kW},
    {  403, "μg(microgram)", "ﾏｲｸﾛ ｸﾞﾗﾑ", 1e-9, kS, kW},
    {  404, "ng", "ﾅﾉ ｸﾞﾗﾑ", 1e-12, kS, kW},
    {  405, "pg", "ﾋﾟｺ ｸﾞﾗﾑ", 1e-15, kS, kW},
    {  406, "t", "ﾄﾝ", 1000, kS, kW},
    {  407, "kt", "ｷﾛﾄﾝ", 1000000, kS, kW},
    {  408, "Mt", "ﾒｶﾞﾄﾝ", 1000000000, kS, kW},
    {  409, "lb(pound)", "ﾎﾟﾝﾄﾞ", 0.45359237, kS, kW},
    {  410, "ounce", "ｵﾝｽ", 0.02834952313, kW, kW, "0.45359237/16"},  // 1/16 lb
    {  411, "apothecaries' pound", "薬量ﾎﾟﾝﾄﾞ", 0.3732417216, kW, kW},
    {  412, "apothecaries' ounce", "薬量ｵﾝｽ", 0.0311034768, kW, kW},
    {  413, "grain", "ｸﾞﾚｲﾝ", 6.479891e-5, kW, kW},
    {  414, "carat", "ｶﾗｯﾄ", 0.0002, kW, kW},
    {  415, "u(atomic mass unit)", "u(原子質量単位)", 1.6605655e-27, kS, kS, "1.66053906660e-27"},  // CODATA 2018
    {  416, "cwt(UK)", "cwt(英)", 50.80234544, kS, kS},
    {  417, "cwt(US)", "cwt(米)", 45.359237, kS, kS},
    {  418, "pennyweight", "ﾍﾟﾆｰ･ｳｪｲﾄ", 0.00155517384, kW, kW},
    {  419, nullptr, "貫", 3.75, kW, kW},
    {  420, nullptr, "両", 0.0375, kW, kW},
    {  421, nullptr, "匁", 0.00375, kW, kW},
    {  422, nullptr, "斤", 0.6, kW, kW},
// 4: TEMPERATURE
    {  500, "K(Kelvin)", "K(ｹﾙﾋﾞﾝ)", kTemperatureFormula, kS, kS},
    {  501, "Celsius", "℃(摂氏)", kTemperatureFormula, kW, kW},
    {  502, "R", "R(絶対華氏)", kTemperatureFormula, kS, kS},
    {  503, "F(Fahrenheit)", "F(華氏)", kTemperatureFormula, kS, kS},
// 5: SPEED
    {  600, "m/h", "ﾒｰﾄﾙ毎時", 1, kS, kW},
    {  601, "m/min", "ﾒｰﾄﾙ毎分", 60, kS, kW},
    {  602, "m/sec", "ﾒｰﾄﾙ毎秒", 3600, kS, kW},
    {  603, "km/h", "ｷﾛﾒｰﾄﾙ毎時", 1000, kS, kW},
    {  604, "km/min", "ｷﾛﾒｰﾄﾙ毎分", 60000, kS, kW},
    {  605, "km/sec", "ｷﾛﾒｰﾄﾙ毎秒", 3600000, kS, kW},
    {  606, "mile/h", "ﾏｲﾙ毎時", 1609.344, kW, kW},
    {  607, "mile/min", "ﾏｲﾙ毎分", 96560.64, kW, kW},
    {  608, "mile/sec", "ﾏｲﾙ毎秒", 5793638.4, kW, kW},
    {  609, "feet/h", "ﾌｨｰﾄ毎時", 0.3048, kW, kW},
    {  610, "feet/min", "ﾌｨｰﾄ毎分", 18.288, kW, kW},
    {  611, "feet/sec", "ﾌｨｰﾄ毎秒", 1097.28, kW, kW},
    {  612, "knot", "ﾉｯﾄ", 1852, kW, kW},
    {  613, nullptr, "倍(新幹線のぞみ:東京-博多表定速度)", 222000, kW, kW},
    {  614, nullptr, "倍(ＴＧＶ北新線)", 300000, kW, kW},
// 6: ACCELERATION
    {  700, "m/sec^2", "ﾒｰﾄﾙ毎秒毎秒", 1, kS, kW},
    {  701, "mm/sec^2", "ﾐﾘﾒｰﾄﾙ毎秒毎秒", 0.001, kS, kW},
    {  702, "km/sec^2", "ｷﾛﾒｰﾄﾙ毎秒毎秒", 1000, kS, kW},
    {  703, "galileo", "ｶﾞﾘﾚｵ", 0.01, kW, kW},
    {  704, "G(Gravity Acceleration)", "G(重力加速度)", 9.80665, kS, kS},
    {  705, "inch/sec^2", "ｲﾝﾁ毎秒毎秒", 0.0254, kS, kW},
    {  706, "feet/sec^2", "ﾌｨｰﾄ毎秒毎秒", 0.3048, kS, kW},
// 7: ANGLE
    {  800, "degree", "度", 1, kW, kW},
    {  801, "radian", "ﾗｼﾞｱﾝ", 57.29577951, kW, kW, "180/pi"},  // 180/pi degrees
    {  802, "Grad", "ｸﾞﾗｰﾄﾞ", 0.9, kW, kW},
    {  803, nullptr, "分", 0.0166666666667, kW, kW, "1/60"},  // 1/60 degree
    {  804, nullptr, "秒", 0.000277777778, kW, kW, "1/3600"},  // 1/3600 degree
// 8: PRESSURE
    {  900, "Pa(Pascal)", "Pa(ﾊﾟｽｶﾙ)", 1, kS, kS},
    {  901, "N/cm^2", "N毎平方ｾﾝﾁﾒｰﾄﾙ", 10000, kS, kS},
    {  902, "N/m^2", "N毎平方ﾒｰﾄﾙ", 1, kS, kS},
    {  903, "mbar", "ﾐﾘﾊﾞｰﾙ", 100, kS, kW},
    {  904, "bar", "ﾊﾞｰﾙ", 100000, kS, kW},
    {  905, "atm", "気圧", 101325, kS, kW},
    {  906, "mmHg", "mmHg", 133.322, kS, kS, "13.5951*9.80665"},  // conventional: 13.5951 g/cm^3 under standard gravity
    {  907, "mHg", "mHg", 133322, kS, kS, "13595.1*9.80665"},  // conventional: 13.5951 g/cm^3 under standard gravity
    {  908, "barye", "barye", 0.1, kW, kW},
    {  909, "gf/m^2", "g重毎平方ﾒｰﾄﾙ", 0.00980665, kS, kS},
    {  910, "psi", "ﾎﾟﾝﾄﾞ毎平方ｲﾝﾁ", 6894.75729316836, kS, kW, "0.45359237*9.80665/0.00064516"},  // lbf per in^2
    {  911, "tf/inch^2", "ﾄﾝ重毎平方ｲﾝﾁ", 15444256.3366971, kS, kW, "2240*0.45359237*9.80665/0.00064516"},  // long ton-force per in^2
    {  912, "kPa", "kPa", 1000, kS, kS},
    {  913, "MPa", "MPa", 1000000, kS, kS},
    {  914, "Torr", "ﾄﾙ", 101325.0 / 760, kW, kW, "101325/760"},  // 1/760 atm
    {  915, "kgf/cm^2", "kg重毎平方ｾﾝﾁﾒｰﾄﾙ", kStandardGravity * 10000, kS, kS, "98066.5"},  // kgf per cm^2
// 9: ENERGY
    { 1000, "J(Joule)", "J(ｼﾞｭｰﾙ)", 1, kS, kS},
    { 1001, "mJ", "mJ", 0.001, kS, kS},
    { 1002, "kJ", "kJ", 1000, kS, kS},
    { 1003, "MJ", "MJ", 1000000, kS, kS},
    { 1004, "GJ", "GJ", 1000000000, kS, kS},
    { 1005, "Nm", "Nm", 1, kS, kS},
    { 1006, "calorie", "ｶﾛﾘｰ", 4.184, kW, kW},
    { 1007, "mcal", "ﾐﾘ･ｶﾛﾘｰ", 0.004184, kS, kW},
    { 1008, "kcal", "ｷﾛ･ｶﾛﾘｰ", 4184, kS, kW},
    { 1009, "Mcal", "ﾒｶﾞ･ｶﾛﾘｰ", 4184000, kS, kW},
    { 1010, "Gcal", "ｷﾞｶﾞ･ｶﾛﾘｰ", 4184000000, kS, kW},
    { 1011, "Wh", "Wh", 3600, kS, kS},
    { 1012, "kgfm", "kg重m", 9.80665, kS, kS},
    { 1013, "gfm", "g重m", 0.00980665, kS, kS},
    { 1014, "CV", "C･V", 1, kS, kS},
    { 1015, "Q", "Q", 1.055056e21, kS, kS, "1055.05585262e18"},  // 10^18 BTU (IT)
    { 1016, "Hartree", "ﾊｰﾄﾘｰ", 4.359814e-18, kW, kW, "4.3597447222071e-18"},  // CODATA 2018
    { 1017, "eV", "電子ﾎﾞﾙﾄ", 1.60217733e-19, kS, kW, "1.602176634e-19"},  // CODATA 2018, exact since the 2019 SI
    { 1018, "BTU", "BTU", 1055.056, kS, kS, "1055.05585262"},  // BTU (IT), ISO 31-4
    { 1019, "erg", "ｴﾙｸﾞ", 1e-7, kW, kW},
    { 1020, "kWh", "kWh", 3600000, kS, kS},
// 10: FORCE
    { 1100, "N(Newton)", "N(ﾆｭｰﾄﾝ)", 1, kS, kS},
    { 1101, "kgf", "kg重", 9.80665, kS, kS},
    { 1102, "gf", "g重", 0.00980665, kS, kS},
    { 1103, "lbf", "ﾎﾟﾝﾄﾞ重", 4.448221615, kS, kW, "0.45359237*9.80665"},  // 1 lb under standard gravity
    { 1104, "kip", "ｷｯﾌﾟ", 4448.221615, kW, kW, "453.59237*9.80665"},  // 1000 lbf
    { 1105, "ozf", "ｵﾝｽ重", 0.27801385, kS, kW, "0.45359237*9.80665/16"},  // 1/16 lbf
    { 1106, "dyn", "ﾀﾞｲﾝ", 1e-5, kS, kW},
// 11: POWER
    { 1200, "W(Watt)", "ﾜｯﾄ", 1, kS, kW},
    { 1201, "kW", "ｷﾛ･ﾜｯﾄ", 1000, kS, kW},
    { 1202, "MW", "ﾒｶﾞ･ﾜｯﾄ", 1000000, kS, kW},
    { 1203, "GW", "ｷﾞｶﾞ･ﾜｯﾄ", 1000000000, kS, kW},
    { 1204, "TW", "ﾃﾗ･ﾜｯﾄ", 1000000000000, kS, kW},
    { 1205, "hp(horsepower)", "英馬力", 745.7, kS, kW, "550*0.3048*0.45359237*9.80665"},  // 550 ft lbf/s; the 7-digit factor keeps 745.7
    { 1206, "electric hp", "電気馬力", 746, kW, kW},
    { 1207, "boiler hp", "ﾎﾞｲﾗｰ馬力", 9809.5, kW, kW},
    { 1208, "water hp", "水力馬力", 746.043, kW, kW},
    { 1209, "kgfm/sec", "kg重m毎秒", 9.80665, kS, kS},
    { 1210, "J/sec", "J毎秒", 1, kS, kS},
    { 1211, "J/h", "J毎時", 0.00027777777777778, kS, kS, "1/3600"},  // 1 J per hour
    { 1212, "calorie/sec", "ｶﾛﾘｰ毎秒", 4.186, kW, kW, "4.184"},  // thermochemical calorie; the 7-digit factor keeps 4.186
    { 1213, "calorie/h", "ｶﾛﾘｰ毎時", 0.001162777777778, kW, kW, "4.184/3600"},  // thermochemical calorie; the 7-digit factor keeps 4.186
    { 1214, "BTU/sec", "BTU毎秒", 1055.056, kS, kS, "1055.05585262"},  // BTU (IT)
    { 1215, "BTU/h", "BTU毎時", 0.293071111111111, kS, kS, "1055.05585262/3600"},  // BTU (IT)
    { 1216, "foot-pound/sec", "ﾌｨｰﾄﾎﾟﾝﾄﾞ毎秒", 1.3558179483314, kW, kW, "0.3048*0.45359237*9.80665"},  // 1 ft lbf per s
    { 1217, "USRT", "米冷凍ﾄﾝ", 3516.28, kS, kW, "12000*1055.05585262/3600"},  // 12000 BTU (IT) per hour; the 7-digit factor keeps 3516.28
    { 1218, nullptr, "日本法定冷凍ﾄﾝ", 3860.47, kW, kW},  // its own definition, as listed
    { 1219, "PS (metric hp)", "仏馬力", 735.49875, kS, kW},  // the metric horsepower, 75 kgf m/s (DIN 66036): 735.49875 W exactly
// 12: ELECTRIC CURRENT
    { 1300, "A(Ampere)", "A(ｱﾝﾍﾟｱ)", 1, kS, kS},
    { 1301, "μA", "μA", 1e-6, kS, kS},
    { 1302, "mA", "mA", 0.001, kS, kS},
    { 1303, "kA", "kA", 1000, kS, kS},
    { 1304, "C/sec", "C毎秒", 1, kS, kS},
// 13: VOLTAGE
    { 1400, "V(Volt)", "V(ﾎﾞﾙﾄ)", 1, kS, kS},
    { 1401, "μV", "μV", 1e-6, kS, kS},
    { 1402, "mV", "mV", 0.001, kS, kS},
    { 1403, "kV", "kV", 1000, kS, kS},
// 14: REACTANCE(RESISTANCE)
    { 1500, "ohm", "Ω", 1, kW, kS},
    { 1501, "μΩ", "μΩ", 1e-6, kS, kS},
    { 1502, "mΩ", "mΩ", 0.001, kS, kS},
    { 1503, "kΩ", "kΩ", 1000, kS, kS},
// 15: INDUCTANCE
    { 1600, "H(Henry)", "H(ﾍﾝﾘｰ)", 1, kS, kS},
    { 1601, "μH", "μH", 1e-6, kS, kS},
    { 1602, "mH", "mH", 0.001, kS, kS},
    { 1603, "kH", "kH", 1000, kS, kS},
    { 1604, "Vsec/A", "V秒/A", 1, kS, kS},
// 16: ELECTRIC CHARGE
    { 1700, "C(Coulomb)", "C(ｸｰﾛﾝ)", 1, kS, kS},
    { 1701, "μC", "μC", 1e-6, kS, kS},
    { 1702, "mC", "mC", 0.001, kS, kS},
    { 1703, "kC", "kC", 1000, kS, kS},
    { 1704, "Asec", "A･sec", 1, kS, kS},
    { 1705, "e(a unit of electric charge)", "e(単位電荷)", 1.60218e-19, kS, kS, "1.602176634e-19"},  // CODATA 2018, exact since the 2019 SI
// 17: ELECTRIC FIELD
    { 1800, "V/m", "V/m", 1, kS, kS},
    { 1801, "N/C", "N/C", 1, kS, kS},
// 18: MAGNETIC FLUX
    { 1900, "Wb(Weber)", "Wb(ｳｪｰﾊﾞｰ)", 1, kS, kS},
    { 1901, "mWb", "mWb", 0.001, kS, kS},
    { 1902, "kWb", "kWb", 1000, kS, kS},
    { 1903, "Nm/A", "N･m/A", 1, kS, kS},
    { 1904, "Maxwell", "ﾏｸｽｳｪﾙ", 1e-8, kW, kW},
    { 1905, "Vsec", "V･sec", 1, kS, kS},
// 19: MAGNETIC FLUX DENSITY
    { 2000, "T(Tesla)", "T(ﾃｽﾗ)", 1, kS, kS},
    { 2001, "mT", "mT", 0.001, kS, kS},
    { 2002, "kT", "kT", 1000, kS, kS},
    { 2003, "N/Am", "N/Am", 1, kS, kS},
    { 2004, "Wb/m^2", "Wb毎平方ﾒｰﾄﾙ", 1, kS, kS},
    { 2005, "gamma", "γ", 1e-9, kW, kS},
    { 2006, "G(Gauss)", "G(ｶﾞｳｽ)", 0.0001, kS, kS},
// 20: MAGNETIC FIELD
    { 2100, "AT/m", "AT/m", 1, kS, kS},
    { 2101, "N/Wb", "N/Wb", 1, kS, kS},
// 21: PERCENTAGE
    { 2200, "%", "%", 1, kS, kS},
    { 2201, "ppm", "ppm", 0.0001, kS, kS},
    { 2202, "ppb", "ppb", 1e-7, kS, kS},
// 22: MOLE CONCENTRATION
    { 2300, "mol/l", "mol/l", 1, kS, kS},
    { 2301, "mol/ml", "mol/ml", 1000, kS, kS},
    { 2302, "mol/μl", "mol/μl", 1000000, kS, kS},
    { 2303, "mol/nl", "mol/nl", 1000000000, kS, kS},
    { 2304, "mol/pl", "mol/pl", 1000000000000, kS, kS},
    { 2305, "mol/m^3", "mol/立方m", 0.001, kS, kS},
    { 2306, "mol/cm^3", "mol/立方cm", 1000, kS, kS},
    { 2307, "mol/mm^3", "mol/立方mm", 1000000, kS, kS},
    { 2308, "mol/μm^3", "mol/立方μm", 1e15, kS, kS},
    { 2309, "mol/nm^3", "mol/立方nm", 1e24, kS, kS},
    { 2310, "mol/feet^3", "mol/立方feet", 0.0353146667214886, kS, kS, "0.001/0.028316846592"},  // 1 ft^3 = 0.028316846592 m^3
    { 2311, "mol/inch^3", "mol/立方inch", 61.0237440947323, kS, kS, "0.001/0.000016387064"},  // 1 in^3 = 0.000016387064 m^3
// 23: MOLALITY
    { 2400, "mol/g", "mol/g", 1, kS, kS},
    { 2401, "mol/kg", "mol/kg", 0.001, kS, kS},
    { 2402, "mol/mg", "mol/mg", 1000, kS, kS},
    { 2403, "mol/μg", "mol/μg", 1000000, kS, kS},
    { 2404, "mol/ng", "mol/ng", 1000000000, kS, kS},
    { 2405, "mol/pg", "mol/pg", 1000000000000, kS, kS},
    { 2406, "mol/pound", "mol/ﾎﾟﾝﾄﾞ", 0.002204623, kS, kS, "1/453.59237"},  // 1 lb = 453.59237 g
    { 2407, "mol/millipound", "mol/ﾐﾘﾎﾟﾝﾄﾞ", 2.204623, kS, kS, "1000/453.59237"},  // 1 lb = 453.59237 g
    { 2408, "mol/ounce", "mol/ｵﾝｽ", 0.03527396, kS, kS, "16/453.59237"},  // 1 oz = 1/16 lb
    { 2409, "mol/milliounce", "mol/ﾐﾘｵﾝｽ", 35.27396, kS, kS, "16000/453.59237"},  // 1 oz = 1/16 lb
// 24: LUMINANCE
    { 2500, "candela/m^2", "ｶﾝﾃﾞﾗ毎平方ﾒｰﾄﾙ", 1, kS, kW},
    { 2501, "foot lambert", "ﾌｯﾄ･ﾗﾝﾊﾞｰﾄ", 3.426259, kW, kW, "1/pi/0.09290304"},  // 1/pi cd per ft^2
    { 2502, "lambert", "ﾗﾝﾊﾞｰﾄ", 3183.0988, kW, kW, "10000/pi"},  // 1/pi cd per cm^2
    { 2503, "sb", "ｽﾁﾙﾌﾞ", 10000, kS, kW},
    { 2504, "asb", "asb", 0.3183098862, kS, kS, "1/pi"},  // 1/pi cd per m^2
// 25: SOLAR IRRADIATION
    { 2600, "J/m^2", "J毎平方ﾒｰﾄﾙ", 1, kS, kS},
    { 2601, "Ws/m^2", "Ws毎平方ﾒｰﾄﾙ", 1, kS, kS},
    { 2602, "erg/m^2", "erg毎平方ﾒｰﾄﾙ", 1e-7, kS, kS},
    { 2603, "calorie/m^2", "ｶﾛﾘｰ毎平方ﾒｰﾄﾙ", 4.184, kW, kW},
    { 2604, "Ly", "ﾗﾝｸﾞﾚｰ", 41840, kS, kW},
// 26: ILLUMINANCE
    { 2700, "lx(lux)", "ﾙｸｽ", 1, kS, kW},
    { 2701, "lm/m^2", "ﾙｰﾒﾝ毎平米", 1, kS, kW},
    { 2702, "footcandle", "footcandle", 10.76391, kW, kW, "1/0.09290304"},  // 1 lm per ft^2
    { 2703, "phot", "phot", 10000, kW, kW},
// 27: RADIOACTIVITY
    { 2800, "Bq(Becquerel)", "ﾍﾞｸﾚﾙ", 1, kS, kW},
    { 2801, "Ci(Curie)", "ｷｭﾘｰ", 37000000000, kS, kW},
    { 2802, "Rutherford", "ﾗｻﾞﾌｫｰﾄﾞ", 1000000, kW, kW},
// 28: RADIATION DOSE
    { 2900, "Sievert", "ｼｰﾍﾞﾙﾄ", 1, kW, kW},
    { 2901, "rem", "ﾚﾑ", 0.01, kW, kW},
    { 2902, "J/kg", "J/kg", 1, kS, kS},
    { 2903, nullptr, "年間被曝許容量", 0.001, kW, kW},
    { 2904, "mSv", "mSv", 0.001, kS, kS},
    { 2905, "μSv", "μSv", 1e-6, kS, kS},
// 29: VISCOSITY
    { 3000, "Pas", "Pas", 1, kS, kS},
    { 3001, "Ns/m^2", "Ns毎平方ﾒｰﾄﾙ", 1, kS, kS},
    { 3002, "kgfsec/m^2", "kg重秒毎平方ﾒｰﾄﾙ", 9.80665, kS, kS},
    { 3003, "P(Poise)", "ﾎﾟｱｽﾞ", 0.1, kS, kW},
    { 3004, "lbfsec/inch^2", "ﾚｲﾝ", 6894.757293, kS, kW, "0.45359237*9.80665/0.00064516"},  // 1 lbf s per in^2
// 30: TIME
    { 3100, "s(second)", "秒", 1, kS, kW},
    { 3101, "ms", "ﾐﾘ秒", 0.001, kS, kW},
    { 3102, "μs", "ﾏｲｸﾛ秒", 1e-6, kS, kW},
    { 3103, "ns", "ﾅﾉ秒", 1e-9, kS, kW},
    { 3104, "min", "分", 60, kS, kW},
    { 3105, "h(hour)", "時間", 3600, kS, kW},
    { 3106, "day", "日", kDay, kW, kW},
    { 3107, "week", "週", 7 * kDay, kW, kW},
    { 3108, "month", "か月", kGregorianYear / 12, kW, kW},
    { 3109, "year", "年", kGregorianYear, kW, kW},
    { 3110, "Julian year", "ﾕﾘｳｽ年", 365.25 * kDay, kW, kW},
    { 3111, "decade", "十年", 10 * kGregorianYear, kW, kW},
    { 3112, "century", "世紀", 100 * kGregorianYear, kW, kW},
// 31: FREQUENCY
    { 3200, "Hz(Hertz)", "Hz(ﾍﾙﾂ)", 1, kS, kS},
    { 3201, "kHz", "kHz", 1000, kS, kS},
    { 3202, "MHz", "MHz", 1000000, kS, kS},
    { 3203, "GHz", "GHz", 1000000000, kS, kS},
    { 3204, "THz", "THz", 1000000000000, kS, kS},
    { 3205, "rpm", "回転毎分", 1.0 / 60, kS, kW, "1/60"},  // 1 turn per minute
    { 3206, "rps", "回転毎秒", 1, kS, kW},
// 32: DATA
    { 3300, "bit", "ﾋﾞｯﾄ", 1, kW, kW},
    { 3301, "byte", "ﾊﾞｲﾄ", 8, kW, kW},
    { 3302, "kB", "kB", 8e3, kS, kS},
    { 3303, "MB", "MB", 8e6, kS, kS},
    { 3304, "GB", "GB", 8e9, kS, kS},
    { 3305, "TB", "TB", 8e12, kS, kS},
    { 3306, "PB", "PB", 8e15, kS, kS},
    { 3307, "KiB", "KiB", 8.0 * 1024, kS, kS},
    { 3308, "MiB", "MiB", 8.0 * 1024 * 1024, kS, kS},
    { 3309, "GiB", "GiB", 8.0 * 1024 * 1024 * 1024, kS, kS},
    { 3310, "TiB", "TiB", 8.0 * 1024 * 1024 * 1024 * 1024, kS, kS},
    { 3311, "PiB", "PiB", 8.0 * 1024 * 1024 * 1024 * 1024 * 1024, kS, kS},
    { 3312, "kbit", "ｷﾛﾋﾞｯﾄ", 1e3, kS, kW},
    { 3313, "Mbit", "ﾒｶﾞﾋﾞｯﾄ", 1e6, kS, kW},
    { 3314, "Gbit", "ｷﾞｶﾞﾋﾞｯﾄ", 1e9, kS, kW},
// 33: DATA RATE
    { 3400, "bit/s", "ﾋﾞｯﾄ毎秒", 1, kS, kW},
    { 3401, "kbit/s", "ｷﾛﾋﾞｯﾄ毎秒", 1e3, kS, kW},
    { 3402, "Mbit/s", "ﾒｶﾞﾋﾞｯﾄ毎秒", 1e6, kS, kW},
    { 3403, "Gbit/s", "ｷﾞｶﾞﾋﾞｯﾄ毎秒", 1e9, kS, kW},
    { 3404, "B/s", "ﾊﾞｲﾄ毎秒", 8, kS, kW},
    { 3405, "kB/s", "kB毎秒", 8e3, kS, kS},
    { 3406, "MB/s", "MB毎秒", 8e6, kS, kS},
    { 3407, "GB/s", "GB毎秒", 8e9, kS, kS},
    { 3408, "KiB/s", "KiB毎秒", 8.0 * 1024, kS, kS},
    { 3409, "MiB/s", "MiB毎秒", 8.0 * 1024 * 1024, kS, kS},
    { 3410, "GiB/s", "GiB毎秒", 8.0 * 1024 * 1024 * 1024, kS, kS},
// 34: DENSITY
    { 3500, "kg/m^3", "kg毎立方ﾒｰﾄﾙ", 1, kS, kS},
    { 3501, "g/cm^3", "g毎立方ｾﾝﾁﾒｰﾄﾙ", 1000, kS, kS},
    { 3502, "g/mL", "g毎ﾐﾘﾘｯﾄﾙ", 1000, kS, kS},
    { 3503, "kg/L", "kg毎ﾘｯﾄﾙ", 1000, kS, kS},
    { 3504, "g/L", "g毎ﾘｯﾄﾙ", 1, kS, kS},
    { 3505, "lb/ft^3", "ﾎﾟﾝﾄﾞ毎立方ﾌｨｰﾄ", kPound / kCubicFoot, kS, kW, "0.45359237/0.028316846592"},
    { 3506, "lb/in^3", "ﾎﾟﾝﾄﾞ毎立方ｲﾝﾁ", kPound / kCubicInch, kS, kW, "0.45359237/0.000016387064"},
    { 3507, "lb/gal (US)", "ﾎﾟﾝﾄﾞ毎ｶﾞﾛﾝ(米)", kPound / kUsGallon, kS, kW, "0.45359237/0.003785411784"},
    { 3508, "lb/gal (UK)", "ﾎﾟﾝﾄﾞ毎ｶﾞﾛﾝ(英)", kPound / kUkGallon, kS, kW, "0.45359237/0.00454609"},
    { 3509, "oz/in^3", "ｵﾝｽ毎立方ｲﾝﾁ", kOunce / kCubicInch, kS, kW, "0.028349523125/0.000016387064"},
// 35: FUEL ECONOMY
    { 3600, "km/L", "ｷﾛﾒｰﾄﾙ毎ﾘｯﾄﾙ", 1, kS, kW},
    { 3601, "L/100 km", "ﾘｯﾄﾙ毎100ｷﾛﾒｰﾄﾙ", kReciprocalFormula, kS, kW},
    { 3602, "mpg (US)", "ﾏｲﾙ毎ｶﾞﾛﾝ(米)", kMile / 1000 / (kUsGallon * 1000), kS, kW, "1.609344/3.785411784"},
    { 3603, "mpg (UK)", "ﾏｲﾙ毎ｶﾞﾛﾝ(英)", kMile / 1000 / (kUkGallon * 1000), kS, kW, "1.609344/4.54609"},
    { 3604, "mi/L", "ﾏｲﾙ毎ﾘｯﾄﾙ", kMile / 1000, kS, kW, "1.609344"},
// 36: VOLUME FLOW
    { 3700, "m^3/s", "立方ﾒｰﾄﾙ毎秒", 1, kS, kW},
    { 3701, "m^3/min", "立方ﾒｰﾄﾙ毎分", 1.0 / 60, kS, kW, "1/60"},
    { 3702, "m^3/h", "立方ﾒｰﾄﾙ毎時", 1.0 / 3600, kS, kW, "1/3600"},
    { 3703, "L/s", "ﾘｯﾄﾙ毎秒", 0.001, kS, kW},
    { 3704, "L/min", "ﾘｯﾄﾙ毎分", 0.001 / 60, kS, kW, "0.001/60"},
    { 3705, "L/h", "ﾘｯﾄﾙ毎時", 0.001 / 3600, kS, kW, "0.001/3600"},
    { 3706, "gal (US)/min", "ｶﾞﾛﾝ(米)毎分", kUsGallon / 60, kS, kW, "0.003785411784/60"},
    { 3707, "gal (UK)/min", "ｶﾞﾛﾝ(英)毎分", kUkGallon / 60, kS, kW, "0.00454609/60"},
    { 3708, "ft^3/min", "立方ﾌｨｰﾄ毎分", kCubicFoot / 60, kS, kW, "0.028316846592/60"},
    { 3709, "ft^3/s", "立方ﾌｨｰﾄ毎秒", kCubicFoot, kS, kW, "0.028316846592"},
// 37: TORQUE
    { 3800, "N·m(newton meter)", "N･m", 1, kS, kS},
    { 3801, "kN·m", "kN･m", 1000, kS, kS},
    { 3802, "N·cm", "N･cm", 0.01, kS, kS},
    { 3803, "kgf·m", "kg重･m", kStandardGravity, kS, kS},
    { 3804, "kgf·cm", "kg重･cm", kStandardGravity / 100, kS, kS, "0.0980665"},
    { 3805, "lbf·ft", "ﾎﾟﾝﾄﾞ重･ﾌｨｰﾄ", kPoundForce * kFoot, kS, kW, "0.45359237*9.80665*0.3048"},
    { 3806, "lbf·in", "ﾎﾟﾝﾄﾞ重･ｲﾝﾁ", kPoundForce * kInch, kS, kW, "0.45359237*9.80665*0.0254"},
    { 3807, "ozf·in", "ｵﾝｽ重･ｲﾝﾁ", kPoundForce / 16 * kInch, kS, kW, "0.45359237*9.80665/16*0.0254"},
    { 3808, "dyn·cm", "ﾀﾞｲﾝ･cm", 1e-7, kS, kS},
// 38: CAPACITANCE
    { 3900, "F(Farad)", "F(ﾌｧﾗﾄﾞ)", 1, kS, kS},
    { 3901, "mF", "mF", 0.001, kS, kS},
    { 3902, "μF", "μF", 1e-6, kS, kS},
    { 3903, "nF", "nF", 1e-9, kS, kS},
    { 3904, "pF", "pF", 1e-12, kS, kS},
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
