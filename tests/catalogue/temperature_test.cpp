// The temperature path counts the input's decimals without writing its text
// and takes its powers of ten from a table: it must give exactly what the
// rounding gives when it reads the decimals off the general number text and
// calls pow each time.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "catalogue/engine.h"
#include "format/number_text.h"
#include "support/scripted_message_box.h"

namespace taz {
namespace {

float Narrow(double value) {
  return static_cast<float>(value);
}

// The rounding written out the long way, for values far from any overflow.
float TemperatureTheLongWay(float value, int source, int target) {
  const std::string text = RenderResultValue(value);
  const std::size_t point = text.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
  const double v = value;
  float k = source == 501   ? Narrow(v + 273.15)
            : source == 502 ? Narrow(v * 0.55556)
            : source == 503 ? Narrow((5.0 / 9.0) * (v - 32.0) + 273.15)
                            : value;
  if (k < 0) k = 0;
  const double x = k;
  const float r = target == 501   ? Narrow(x - 273.15)
                  : target == 502 ? Narrow(x / 0.55556)
                  : target == 503 ? Narrow((9.0 / 5.0) * (x - 273.15) + 32.0)
                                  : k;
  const int n = std::fabs(static_cast<double>(r)) < 0.05 ? decimals + 1 : decimals + 2;
  const double scaled = std::trunc(static_cast<double>(r) * std::pow(10.0, n));
  return Narrow(std::floor((scaled + 5) / 10) * std::pow(10.0, 1 - n));
}

TEST(ConvertValue, TemperatureRoundingMatchesTheDecimalsOfTheInputText) {
  testing::ScriptedMessageBox box;
  std::mt19937 random(501);
  std::uniform_real_distribution<double> everyday(-500.0, 5000.0);
  std::uniform_int_distribution<int> decimals(0, 7), magnitude(-12, 29);
  std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
  for (int i = 0; i < 20000; ++i) {
    // Values as typed ("36.6", "-40.125"), and values of every magnitude
    // whose text has an exponent or many digits.
    const double factor = std::pow(10.0, decimals(random));
    const float typed = static_cast<float>(std::round(everyday(random) * factor) / factor);
    const float any = mantissa(random) * std::pow(10.0f, static_cast<float>(magnitude(random))) *
                      (i % 2 ? -1.0f : 1.0f);
    for (const float value : {typed, any}) {
      for (int source = 500; source <= 503; ++source) {
        for (const int target : {500, 501, 502, 503, 100}) {
          const Outcome<float> got = ConvertValue(value, static_cast<std::int16_t>(source),
                                                  static_cast<std::int16_t>(target));
          const float expected = TemperatureTheLongWay(value, source, target);
          ASSERT_EQ(got.error, 0) << value << " from " << source << " to " << target;
          ASSERT_EQ(std::bit_cast<std::uint32_t>(got.value), std::bit_cast<std::uint32_t>(expected))
              << value << " from " << source << " to " << target;
        }
      }
    }
  }
  EXPECT_TRUE(box.shown().empty());
}

}  // namespace
}  // namespace taz
