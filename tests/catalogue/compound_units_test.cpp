#include "catalogue/compound_units.h"

#include <gtest/gtest.h>

#include <string>

#include "app/language.h"
#include "catalogue/quantity_reading.h"

namespace taz {
namespace {

// Whole larger parts, the last rounded once, a rounding that reaches the
// next unit carried, leading zero parts dropped, a negative value negative
// in every part, Japanese parts without blanks; and the shown text read
// back gives the value again.
TEST(CompoundUnits, ShowWholePartsAndTheRestAndReadBack) {
  const struct {
    const char* text;
    int source;
    const char* compound;
    const char* seven;
    const char* precise;
  } cases[] = {
      {"1.78", 100, "ft + in", "5 ft 10.07874 in", "5 ft 10.0787401574803 in"},
      {"10000", 3100, "h + min + s", "2 h 46 min 40 s", "2 h 46 min 40 s"},
      {"1.6", 100, "尺 + 寸", "5尺2.8寸", "5尺2.8寸"},
      {"1.8287999", 100, "ft + in", "6 ft 0 in", "5 ft 11.9999960629921 in"},
      {"3599.9999999", 3100, "h + min + s", "1 h 0 min 0 s", "59 min 59.9999999 s"},
      {"-1.78", 100, "ft + in", "-5 ft -10.07874 in", "-5 ft -10.0787401574803 in"},
      {"0.05", 100, "ft + in", "1.968504 in", "1.96850393700787 in"},
      {"100000", 3104, "d + h + min", "69 d 10 h 40 min", "69 d 10 h 40 min"},
      {"10", 100, "間 + 尺", "5間3尺", "5間3尺"},
      {"1", 409, "lb + oz", "1 lb 0 oz", "1 lb 0 oz"},
      {"4", 400, "貫 + 匁", "1貫66.66667匁", "1貫66.6666666666667匁"},
      {"5 ft 10 in", -1, "ft + in", "5 ft 10 in", "5 ft 10 in"},
  };
  for (const auto& c : cases) {
    const CompoundUnit* compound = FindCompound(c.compound);
    ASSERT_NE(compound, nullptr) << c.compound;
    for (const bool precise : {false, true}) {
      SCOPED_TRACE(std::string(c.text) + " to " + c.compound + (precise ? " (precise)" : ""));
      const auto shown = ConvertToCompound(c.text, static_cast<std::int16_t>(c.source), *compound,
                                           precise, kLanguageEnglish);
      ASSERT_TRUE(shown.ok());
      EXPECT_EQ(shown.value.reason, "");
      EXPECT_EQ(shown.value.text, precise ? c.precise : c.seven);
      // Typed back, the shown text converts back into the same compound.
      const auto back =
          ConvertToCompound(shown.value.text, -1, *compound, precise, kLanguageEnglish);
      EXPECT_EQ(back.value.text, shown.value.text);
    }
  }
  EXPECT_EQ(FindCompound("ft+in"), nullptr);  // named as listed
}

TEST(CompoundUnits, RefusalsAndTheRangeAreThoseOfTheReader) {
  const CompoundUnit& feet = *FindCompound("ft + in");
  EXPECT_EQ(ConvertToCompound("1 tsubo", 100, feet, false, kLanguageEnglish).value.reason,
            "tsubo is an AREA");
  EXPECT_EQ(ConvertToCompound("1e40", 100, feet, false, kLanguageEnglish).error, 6);
  EXPECT_TRUE(ConvertToCompound(" ", 100, feet, false, kLanguageEnglish).value.blank);
  // 70 with "ft + in" as the input's unit is 70 in: the last part.
  EXPECT_EQ(ConvertQuantity("70", 0, feet.parts[1], 102, false, kLanguageEnglish).value.text,
            "177.8");
}

}  // namespace
}  // namespace taz
