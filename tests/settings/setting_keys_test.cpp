#include "settings/setting_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "app/errors.h"
#include "settings/fake_window.h"

namespace taz {
namespace {

// A value of each key other than its default, in the text a save writes
// it. A new key needs its sample here.
// Each dimension's unit pair is its second and first unit.
const std::map<std::string_view, std::string> kSamples = [] {
  std::map<std::string_view, std::string> samples = {
      {"LANGUAGE", "1"},          {"DIMENSION", "3"},        {"FORM_COLOR", "255"},
      {"WINDOW_WIDTH", "7005.5"}, {"WINDOW_HEIGHT", "3105"}, {"WINDOW_LEFT", "-120"},
      {"WINDOW_TOP", "2400"},     {"LIVE_CONVERSION", "1"},  {"PRECISE", "1"},
      {"HISTORY", "0"},
  };
  for (int d = 0; d < kDimensionCount; ++d) {
    samples[kSettingKeyNames[static_cast<std::size_t>(kKeyFirstUnitPair + d)]] =
        std::to_string(CodeOf(d, 1)) + "," + std::to_string(CodeOf(d, 0));
  }
  return samples;
}();

// A key that is applied is written back, and one the program never writes
// is never applied either.
TEST(SettingKeys, EveryRowIsWhole) {
  for (const SettingKeyRow& row : kSettingKeys) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(row.name.empty());
    const bool applied = row.target != SettingTarget::kNothing;
    EXPECT_EQ(row.apply != nullptr, applied);
    EXPECT_EQ(row.valueText != nullptr, applied);
    EXPECT_EQ(row.writing != SettingWriting::kNever, applied);
  }
}

// Each key's value is written back as it was applied, from the setting or the
// window side it went to, and no key's value lands in another's.
TEST(SettingKeys, EveryAppliedKeyWritesBackTheValueItApplied) {
  for (const SettingKeyRow& row : kSettingKeys) {
    SCOPED_TRACE(row.name);
    if (row.target == SettingTarget::kNothing) continue;
    const auto sample = kSamples.find(row.name);
    ASSERT_NE(sample, kSamples.end()) << "no sample value";
    SettingsRecord settings;
    settings.Language = 0;
    testing::FakeWindow window;
    const SettingsRecord defaults = settings;
    const WindowGeometry before = window.CurrentGeometry();
    row.apply(sample->second, settings, window);
    EXPECT_EQ(row.valueText(settings, window.CurrentGeometry()), sample->second);
    // Every other key still writes its default.
    for (const SettingKeyRow& other : kSettingKeys) {
      if (&other == &row || other.valueText == nullptr) continue;
      EXPECT_EQ(other.valueText(settings, window.CurrentGeometry()),
                other.valueText(defaults, before))
          << other.name;
    }
  }
}

// A pair is two codes of its own dimension's units; anything else leaves
// that dimension's pair alone, and no other dimension's.
TEST(SettingKeys, AUnitPairNamesTwoUnitsOfItsDimension) {
  const struct {
    const char* text;
    bool taken;
  } cases[] = {
      {"1205,1200", true},   {"1200,1200", true},   {"1205", false},       {"1205,", false},
      {",1200", false},      {"1205,1299", false},  {"105,1200", false},   {"1205,1200,", false},
      {"1205, 1200", false}, {"-1205,1200", false}, {"+1205,1200", false}, {"99999,1200", false},
      {"abc", false},        {"1205,1200x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SettingsRecord settings;
    settings.UnitPairs[0] = {107, 100};
    settings.UnitPairs[11] = {1201, 1202};
    testing::FakeWindow window;
    EXPECT_NO_THROW(kSettingKeys[kKeyFirstUnitPair + 11].apply(c.text, settings, window));
    EXPECT_EQ(UnitPairText(11, settings), c.taken ? std::string(c.text) : "1201,1202");
    EXPECT_EQ(UnitPairText(0, settings), "107,100");
  }
  SettingsRecord none;
  EXPECT_EQ(UnitPairText(11, none), "");
  EXPECT_EQ(kSettingKeyNames[kKeyFirstUnitPair + kDimensionCount - 1],
            "UNITS_" + std::to_string(kDimensionCount - 1));
}

// An empty text is a key no line holds: the value stays, and the language in
// force is still checked.
TEST(SettingKeys, AKeyWithoutALineLeavesItsValue) {
  for (const SettingKeyRow& row : kSettingKeys) {
    if (row.apply == nullptr) continue;
    SCOPED_TRACE(row.name);
    SettingsRecord settings;
    settings.Language = 1;
    testing::FakeWindow window;
    window.refuseTop = kErrInvalidPropertyValue;  // no window key may be set
    const SettingsRecord before = settings;
    EXPECT_NO_THROW(row.apply("", settings, window));
    EXPECT_EQ(row.valueText(settings, window.CurrentGeometry()),
              row.valueText(before, testing::FakeWindow().CurrentGeometry()));
  }
  SettingsRecord settings;
  settings.Language = 7;
  testing::FakeWindow window;
  kSettingKeys[kKeyLanguage].apply("", settings, window);
  EXPECT_EQ(settings.Language, 0);
}

// The first-start file reads back as it was written: a template value
// applied gives the same text.
TEST(SettingKeys, TemplateValuesApplyToThemselves) {
  testing::FakeWindow window;
  window.width = 7200;
  window.left = 30;
  for (const SettingKeyRow& row : kSettingKeys) {
    if (row.templateValue == nullptr || row.apply == nullptr) continue;
    SCOPED_TRACE(row.name);
    const std::string text = row.templateValue(window.CurrentGeometry());
    SettingsRecord settings;
    testing::FakeWindow applied;
    row.apply(text, settings, applied);
    EXPECT_EQ(row.valueText(settings, applied.CurrentGeometry()), text);
  }
}

}  // namespace
}  // namespace taz
