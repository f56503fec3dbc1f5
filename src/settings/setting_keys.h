// Every key of the settings file in one row: its name, its line in the
// first-start file, how its text is read and applied, and how the value in
// force is written back. The document parses and formats the keys of this
// table, the template takes their lines from it, and the store applies,
// collects and merges them row by row: a new key is one more row. Never
// includes Qt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "app/settings_record.h"
#include "catalogue/unit_table.h"
#include "settings/main_window_geometry.h"

namespace taz {

// The version marker that identifies the file format (compared exactly).
inline constexpr std::string_view kSettingsVersionMarker = "MORVEL";

// A number as the settings file writes it: general number text in positional
// form ("6225", "-1", "0.5"), never through the locale.
std::string SettingNumberText(float value);

// The readings the rows share. A number is read as the file holds it, never
// through the locale (a text without one reads as 0); one beyond the
// setting's range throws Failure(6).
// A whole number, halves going to the even neighbour.
std::int16_t ReadSettingInteger(const std::string& text);
float ReadSettingSingle(const std::string& text);
// At least 16 pixels, so a window is never set to nothing.
float AtLeastSixteenPixels(float twips, float twipsPerPixel);
// `language` when the program has texts in it, else 0 (English).
std::int16_t KnownLanguage(std::int16_t language);

// A dimension's unit pair as UNITS_n holds it: "1205,1200", the codes of the
// first and the second list; empty when the dimension has none.
std::string UnitPairText(int dimension, const SettingsRecord& settings);
// Reads "first,second" into the dimension's pair. A text that is not two
// codes of units of that dimension is ignored, for that dimension alone:
// the pair stays as it was and nothing is thrown.
void ApplyUnitPair(int dimension, const std::string& text, SettingsRecord& settings);

// What applying a key changes. The settings are applied before the window,
// so a value the window refuses costs no setting.
enum class SettingTarget : std::uint8_t {
  kNothing,  // the file's own, read by the document
  kSettings,
  kWindow,
};

// When a save writes the value in force.
enum class SettingWriting : std::uint8_t {
  kNever,
  kAlways,
  // Only when its value failed to apply, so that it does not fail again at
  // every start; otherwise the text read stays.
  kAfterFailedApply,
  // Only once it differs from the value applied: the user changed it. Not in
  // the first-start file, and a text other than the program's own stays
  // until then.
  kOnceChanged,
};

struct SettingKeyRow {
  std::string_view name;
  // The key's line in the template, from the window's geometry; none when
  // null. A blank line comes above it when `blankLineAbove` is set.
  std::string (*templateValue)(const WindowGeometry& window) = nullptr;
  bool blankLineAbove = false;
  std::string_view comment;
  SettingTarget target = SettingTarget::kNothing;
  // Reads the key's text (empty when no line holds it) into `settings` or
  // onto `window`. An empty text leaves the value as it is. Throws what
  // reading the value or the window threw.
  void (*apply)(const std::string& text, SettingsRecord& settings,
                MainWindowGeometry& window) = nullptr;
  SettingWriting writing = SettingWriting::kNever;
  // The value in force as the file writes it, a window key's from
  // `geometry`.
  std::string (*valueText)(const SettingsRecord& settings,
                           const WindowGeometry& geometry) = nullptr;
};

// The keys other than the unit pairs.
inline constexpr auto kOwnSettingKeys = std::to_array<SettingKeyRow>({
    {
        .name = "VERSION",
        .templateValue = [](const WindowGeometry&) { return std::string(kSettingsVersionMarker); },
        .blankLineAbove = true,
        .comment = "Version of this file.",
    },
    {
        .name = "LANGUAGE",
        .templateValue = [](const WindowGeometry&) { return std::string("0"); },
        .blankLineAbove = true,
        .comment = "0)English 1)Japanese.",
        .target = SettingTarget::kSettings,
        .apply =
            [](const std::string& text, SettingsRecord& settings, MainWindowGeometry&) {
              if (!text.empty()) settings.Language = ReadSettingInteger(text);
              // Whether or not the key was there.
              settings.Language = KnownLanguage(settings.Language);
            },
        .writing = SettingWriting::kAlways,
        .valueText = [](const SettingsRecord& settings,
                        const WindowGeometry&) { return SettingNumberText(settings.Language); },
    },
    {
        .name = "DIMENSION",
        .templateValue = [](const WindowGeometry&) { return std::string("0"); },
        .blankLineAbove = true,
        .comment = "Default Dimension for Units.",
        .target = SettingTarget::kSettings,
        // Checked against the dimensions when the list is filled.
        .apply =
            [](const std::string& text, SettingsRecord& settings, MainWindowGeometry&) {
              if (!text.empty()) settings.Dimension = ReadSettingInteger(text);
            },
        .writing = SettingWriting::kAlways,
        .valueText = [](const SettingsRecord& settings,
                        const WindowGeometry&) { return SettingNumberText(settings.Dimension); },
    },
    {
        .name = "FORM_COLOR",
        .target = SettingTarget::kSettings,
        .apply =
            [](const std::string& text, SettingsRecord& settings, MainWindowGeometry&) {
              if (!text.empty()) settings.FormColor = ReadSettingSingle(text);
            },
        .writing = SettingWriting::kAfterFailedApply,
        .valueText = [](const SettingsRecord& settings,
                        const WindowGeometry&) { return SettingNumberText(settings.FormColor); },
    },
    {
        .name = "WINDOW_WIDTH",
        .templateValue =
            [](const WindowGeometry& window) { return SettingNumberText(window.Width); },
        .blankLineAbove = true,
        .comment = "Set main window size [twips].",
        .target = SettingTarget::kWindow,
        .apply =
            [](const std::string& text, SettingsRecord&, MainWindowGeometry& window) {
              if (text.empty()) return;
              window.SetWidth(
                  AtLeastSixteenPixels(ReadSettingSingle(text), window.TwipsPerPixelX()));
            },
        .writing = SettingWriting::kAlways,
        .valueText =
            [](const SettingsRecord&, const WindowGeometry& geometry) {
              return SettingNumberText(geometry.Width);
            },
    },
    {
        .name = "WINDOW_HEIGHT",
        .templateValue =
            [](const WindowGeometry& window) { return SettingNumberText(window.Height); },
        .comment = "Set main window size [twips].",
        .target = SettingTarget::kWindow,
        .apply =
            [](const std::string& text, SettingsRecord&, MainWindowGeometry& window) {
              if (text.empty()) return;
              window.SetHeight(
                  AtLeastSixteenPixels(ReadSettingSingle(text), window.TwipsPerPixelY()));
            },
        .writing = SettingWriting::kAlways,
        .valueText =
            [](const SettingsRecord&, const WindowGeometry& geometry) {
              return SettingNumberText(geometry.Height);
            },
    },
    {
        .name = "WINDOW_LEFT",
        .templateValue =
            [](const WindowGeometry& window) { return SettingNumberText(window.Left); },
        .comment = "Set main window position [twips].",
        .target = SettingTarget::kWindow,
        .apply =
            [](const std::string& text, SettingsRecord&, MainWindowGeometry& window) {
              if (!text.empty()) window.SetLeft(ReadSettingSingle(text));
            },
        .writing = SettingWriting::kAlways,
        .valueText =
            [](const SettingsRecord&, const WindowGeometry& geometry) {
              return SettingNumberText(geometry.Left);
            },
    },
    {
        .name = "WINDOW_TOP",
        .templateValue = [](const WindowGeometry& window) { return SettingNumberText(window.Top); },
        .comment = "Set main window position [twips].",
        .target = SettingTarget::kWindow,
        .apply =
            [](const std::string& text, SettingsRecord&, MainWindowGeometry& window) {
              if (!text.empty()) window.SetTop(ReadSettingSingle(text));
            },
        .writing = SettingWriting::kAlways,
        .valueText = [](const SettingsRecord&,
                        const WindowGeometry& geometry) { return SettingNumberText(geometry.Top); },
    },
    {
        // Convert while the user types.
        .name = "LIVE_CONVERSION",
        .target = SettingTarget::kSettings,
        .apply =
            [](const std::string& text, SettingsRecord& settings, MainWindowGeometry&) {
              if (!text.empty()) settings.LiveConversion = text == "1";
            },
        .writing = SettingWriting::kOnceChanged,
        .valueText =
            [](const SettingsRecord& settings, const WindowGeometry&) {
              return std::string(settings.LiveConversion ? "1" : "0");
            },
    },
    {
        // Convert in double precision, with up to 15 digits.
        .name = "PRECISE",
        .target = SettingTarget::kSettings,
        .apply =
            [](const std::string& text, SettingsRecord& settings, MainWindowGeometry&) {
              if (!text.empty()) settings.Precise = text == "1";
            },
        .writing = SettingWriting::kOnceChanged,
        .valueText =
            [](const SettingsRecord& settings, const WindowGeometry&) {
              return std::string(settings.Precise ? "1" : "0");
            },
    },
    {
        // Keep a history of the conversions made in the window.
        .name = "HISTORY",
        .target = SettingTarget::kSettings,
        .apply =
            [](const std::string& text, SettingsRecord& settings, MainWindowGeometry&) {
              if (!text.empty()) settings.History = text != "0";
            },
        .writing = SettingWriting::kOnceChanged,
        .valueText =
            [](const SettingsRecord& settings, const WindowGeometry&) {
              return std::string(settings.History ? "1" : "0");
            },
    },
});

// "UNITS_11": the key of the unit pair of dimension 11.
template <std::size_t Dimension>
struct UnitPairKeyName {
  static constexpr auto kText = [] {
    std::array<char, 16> text{'U', 'N', 'I', 'T', 'S', '_'};
    std::size_t length = 6;
    std::array<char, 8> digits{};
    std::size_t count = 0;
    std::size_t value = Dimension;
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (count != 0) text[length++] = digits[--count];
    return std::pair{text, length};
  }();
  static constexpr std::string_view kName{kText.first.data(), kText.second};
};

// The unit pair of a dimension, written only once the user has changed it.
template <std::size_t Dimension>
constexpr SettingKeyRow UnitPairRow() {
  return {
      .name = UnitPairKeyName<Dimension>::kName,
      .target = SettingTarget::kSettings,
      .apply =
          [](const std::string& text, SettingsRecord& settings, MainWindowGeometry&) {
            ApplyUnitPair(static_cast<int>(Dimension), text, settings);
          },
      .writing = SettingWriting::kOnceChanged,
      .valueText =
          [](const SettingsRecord& settings, const WindowGeometry&) {
            return UnitPairText(static_cast<int>(Dimension), settings);
          },
  };
}

template <std::size_t... Dimension>
constexpr auto WithUnitPairRows(std::index_sequence<Dimension...>) {
  std::array<SettingKeyRow, kOwnSettingKeys.size() + sizeof...(Dimension)> rows{};
  std::size_t next = 0;
  for (const SettingKeyRow& row : kOwnSettingKeys) rows[next++] = row;
  ((rows[next++] = UnitPairRow<Dimension>()), ...);
  return rows;
}

// A key's position here is its key index. The file is read and written in
// this order; the template holds the keys that have a template value, in
// this order too. The unit pairs, one key per dimension, come last.
inline constexpr auto kSettingKeys =
    WithUnitPairRows(std::make_index_sequence<static_cast<std::size_t>(kDimensionCount)>());

// The keys' names by key index.
inline constexpr auto kSettingKeyNames = [] {
  std::array<std::string_view, kSettingKeys.size()> names{};
  for (std::size_t key = 0; key < kSettingKeys.size(); ++key) names[key] = kSettingKeys[key].name;
  return names;
}();

// The key indices the program's code names.
enum SettingKey : std::int16_t {
  kKeyVersion = 0,
  kKeyLanguage = 1,
  kKeyDimension = 2,
  kKeyFormColor = 3,
  kKeyWindowWidth = 4,
  kKeyWindowHeight = 5,
  kKeyWindowLeft = 6,
  kKeyWindowTop = 7,
  kKeyLiveConversion = 8,
  kKeyPrecise = 9,
  kKeyHistory = 10,
  // UNITS_0, the unit pair of the first dimension; the others follow it.
  kKeyFirstUnitPair = static_cast<std::int16_t>(kOwnSettingKeys.size()),
};

static_assert(kSettingKeyNames[kKeyVersion] == "VERSION");
static_assert(kSettingKeyNames[kKeyLanguage] == "LANGUAGE");
static_assert(kSettingKeyNames[kKeyDimension] == "DIMENSION");
static_assert(kSettingKeyNames[kKeyFormColor] == "FORM_COLOR");
static_assert(kSettingKeyNames[kKeyWindowWidth] == "WINDOW_WIDTH");
static_assert(kSettingKeyNames[kKeyWindowHeight] == "WINDOW_HEIGHT");
static_assert(kSettingKeyNames[kKeyWindowLeft] == "WINDOW_LEFT");
static_assert(kSettingKeyNames[kKeyWindowTop] == "WINDOW_TOP");
static_assert(kSettingKeyNames[kKeyLiveConversion] == "LIVE_CONVERSION");
static_assert(kSettingKeyNames[kKeyPrecise] == "PRECISE");
static_assert(kSettingKeyNames[kKeyHistory] == "HISTORY");
static_assert(kSettingKeyNames[kKeyFirstUnitPair] == "UNITS_0");
static_assert(kSettingKeyNames[kKeyFirstUnitPair + 11] == "UNITS_11");

}  // namespace taz
