#include "settings/settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

bool IsRefusal(int errnoValue) {
  return errnoValue == EACCES || errnoValue == EPERM || errnoValue == EROFS;
}

// The file beside the program may be written: the file itself or its folder
// is writable. Only a refusal sends the settings elsewhere; any other
// failure (a folder that is gone, a loop of links) is left for the save to
// report, as it would be for any file.
bool BesideIsUsable(SettingsFileSystem& files, const std::string& directory,
                    const std::string& beside) {
  const int file = files.CheckWritable(beside);
  if (file == 0) return true;
  const int folder = files.CheckWritable(directory.empty() ? "." : directory);
  if (folder == 0) return true;
  return !(IsRefusal(folder) && (file == ENOENT || IsRefusal(file)));
}

bool IsAbsolute(const std::optional<std::string>& path) {
  return path && !path->empty() && path->front() == '/';
}

// The user's configuration directory; none without any home.
std::optional<std::string> UserConfigHome(const SettingsEnvironment& environment) {
  if (IsAbsolute(environment.xdgConfigHome)) return *environment.xdgConfigHome;
  if (environment.home.empty()) return std::nullopt;
  return InDirectory(environment.home, ".config");
}

// The site's configuration directories, most important first; relative
// entries are ignored.
std::vector<std::string> SiteConfigDirectories(const SettingsEnvironment& environment) {
  std::vector<std::string> directories;
  const std::string list = environment.xdgConfigDirs && !environment.xdgConfigDirs->empty()
                               ? *environment.xdgConfigDirs
                               : std::string("/etc/xdg");
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = list.find(':', start);
    const std::string entry = list.substr(start, end - start);
    if (!entry.empty() && entry.front() == '/') directories.push_back(entry);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return directories;
}

bool IsRegularFile(SettingsFileSystem& files, const std::string& path) {
  FileInfo info;
  return files.Stat(path, info) == 0 && info.isRegular;
}

}  // namespace

std::string WithTrailingSeparator(std::string_view path) {
  if (path.empty() || path.back() == '/') return std::string(path);
  return std::string(path) + "/";
}

SettingsLocation DecideSettingsLocation(SettingsFileSystem& files,
                                        const SettingsEnvironment& environment) {
  const std::string& directory = environment.programDirectory;
  const std::string beside = WithTrailingSeparator(directory) + std::string(kSettingsFileName);
  const bool installed = IsInstalledLayout(
      directory, [&files](const std::string& path) { return IsRegularFile(files, path); });
  const SettingsLocation besideTheProgram{beside, beside, ""};
  if (!installed && BesideIsUsable(files, directory, beside)) return besideTheProgram;
  const std::optional<std::string> configHome = UserConfigHome(environment);
  // Without a home there is no other place to look.
  if (!configHome) return besideTheProgram;
  const std::string folder = InDirectory(*configHome, kSettingsConfigFolder);
  const std::string user = InDirectory(folder, kSettingsFileName);
  FileInfo info;
  // A file that cannot even be looked at is the user's all the same: the
  // load reports why.
  if (files.Stat(user, info) == ENOENT) {
    for (const std::string& site : SiteConfigDirectories(environment)) {
      const std::string path =
          InDirectory(InDirectory(site, kSettingsConfigFolder), kSettingsFileName);
      if (IsRegularFile(files, path)) return {path, user, folder};
    }
  }
  return {user, user, folder};
}

SettingsEnvironment ProcessSettingsEnvironment() {
  const auto Variable = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  SettingsEnvironment environment;
  environment.programDirectory = ProgramDirectory();
  environment.home = Variable("HOME").value_or("");
  if (environment.home.empty()) {
    if (const passwd* account = ::getpwuid(::geteuid()); account && account->pw_dir) {
      environment.home = account->pw_dir;
    }
  }
  environment.xdgConfigHome = Variable("XDG_CONFIG_HOME");
  environment.xdgConfigDirs = Variable("XDG_CONFIG_DIRS");
  return environment;
}

SettingsStore::SettingsStore(SettingsLocation location, SettingsFileSystem& files)
    : location_(std::move(location)), files_(&files) {}

bool SettingsStore::WasNotApplied(std::int16_t key) const {
  return std::find(keysNotApplied_.begin(), keysNotApplied_.end(), key) != keysNotApplied_.end();
}

void SettingsStore::ForgetApplyFailure() {
  keyThatFailed_.reset();
  keysNotApplied_.clear();
}

void SettingsStore::BuildTemplate(const MainWindowGeometry& window) {
  document_ = SettingsDocument::Template(window);
}

void SettingsStore::Load(const MainWindowGeometry& window) {
  const std::string& path = location_.readPath;
  mirrorsFile_ = false;
  ForgetApplyFailure();
  liveConversionAsRead_ = CurrentSettings.LiveConversion;
  std::string text;
  bool repair = false;
  // A missing, unparsable or foreign file is no failure the user need hear
  // of, nor is a configuration folder the first save has yet to make.
  const bool folderMayBeMissing = !location_.folderToMake.empty();
  const Reporter report = [&](int number) -> ActionCode {
    if (number == kErrFileNotFound || number == kErrInputPastEnd ||
        (number == kErrPathNotFound && folderMayBeMissing)) {
      repair = true;
      return ActionAbandon;
    }
    return ReportError(number, path);
  };
  const Step probe = [&] {
    FileInfo info;
    if (const int e = files_->Stat(path, info)) throw Failure(FileErrorNumber(*files_, e, path));
    // Reading a directory, a pipe or a device as the settings would fail,
    // or never end.
    if (!info.isRegular) throw Failure(kErrPathFileAccess);
  };
  const Step read = [&] { text = ReadWholeFile(*files_, path); };
  const Step parse = [&] {
    if (document_.Parse(text) != kSettingsDone) throw Failure(kErrInputPastEnd);
  };
  const auto stop = RunTrapped({probe, read, parse}, report);
  if (repair) {
    BuildTemplate(window);
    Save(window);
    return;
  }
  // A site default read in place of the user's file is not the file written.
  if (!stop && path == location_.writePath) mirrorsFile_ = true;
}

void SettingsStore::Apply(MainWindowGeometry& window) {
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
      // Before the window's keys, so a value the window refuses does not
      // cost it.
      {kKeyLiveConversion,
       [this](const std::string& text) {
         if (!text.empty()) CurrentSettings.LiveConversion = text == "1";
         liveConversionAsRead_ = CurrentSettings.LiveConversion;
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
  liveConversionAsRead_ = CurrentSettings.LiveConversion;
  for (auto rule = std::begin(rules); rule != std::end(rules); ++rule) {
    try {
      rule->apply(document_.Get(rule->key));
    } catch (...) {
      keyThatFailed_ = rule->key;
      for (auto later = rule + 1; later != std::end(rules); ++later) {
        keysNotApplied_.push_back(later->key);
      }
      throw;
    }
  }
}

void SettingsStore::Collect() {
  const struct {
    std::int16_t key;
    std::string value;
    bool written;  // unless the key failed to apply
  } collected[] = {
      {kKeyLanguage, SettingNumberText(CurrentSettings.Language), true},
      {kKeyDimension, SettingNumberText(CurrentSettings.Dimension), true},
      {kKeyFormColor, SettingNumberText(CurrentSettings.FormColor), false},
      {kKeyWindowWidth, SettingNumberText(WindowPlacement.Width), true},
      {kKeyWindowHeight, SettingNumberText(WindowPlacement.Height), true},
      {kKeyWindowLeft, SettingNumberText(WindowPlacement.Left), true},
      {kKeyWindowTop, SettingNumberText(WindowPlacement.Top), true},
  };
  for (const auto& c : collected) {
    if (WasNotApplied(c.key)) continue;
    if (!c.written && keyThatFailed_ != c.key) continue;
    document_.Set(c.key, c.value);
  }
  // Last, so a file gains it as its last line. Only the user changes it, so
  // it is written when they did, whether or not the file's value was applied.
  if (CurrentSettings.LiveConversion != liveConversionAsRead_) {
    document_.Set(kKeyLiveConversion, CurrentSettings.LiveConversion ? "1" : "0");
  }
}

void SettingsStore::MakeFolder() {
  if (location_.folderToMake.empty()) return;
  const std::string& folder = location_.folderToMake;
  // Each missing folder from the top down, readable by the user alone.
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    FileInfo info;
    const int e = files_->Stat(part, info);
    if (e == ENOENT) {
      if (const int made = files_->MakeDirectory(part, 0700); made != 0 && made != EEXIST) {
        throw Failure(FileErrorNumber(*files_, made, location_.writePath));
      }
    }
    if (end == std::string::npos) break;
  }
}

SettingsResult SettingsStore::Save(const MainWindowGeometry& window) {
  SettingsFileSystem& files = *files_;
  const std::string& path = location_.writePath;
  bool backedUp = mirrorsFile_;
  bool written = false;
  const Step takePosition = [&] {
    if (window.IsNormalState()) {
      WindowPlacement.Left = window.Left();
      WindowPlacement.Top = window.Top();
    }
  };
  const Step collect = [this] { Collect(); };
  const Step makeFolder = [this] { MakeFolder(); };
  const Step backUp = [&] {
    if (backedUp) return;
    BackUpSettingsFile(files, path);
    backedUp = true;
  };
  const Step write = [&] {
    // Going on past a failed backup must not cost the user the file.
    if (!backedUp) return;
    // A backup cut short leaves its temporary file too, and the saves after
    // it, which need no backup, are the ones left to clear it.
    RemoveLeftoverTemporaryFiles(files, path + std::string(kSettingsBackupSuffix));
    ReplaceFileContents(files, path, document_.Format());
    written = true;
    mirrorsFile_ = true;
  };
  const auto stop = RunTrapped({takePosition, collect, makeFolder, backUp, write}, ReportTo(path));
  return !stop && written ? kSettingsDone : kSettingsFailed;
}

}  // namespace taz
