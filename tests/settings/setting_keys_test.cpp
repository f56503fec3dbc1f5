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
const std::map<std::string_view, std::string> kSamples = {
    {"LANGUAGE", "1"},          {"DIMENSION", "3"},        {"FORM_COLOR", "255"},
    {"WINDOW_WIDTH", "7005.5"}, {"WINDOW_HEIGHT", "3105"}, {"WINDOW_LEFT", "-120"},
    {"WINDOW_TOP", "2400"},     {"LIVE_CONVERSION", "1"},  {"PRECISE", "1"},
};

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
