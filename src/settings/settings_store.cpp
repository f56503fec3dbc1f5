#include "settings/settings_store.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "app/current_settings.h"
#include "app/errors.h"
#include "app/messages.h"
#include "app/program_directory.h"
#include "app/trap.h"
#include "format/number_reading.h"
#include "settings/file_replacement.h"
#include "settings/settings_file_system.h"

namespace taz {
namespace {

// Whether the document holds the lines of the file now on disk: the file
// was parsed, or the program wrote it. Until then a save would replace lines
// the program never read, so it keeps a backup first.
bool documentMirrorsFile = false;

// What the last ApplySettings left undone. The key whose value failed is
// collected with the value in force (even FORM_COLOR, which is otherwise
// never written), so a value that cannot be applied does not come back at
// every start; the keys after it were never applied and keep the text they
// were read with, so a setting nobody saw in force is not replaced by a
// default.
std::optional<std::int16_t> keyThatFailed;
std::vector<std::int16_t> keysNotApplied;

bool WasNotApplied(std::int16_t key) {
  return std::find(keysNotApplied.begin(), keysNotApplied.end(), key) != keysNotApplied.end();
}

void ForgetApplyFailure() {
  keyThatFailed.reset();
  keysNotApplied.clear();
}

// Halves go to the even neighbour, whatever the rounding mode.
double RoundHalfToEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::int16_t SettingInteger(const std::string& text) {
  const double rounded = RoundHalfToEven(ReadNumber(text));
  if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) throw Failure(kErrOverflow);
  return static_cast<std::int16_t>(rounded);
}

float SettingSingle(const std::string& text) {
  return NarrowToSingle(ReadNumber(text));
}

// At least 16 pixels, so a window is never set to nothing.
float AtLeastSixteenPixels(float twips, float twipsPerPixel) {
  const float minimum = NarrowToSingle(16.0 * static_cast<double>(twipsPerPixel));
  return twips < minimum ? minimum : twips;
}

void BackUpSettingsFile(SettingsFileSystem& files, const std::string& path) {
  FileInfo info;
  if (const int e = files.Stat(path, info)) {
    if (e == ENOENT) return;  // nothing to keep
    throw Failure(FileErrorNumber(files, e, path));
  }
  // A pipe or a device in the file's place would never end or never be the
  // settings: it is not read, and the save that follows refuses it too.
  if (!info.isRegular) throw Failure(kErrPathFileAccess);
  std::string old;
  const int failure = files.ReadFile(path, old);
  if (failure == ENOENT) return;  // nothing to keep
  if (failure != 0) throw Failure(FileErrorNumber(files, failure, path));
  // An empty file holds nothing worth keeping, and must not replace an older
  // backup that does.
  if (old.empty()) return;
  ReplaceFileContents(files, path + std::string(kSettingsBackupSuffix), old);
}

}  // namespace

std::string WithTrailingSeparator(std::string_view path) {
  if (path.empty() || path.back() == '/') return std::string(path);
  return std::string(path) + "/";
}

std::string SettingsFilePath() {
  return WithTrailingSeparator(ProgramDirectory()) + std::string(kSettingsFileName);
}

void LoadSettings(const MainWindowGeometry& window) {
  SettingsFileSystem& files = SettingsFiles();
  const std::string path = SettingsFilePath();
  documentMirrorsFile = false;
  ForgetApplyFailure();
  std::string text;
  bool repair = false;
  // A missing, unparsable or foreign file is no failure the user need hear of.
  const Reporter report = [&](int number) -> ActionCode {
    if (number == kErrFileNotFound || number == kErrInputPastEnd) {
      repair = true;
      return ActionAbandon;
    }
    return ReportError(number, path);
  };
  const Step probe = [&] {
    FileInfo info;
    if (const int e = files.Stat(path, info)) throw Failure(FileErrorNumber(files, e, path));
    // Reading a directory, a pipe or a device as the settings would fail,
    // or never end.
    if (!info.isRegular) throw Failure(kErrPathFileAccess);
  };
  const Step read = [&] { text = ReadWholeFile(files, path); };
  const Step parse = [&] {
    if (ParseSettingsText(text) != kSettingsDone) throw Failure(kErrInputPastEnd);
  };
  const auto stop = RunTrapped({probe, read, parse}, report);
  if (repair) {
    BuildSettingsTemplate(window);
    SaveSettings(window);
    return;
  }
  if (!stop) documentMirrorsFile = true;
}

void ApplySettings(MainWindowGeometry& window) {
  // In the order the keys are applied; an empty text leaves the setting as
  // it is.
  const struct {
    std::int16_t key;
    std::function<void(const std::string&)> apply;
  } rules[] = {
      {kKeyLanguage,
       [](const std::string& text) {
         if (!text.empty()) CurrentSettings.Language = SettingInteger(text);
         // Whether or not the key was there.
         if (CurrentSettings.Language < 0 ||
             CurrentSettings.Language >= static_cast<int>(MessageCatalogue.size())) {
           CurrentSettings.Language = 0;
         }
       }},
      {kKeyDimension,
       [](const std::string& text) {
         if (!text.empty()) CurrentSettings.Dimension = SettingInteger(text);
       }},
      {kKeyFormColor,
       [](const std::string& text) {
         if (!text.empty()) CurrentSettings.FormColor = SettingSingle(text);
       }},
      {kKeyWindowWidth,
       [&window](const std::string& text) {
         if (text.empty()) return;
         window.SetWidth(AtLeastSixteenPixels(SettingSingle(text), window.TwipsPerPixelX()));
       }},
      {kKeyWindowHeight,
       [&window](const std::string& text) {
         if (text.empty()) return;
         window.SetHeight(AtLeastSixteenPixels(SettingSingle(text), window.TwipsPerPixelY()));
       }},
      {kKeyWindowLeft,
       [&window](const std::string& text) {
         if (!text.empty()) window.SetLeft(SettingSingle(text));
       }},
      {kKeyWindowTop,
       [&window](const std::string& text) {
         if (!text.empty()) window.SetTop(SettingSingle(text));
       }},
  };
  ForgetApplyFailure();
  for (auto rule = std::begin(rules); rule != std::end(rules); ++rule) {
    try {
      rule->apply(GetSettingValue(rule->key));
    } catch (...) {
      keyThatFailed = rule->key;
      for (auto later = rule + 1; later != std::end(rules); ++later) {
        keysNotApplied.push_back(later->key);
      }
      throw;
    }
  }
}

void CollectSettings() {
  const struct {
    std::int16_t key;
    std::string value;
    bool onlyWhenItFailed;
  } collected[] = {
      {kKeyLanguage, SettingNumberText(CurrentSettings.Language), false},
      {kKeyDimension, SettingNumberText(CurrentSettings.Dimension), false},
      {kKeyFormColor, SettingNumberText(CurrentSettings.FormColor), true},
      {kKeyWindowWidth, SettingNumberText(WindowPlacement.Width), false},
      {kKeyWindowHeight, SettingNumberText(WindowPlacement.Height), false},
      {kKeyWindowLeft, SettingNumberText(WindowPlacement.Left), false},
      {kKeyWindowTop, SettingNumberText(WindowPlacement.Top), false},
  };
  for (const auto& c : collected) {
    if (WasNotApplied(c.key)) continue;
    if (c.onlyWhenItFailed && keyThatFailed != c.key) continue;
    SetSettingValue(c.key, c.value);
  }
}

SettingsResult SaveSettings(const MainWindowGeometry& window) {
  SettingsFileSystem& files = SettingsFiles();
  const std::string path = SettingsFilePath();
  bool backedUp = documentMirrorsFile;
  bool written = false;
  const Step takePosition = [&] {
    if (window.IsNormalState()) {
      WindowPlacement.Left = window.Left();
      WindowPlacement.Top = window.Top();
    }
  };
  const Step collect = [] { CollectSettings(); };
  const Step backUp = [&] {
    if (backedUp) return;
    BackUpSettingsFile(files, path);
    backedUp = true;
  };
  const Step write = [&] {
    // Going on past a failed backup must not cost the user the file.
    if (!backedUp) return;
    ReplaceFileContents(files, path, FormatSettingsDocument());
    written = true;
    documentMirrorsFile = true;
  };
  const auto stop = RunTrapped({takePosition, collect, backUp, write}, ReportTo(path));
  return !stop && written ? kSettingsDone : kSettingsFailed;
}

}  // namespace taz
