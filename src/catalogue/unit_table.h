// The unit catalogue as data: the 30 dimensions in list order and one row per
// unit (code, English name, Japanese name, factor), ordered by code. A unit
// with no English name exists only in the Japanese list. Factors give the size
// of one unit in its dimension's base unit; temperature uses formulas.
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

struct UnitRow {
  std::int16_t code;    // (dimension index + 1) * 100 + unit index
  const char* english;  // nullptr: only in the Japanese list
  const char* japanese;
  double factor;
};

inline constexpr double kTemperatureFormula = std::numeric_limits<double>::quiet_NaN();

// clang-format off
inline constexpr std::array<DimensionRow, 30> kDimensions{{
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
    {"POWER", "力"},
    {"ELECTRIC POWER", "電力"},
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
    {"WEIGHT's MOLE CONCENTRATION", "質量ﾓﾙ濃度"},
    {"BRIGHTNESS", "輝度"},
    {"LUMINOUSNESS AMOUNT", "日射量"},
    {"LUMINANCE", "照度"},
    {"RADIOACTIVITY", "放射能"},
    {"RADIATION DOSE", "放射線量"},
    {"VISCOUS COEFFICIENT", "粘度"},
}};

// Sources: SI and its decimal multiples; the international yard and pound
// (1959: yard 0.9144 m, pound 0.45359237 kg) and the units defined from them;
// the US customary and pre-1964 imperial liquid and dry measures; the
// traditional Japanese shakkanho (1 ken = 20/11 m, 1 tsubo = 400/121 m^2, the
// koku group as listed); comparison units of the Japanese lists.
inline constexpr std::array kUnits = std::to_array<UnitRow>({
// 0: LENGTH
    {  100, "m(meter)", "ﾒｰﾄﾙ", 1},
    {  101, "kilo meters", "ｷﾛﾒｰﾄﾙ", 1000},
    {  102, "centi meters", "ｾﾝﾁﾒｰﾄﾙ", 0.01},
    {  103, "milli meters", "ﾐﾘﾒｰﾄﾙ", 0.001},
    {  104, "micro meters", "ﾏｲｸﾛﾒｰﾄﾙ", 1e-6},
    {  105, "nano meters", "ﾅﾉﾒｰﾄﾙ", 1e-9},
    {  106, "pico meters", "ﾋﾟｺﾒｰﾄﾙ", 1e-12},
    {  107, "miles", "ﾏｲﾙ", 1609.344},
    {  108, "inch", "ｲﾝﾁ", 0.0254},
    {  109, "feet", "ﾌｨｰﾄ", 0.3048},
    {  110, "yard", "ﾔｰﾄﾞ", 0.9144},
    {  111, "sea miles", "海里", 1852},
    {  112, "sea miles (UK)", "海里(英)", 1853.184},
    {  113, "mil", "ﾐﾙ", 2.54e-5},
    {  114, "furlong", "ﾌｧｰﾛﾝｸﾞ", 201.168},
    {  115, "AU(Astronomy Unit)", "AU(天文単位)", 149600000000},
    {  116, "AU(radio)", "AU(radio)", 149597890000},
    {  117, "light-year", "光年", 9460550000000000},
    {  118, "ch", "ﾁｪｲﾝ", 20.1168},
    {  119, "ch(engineer unit)", "ﾁｪｲﾝ(工学単位)", 30.48},
    {  120, "cable", "ｹｰﾌﾞﾙ", 219.456},
    {  121, "league", "ﾘｰｸﾞ", 5556},
    {  122, "skein", "skein", 109.728},
    {  123, "perch", "perch", 5.0292},
    {  124, "rod", "rod", 5.0292},
    {  125, "hand", "hand", 0.1016},
    {  126, "caliber", "caliber", 0.000254},
    {  127, nullptr, "間", 1.8181818181818},
    {  128, nullptr, "ｶﾈ尺", 0.303030303030303},
    {  129, nullptr, "寸", 0.03030303030303},
    {  130, nullptr, "里", 3927.27272727273},
    {  131, nullptr, "町", 109.090909090909},
    {  132, nullptr, "尋", 1.8288},
    {  133, nullptr, "個分(富士山)", 3776},
    {  134, nullptr, "個分(東京タワー)", 333},
// 1: AREA
    {  200, "square meter", "平方ﾒｰﾄﾙ", 1},
    {  201, "square mm", "平方ﾐﾘﾒｰﾄﾙ", 1e-6},
    {  202, "square cm", "平方ｾﾝﾁﾒｰﾄﾙ", 0.0001},
    {  203, "square km", "平方ｷﾛﾒｰﾄﾙ", 1000000},
    {  204, "are", "ｱｰﾙ", 100},
    {  205, "hectare", "ﾍｸﾀｰﾙ", 10000},
    {  206, "acre", "ｴｰｶｰ", 4046.8564224},
    {  207, "square yard", "平方ﾔｰﾄﾞ", 0.83612736},
    {  208, "square feet", "平方ﾌｨｰﾄ", 0.09290304},
    {  209, "square inch", "平方ｲﾝﾁ", 0.00064516},
    {  210, "square miles", "平方ﾏｲﾙ", 2589988.110336},
    {  211, "circular miles", "平方ﾐﾙ", 5.0670748e-10},
    {  212, nullptr, "坪", 3.30578512},
    {  213, nullptr, "歩", 3.30578512},
    {  214, nullptr, "畝", 99.1735537190083},
    {  215, nullptr, "反", 991.735537190083},
    {  216, nullptr, "町", 9917.35537190083},
    {  217, nullptr, "畳(京間)", 1.82},
    {  218, nullptr, "畳(江戸間)", 1.55},
    {  219, nullptr, "畳(団地間)", 1.45},
    {  220, nullptr, "枚(A4用紙)", 0.06237},
    {  221, nullptr, "個分(東京ﾄﾞｰﾑ)", 32616},
// 2: VOLUME
    {  300, "cubic meters", "立方ﾒｰﾄﾙ", 1},
    {  301, "cubic mm", "立方ﾐﾘﾒｰﾄﾙ", 1e-9},
    {  302, "cubic cm", "立方ｾﾝﾁﾒｰﾄﾙ", 1e-6},
    {  303, "cubic km", "立方ｷﾛﾒｰﾄﾙ", 1000000000},
    {  304, "l(liter)", "ﾘｯﾄﾙ", 0.001},
    {  305, "ml", "ﾐﾘﾘｯﾄﾙ", 1e-6},
    {  306, "kl", "ｷﾛﾘｯﾄﾙ", 1},
    {  307, "cubic yard", "立方ﾔｰﾄﾞ", 0.764554857984},
    {  308, "cubic feet", "立方ﾌｨｰﾄ", 0.028316846592},
    {  309, "cubic inch", "立方ｲﾝﾁ", 1.6387064e-5},
    {  310, "pint[UK]", "ﾊﾟｲﾝﾄ(英)", 0.000568260875},
    {  311, "pint[liquid]", "ﾊﾟｲﾝﾄ(米液量)", 0.000473176473},
    {  312, "pint[dry]", "ﾊﾟｲﾝﾄ(米乾量)", 0.0005506104715},
    {  313, "quart[UK]", "ｸｫｰﾄ(英)", 0.00113652175},
    {  314, "quart[liquid]", "ｸｫｰﾄ(米液量)", 0.000946352946},
    {  315, "quart[dry]", "ｸｫｰﾄ(米乾量)", 0.001101220943},
    {  316, "gallon[UK]", "ｶﾞﾛﾝ(英)", 0.004546087},
    {  317, "gallon[liquid]", "ｶﾞﾛﾝ(米液量)", 0.003785411784},
    {  318, "gallon[dry]", "ｶﾞﾛﾝ(米乾量)", 0.004404883771},
    {  319, "peck[UK]", "ﾍﾟｯｸ(英)", 0.009092174},
    {  320, "peck[dry]", "ﾍﾟｯｸ(米乾量)", 0.008809767542},
    {  321, "bushel[UK]", "ﾌﾞｯｼｪﾙ(英)", 0.036368696},
    {  322, "bushel[dry]", "ﾌﾞｯｼｪﾙ(米乾量)", 0.03523907017},
    {  323, "barrel[oil]", "ﾊﾞﾚﾙ", 0.1589873},
    {  324, "barrel[dry]", "ﾊﾞﾚﾙ(米乾量)", 0.115627123584},
    {  325, "stere", "ｽﾃｰﾙ", 1},
    {  326, nullptr, "石", 0.18039},
    {  327, nullptr, "斗", 0.018039},
    {  328, nullptr, "升", 0.0018039},
    {  329, nullptr, "合", 0.00018039},
    {  330, nullptr, "勺", 1.8039e-5},
    {  331, nullptr, "石(木材用)", 0.278264741074658},
    {  332, nullptr, "立体尺", 0.0278264741074658},
    {  333, nullptr, "個分(牛乳ﾊﾟｯｸ)", 0.001},
    {  334, nullptr, "個分(ﾍﾟｯﾄﾎﾞﾄﾙ)", 0.0005},
// 3: WEIGHT
    {  400, "kg(kiro gram)", "ｷﾛ ｸﾞﾗﾑ", 1},
    {  401, "g", "ｸﾞﾗﾑ", 0.001},
    {  402, "mg", "ﾐﾘ ｸﾞﾗﾑ", 1e-6},
    {  403, "micro g", "ﾏｲｸﾛ ｸﾞﾗﾑ", 1e-9},
    {  404, "ng", "ﾅﾉ ｸﾞﾗﾑ", 1e-12},
    {  405, "pg", "ﾋﾟｺ ｸﾞﾗﾑ", 1e-15},
    {  406, "t", "ﾄﾝ", 1000},
    {  407, "kt", "ｷﾛﾄﾝ", 1000000},
    {  408, "Mt", "ﾒｶﾞﾄﾝ", 1000000000},
    {  409, "lb(pond)", "ﾎﾟﾝﾄﾞ", 0.45359237},
    {  410, "ounce", "ｵﾝｽ", 0.02834952313},
    {  411, "medical pond", "薬量ﾎﾟﾝﾄﾞ", 0.3732417216},
    {  412, "medical ounce", "薬量ｵﾝｽ", 0.0311034768},
    {  413, "grain", "ｸﾞﾚｲﾝ", 6.479891e-5},
    {  414, "carat", "ｶﾗｯﾄ", 0.0002},
    {  415, "u(atom quantity unit)", "u(原子質量単位)", 1.6605655e-27},
    {  416, "cwt(UK)", "cwt(英)", 50.80234544},
    {  417, "cwt(US)", "cwt(米)", 45.359237},
    {  418, "penny weight", "ﾍﾟﾆｰ･ｳｪｲﾄ", 0.00155517384},
    {  419, nullptr, "貫", 3.75},
    {  420, nullptr, "両", 0.0375},
    {  421, nullptr, "匁", 0.00375},
    {  422, nullptr, "斤", 0.6},
// 4: TEMPERATURE
    {  500, "K(Kelvin)", "K(ｹﾙﾋﾞﾝ)", kTemperatureFormula},
    {  501, "Celcius", "℃(摂氏)", kTemperatureFormula},
    {  502, "R", "R(絶対華氏)", kTemperatureFormula},
    {  503, "F(Fahrenheit)", "F(華氏)", kTemperatureFormula},
// 5: SPEED
    {  600, "m/h", "ﾒｰﾄﾙ毎時", 1},
    {  601, "m/min", "ﾒｰﾄﾙ毎分", 60},
    {  602, "m/sec", "ﾒｰﾄﾙ毎秒", 3600},
    {  603, "km/h", "ｷﾛﾒｰﾄﾙ毎時", 1000},
    {  604, "km/min", "ｷﾛﾒｰﾄﾙ毎分", 60000},
    {  605, "kim/sec", "ｷﾛﾒｰﾄﾙ毎秒", 3600000},
    {  606, "mile/h", "ﾏｲﾙ毎時", 1609.344},
    {  607, "mile/min", "ﾏｲﾙ毎分", 96560.64},
    {  608, "mile/sec", "ﾏｲﾙ毎秒", 5793638.4},
    {  609, "feet/h", "ﾌｨｰﾄ毎時", 0.3048},
    {  610, "feet/min", "ﾌｨｰﾄ毎分", 18.288},
    {  611, "feet/sec", "ﾌｨｰﾄ毎秒", 1097.28},
    {  612, "knot", "ﾉｯﾄ", 1852},
    {  613, nullptr, "倍(新幹線のぞみ:東京-博多表定速度)", 222000},
    {  614, nullptr, "倍(ＴＧＶ北新線)", 300000},
// 6: ACCELERATION
    {  700, "m/sec^2", "ﾒｰﾄﾙ毎秒毎秒", 1},
    {  701, "mm/sec^2", "ﾐﾘﾒｰﾄﾙ毎秒毎秒", 0.001},
    {  702, "km/sec^2", "ｷﾛﾒｰﾄﾙ毎秒毎秒", 1000},
    {  703, "galileo", "ｶﾞﾘﾚｵ", 0.01},
    {  704, "G(Gravity Acceleration)", "G(重力加速度)", 9.80665},
    {  705, "inch/sec^2", "ｲﾝﾁ毎秒毎秒", 0.0254},
    {  706, "feet/sec^2", "ﾌｨｰﾄ毎秒毎秒", 0.3048},
// 7: ANGLE
    {  800, "degree", "度", 1},
    {  801, "radian", "ﾗｼﾞｱﾝ", 57.29577951},
    {  802, "Grad", "ｸﾞﾗｰﾄﾞ", 0.9},
    {  803, nullptr, "分", 0.0166666666667},
    {  804, nullptr, "秒", 0.000277777778},
// 8: PRESSURE
    {  900, "Pa(Pascal)", "Pa(ﾊﾟｽｶﾙ)", 1},
    {  901, "N/cm^2", "N毎平方ｾﾝﾁﾒｰﾄﾙ", 10000},
    {  902, "N/m^2", "N毎平方ﾒｰﾄﾙ", 1},
    {  903, "mbar", "ﾐﾘﾊﾞｰﾙ", 100},
    {  904, "bar", "ﾊﾞｰﾙ", 100000},
    {  905, "atm", "気圧", 101325},
    {  906, "mmHg", "mmHg", 133.322},
    {  907, "mHg", "mHg", 133322},
    {  908, "barye", "barye", 0.1},
    {  909, "gf/m^2", "g重毎平方ﾒｰﾄﾙ", 0.00980665},
    {  910, "psi", "ﾎﾟﾝﾄﾞ毎平方ｲﾝﾁ", 6894.75729316836},
    {  911, "tf/inch^2", "ﾄﾝ重平方ｲﾝﾁ", 15444256.3366971},
// 9: ENERGY
    { 1000, "J(Joule)", "J(ｼﾞｭｰﾙ)", 1},
    { 1001, "mJ", "mJ", 0.001},
    { 1002, "kJ", "kJ", 1000},
    { 1003, "MJ", "MJ", 1000000},
    { 1004, "GJ", "GJ", 1000000000},
    { 1005, "Nm", "Nm", 1},
    { 1006, "Calorie", "ｶﾛﾘｰ", 4.184},
    { 1007, "mCal.", "ﾐﾘ･ｶﾛﾘｰ", 0.004184},
    { 1008, "kCal.", "ｷﾛ･ｶﾛﾘｰ", 4184},
    { 1009, "MCal.", "ﾒｶﾞ･ｶﾛﾘｰ", 4184000},
    { 1010, "GCal.", "ｷﾞｶﾞ･ｶﾛﾘｰ", 4184000000},
    { 1011, "Wh", "Wh", 3600},
    { 1012, "kgfm", "kg重m", 9.80665},
    { 1013, "gfm", "g重m", 0.00980665},
    { 1014, "CV", "C･V", 1},
    { 1015, "Q", "Q", 1.055056e21},
    { 1016, "Hartree", "ﾊｰﾄﾘｰ", 4.359814e-18},
    { 1017, "ev", "電子ﾎﾞﾙﾄ", 1.60217733e-19},
    { 1018, "BTU", "BTU", 1055.056},
    { 1019, "erg", "ｴﾙｸﾞ", 1e-7},
// 10: POWER
    { 1100, "N(Newton)", "N(ﾆｭｰﾄﾝ)", 1},
    { 1101, "kgf", "kg重", 9.80665},
    { 1102, "gf", "g重", 0.00980665},
    { 1103, "lbf", "ﾎﾟﾝﾄﾞ重", 4.448221615},
    { 1104, "kip", "ｷｯﾌﾟ", 4448.221615},
    { 1105, "onf", "ｵﾝｽ重", 0.27801385},
    { 1106, "dyn", "ﾀﾞｲﾝ", 1e-5},
// 11: ELECTRIC POWER
    { 1200, "W(Watt)", "ﾜｯﾄ", 1},
    { 1201, "kW", "ｷﾛ･ﾜｯﾄ", 1000},
    { 1202, "MW", "ﾒｶﾞ･ﾜｯﾄ", 1000000},
    { 1203, "GW", "ｷﾞｶﾞ･ﾜｯﾄ", 1000000000},
    { 1204, "TW", "ﾃﾗ･ﾜｯﾄ", 1000000000000},
    { 1205, "hp(horsepower)", "馬力", 745.7},
    { 1206, "electric hp", "電気馬力", 746},
    { 1207, "boiler hp", "ﾎﾞｲﾗｰ馬力", 9809.5},
    { 1208, "water hp", "水力馬力", 746.043},
    { 1209, "kgfm/sec", "kg重m毎秒", 9.80665},
    { 1210, "J/sec", "J毎秒", 1},
    { 1211, "J/h", "J毎時", 0.00027777777777778},
    { 1212, "Calorie/sec", "ｶﾛﾘｰ毎秒", 4.186},
    { 1213, "Calorie/h", "ｶﾛﾘｰ毎時", 0.001162777777778},
    { 1214, "BTU/sec", "BTU毎秒", 1055.056},
    { 1215, "BTU/h", "BTU毎時", 0.293071111111111},
    { 1216, "feetpond/sec", "ﾌｨｰﾄﾎﾟﾝﾄﾞ毎秒", 1.3558179483314},
    { 1217, "USRT", "米冷凍ﾄﾝ", 3516.28},
    { 1218, nullptr, "日本法定冷凍ﾄﾝ", 3860.47},
// 12: ELECTRIC CURRENT
    { 1300, "A(Ampere)", "A(ｱﾝﾍﾟｱ)", 1},
    { 1301, "maicro A", "μA", 1e-6},
    { 1302, "mA", "mA", 0.001},
    { 1303, "kA", "kA", 1000},
    { 1304, "C/sec", "C毎秒", 1},
// 13: VOLTAGE
    { 1400, "V(Volt)", "V(ﾎﾞﾙﾄ)", 1},
    { 1401, "maicro V", "μV", 1e-6},
    { 1402, "mV", "mV", 0.001},
    { 1403, "kV", "kV", 1000},
// 14: REACTANCE(RESISTANCE)
    { 1500, "ohm", "Ω", 1},
    { 1501, "maicro ohm", "μΩ", 1e-6},
    { 1502, "m ohm", "mΩ", 0.001},
    { 1503, "k ohm", "kΩ", 1000},
// 15: INDUCTANCE
    { 1600, "H(Henry)", "H(ﾍﾝﾘｰ)", 1},
    { 1601, "maicro H", "μH", 1e-6},
    { 1602, "mH", "mH", 0.001},
    { 1603, "kH", "kH", 1000},
    { 1604, "Vsec/A", "V秒/A", 1},
// 16: ELECTRIC CHARGE
    { 1700, "C(Coulomb)", "C(ｸｰﾛﾝ)", 1},
    { 1701, "maicro C", "μC", 1e-6},
    { 1702, "mC", "mC", 0.001},
    { 1703, "kC", "kC", 1000},
    { 1704, "Asec", "A･sec", 1},
    { 1705, "e(a unit of electric charge)", "e(単位電荷)", 1.60218e-19},
// 17: ELECTRIC FIELD
    { 1800, "V/m", "V/m", 1},
    { 1801, "N/C", "N/C", 1},
// 18: MAGNETIC FLUX
    { 1900, "Wb(Weber)", "Wb(ｳｪｰﾊﾞｰ)", 1},
    { 1901, "mWb", "mWb", 0.001},
    { 1902, "kWb", "kWb", 1000},
    { 1903, "Nm/A", "N･m/A", 1},
    { 1904, "Maxwell", "ﾏｸｽｳｪﾙ", 1e-8},
    { 1905, "Vsec", "V･sec", 1},
// 19: MAGNETIC FLUX DENSITY
    { 2000, "T(Tesla)", "T(ﾃｽﾗ)", 1},
    { 2001, "mT", "mT", 0.001},
    { 2002, "kT", "kT", 1000},
    { 2003, "N/Am", "N/Am", 1},
    { 2004, "Wb/m^2", "Wb毎平方ﾒｰﾄﾙ", 1},
    { 2005, "gamma", "γ", 1e-9},
    { 2006, "G(Gauss)", "G(ｶﾞｳｽ)", 0.0001},
// 20: MAGNETIC FIELD
    { 2100, "AT/m", "AT/m", 1},
    { 2101, "N/Wb", "N/Wb", 1},
// 21: PERCENTAGE
    { 2200, "%", "%", 1},
    { 2201, "ppm", "ppm", 0.0001},
    { 2202, "ppb", "ppb", 1e-7},
// 22: MOLE CONCENTRATION
    { 2300, "mol/l", "mol/l", 1},
    { 2301, "mol/ml", "mol/ml", 1000},
    { 2302, "mol/(micro l)", "mol/μl", 1000000},
    { 2303, "mol/nl", "mol/nl", 1000000000},
    { 2304, "mol/pl", "mol/pl", 1000000000000},
    { 2305, "mol/m^3", "mol/立方m", 0.001},
    { 2306, "mol/cm^3", "mol/立方cm", 1000},
    { 2307, "mol/mm^3", "mol/立方mm", 1000000},
    { 2308, "mol/(micro m^3)", "mol/立方μm", 1e15},
    { 2309, "mol/nm^3", "mol/立方nm", 1e24},
    { 2310, "mol/feet^3", "mol/立方feet", 0.0353146667214886},
    { 2311, "mol/inch^3", "mol/立方inch", 61.0237440947323},
// 23: WEIGHT's MOLE CONCENTRATION
    { 2400, "mol/g", "mol/g", 1},
    { 2401, "mol/kg", "mol/kg", 0.001},
    { 2402, "mol/mg", "mol/mg", 1000},
    { 2403, "mol/(micro g)", "mol/μg", 1000000},
    { 2404, "mol/ng", "mol/ng", 1000000000},
    { 2405, "mol/pg", "mol/pg", 1000000000000},
    { 2406, "mol/pond", "mol/ﾎﾟﾝﾄﾞ", 0.002204623},
    { 2407, "mol/millipond", "mol/ﾐﾘﾎﾟﾝﾄﾞ", 2.204623},
    { 2408, "mol/once", "mol/ｵﾝｽ", 0.03527396},
    { 2409, "mol/millionce", "mol/ﾐﾘｵﾝｽ", 35.27396},
// 24: BRIGHTNESS
    { 2500, "candela/m^2", "ｶﾝﾃﾞﾗ毎平方ﾒｰﾄﾙ", 1},
    { 2501, "foot lambert", "ﾌｯﾄ･ﾗﾝﾊﾞｰﾄ", 3.426259},
    { 2502, "lambert", "ﾗﾝﾊﾞｰﾄ", 3183.0988},
    { 2503, "sb", "ｽﾁﾙﾌﾞ", 10000},
    { 2504, "asb", "asb", 0.3183098862},
// 25: LUMINOUSNESS AMOUNT
    { 2600, "J/m^2", "J毎平方ﾒｰﾄﾙ", 1},
    { 2601, "Ws/m^2", "Ws毎平方ﾒｰﾄﾙ", 1},
    { 2602, "erg/m^2", "erg毎平方ﾒｰﾄﾙ", 1e-7},
    { 2603, "Calorie/m^2", "ｶﾛﾘｰ毎平方ﾒｰﾄﾙ", 4.184},
    { 2604, "Ly", "ﾗﾝｸﾞﾚｰ", 41840},
// 26: LUMINANCE
    { 2700, "lx(lux)", "ﾙｸｽ", 1},
    { 2701, "lm/m^2", "ﾙｰﾒﾝ毎平米", 1},
    { 2702, "footcandle", "footcandle", 10.76391},
    { 2703, "phot", "phot", 10000},
// 27: RADIOACTIVITY
    { 2800, "Bq(Becquere)", "ﾍﾞｸﾚﾙ", 1},
    { 2801, "Ci(Curie)", "ｷｭﾘｰ", 37000000000},
    { 2802, "Rutherford", "ﾗｻﾞﾌｫｰﾄﾞ", 1000000},
// 28: RADIATION DOSE
    { 2900, "Sievert", "ｼｰﾍﾞﾙﾄ", 1},
    { 2901, "rem", "ﾚﾑ", 0.01},
    { 2902, "J/kg", "J/kg", 1},
    { 2903, nullptr, "年間被爆許容量", 0.001},
// 29: VISCOUS COEFFICIENT
    { 3000, "Pas", "Pas", 1},
    { 3001, "Ns/m^2", "Ns毎平方ﾒｰﾄﾙ", 1},
    { 3002, "kgfsec/m^2", "kg重秒毎平方ﾒｰﾄﾙ", 9.80665},
    { 3003, "P(Poise)", "ﾎﾟｱｽﾞ", 0.1},
    { 3004, "lbfsec/inch^2", "ﾚｲﾝ", 6894.757293},
});
// clang-format on

inline constexpr int kDimensionCount = static_cast<int>(kDimensions.size());
inline constexpr int kUnitSlots = 36;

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
