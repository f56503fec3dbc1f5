#include "settings/settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "app/errors.h"
#include "app/program_directory.h"
#include "app/trap.h"
#include "settings/file_replacement.h"
#include "settings/settings_file_system.h"

namespace taz {
namespace {

// The backup `number` of the file at `path`: Tazmerin.ini.bak, then
// Tazmerin.ini.bak.1, .bak.2, ...
std::string BackupPathFor(const std::string& path, int number) {
  std::string backup = path + std::string(kSettingsBackupSuffix);
  if (number > 0) backup += "." + std::to_string(number);
  return backup;
}

// The bytes of the file at `path`, a link followed; nullopt when there is
// none.
std::optional<std::string> CurrentBytes(SettingsFileSystem& files, const std::string& path) {
  FileInfo info;
  if (const int e = files.Stat(path, info)) {
    if (e == ENOENT) return std::nullopt;
    throw Failure(FileErrorNumber(files, e, path));
  }
  // A pipe or a device in the file's place would never end or never be the
  // settings: it is not read, and the save refuses it too.
  if (!info.isRegular) throw Failure(kErrPathFileAccess);
  std::string bytes;
  const int failure = files.ReadFile(path, bytes);
  if (failure == ENOENT) return std::nullopt;
  if (failure != 0) throw Failure(FileErrorNumber(files, failure, path));
  return bytes;
}

// Keeps the bytes of the file at `path` (a link followed) as `backup`, with
// the file's permission bits, and never through a link standing at
// `backup`. False when there was nothing worth keeping.
bool BackUpSettingsFile(SettingsFileSystem& files, const std::string& path,
                        const std::string& backup) {
  const std::optional<std::string> old = CurrentBytes(files, path);
  // An empty file holds nothing worth keeping, and must not replace an older
  // backup that does.
  if (!old || old->empty()) return false;
  FileInfo permissions;
  if (const int e = files.Stat(path, permissions)) throw Failure(FileErrorNumber(files, e, path));
  permissions.mode &= 0777U;  // set-id and sticky bits are no copy's business
  ReplaceFileContents(files, backup, *old, {false, &permissions});
  return true;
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
  if (!IsAbsolute(environment.home)) return std::nullopt;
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

// The home directory the password database gives the effective user.
std::optional<std::string> AccountHome() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024U);
  for (;;) {
    passwd account{};
    passwd* found = nullptr;
    const int failure = ::getpwuid_r(::geteuid(), &account, buffer.data(), buffer.size(), &found);
    if (failure == ERANGE && buffer.size() < (1U << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (failure != 0 || found == nullptr || found->pw_dir == nullptr) return std::nullopt;
    return std::string(found->pw_dir);
  }
}

// The geometry a save keeps: the window's own position when it is in the
// normal state, else where it last was in that state; the size its layout
// last saw in the normal state.
WindowGeometry KeptGeometry(const MainWindowGeometry& window) {
  WindowGeometry kept = window.NormalGeometry();
  if (window.IsNormalState()) {
    kept.Left = window.Left();
    kept.Top = window.Top();
  }
  return kept;
}

// The key indices in the order they are applied: the settings', then the
// window's.
std::vector<std::int16_t> ApplyingOrder() {
  std::vector<std::int16_t> order;
  for (const SettingTarget target : {SettingTarget::kSettings, SettingTarget::kWindow}) {
    for (std::size_t key = 0; key < kSettingKeys.size(); ++key) {
      if (kSettingKeys[key].target == target) order.push_back(static_cast<std::int16_t>(key));
    }
  }
  return order;
}

}  // namespace

std::string WithTrailingSeparator(std::string_view path) {
  if (path.empty() || path.back() == '/') return std::string(path);
  return std::string(path) + "/";
}

SettingsLocation DecideSettingsLocation(SettingsFileSystem& files,
                                        const SettingsEnvironment& environment,
                                        std::ostream& notes) {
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
      FileInfo found;
      if (files.Stat(path, found) != 0 || !found.isRegular) continue;
      if (found.size > kMaxSiteDefaultBytes) {
        notes << "tazmerin: the site default " << path << " is larger than "
              << kMaxSiteDefaultBytes / 1024 << " KiB and is not read\n";
        continue;
      }
      return {path, user, folder};
    }
  }
  return {user, user, folder};
}

std::string ChooseHome(const std::optional<std::string>& homeVariable,
                       const std::optional<std::string>& accountHome) {
  // A relative home would put the settings below whatever folder the
  // program was started from.
  if (IsAbsolute(homeVariable)) return *homeVariable;
  if (IsAbsolute(accountHome)) return *accountHome;
  return {};
}

SettingsEnvironment ProcessSettingsEnvironment(std::string programDirectory) {
  const auto Variable = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  SettingsEnvironment environment;
  environment.programDirectory = std::move(programDirectory);
  const std::optional<std::string> home = Variable("HOME");
  environment.home = ChooseHome(home, IsAbsolute(home) ? std::nullopt : AccountHome());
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

void SettingsStore::Load(const SettingsRecord& settings, const MainWindowGeometry& window) {
  const std::string& path = location_.readPath;
  // A load begins a run: its first backup is Tazmerin.ini.bak again.
  known_.reset();
  source_.reset();
  asRead_ = {};
  backupsMade_ = 0;
  ForgetApplyFailure();
  RememberAppliedValues(settings, window.CurrentGeometry());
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
  // A site default read in place of the user's file is not the file
  // written, which did not exist when the place was decided.
  FileInfo info;
  if (path != location_.writePath && files_->LinkStat(location_.writePath, info) == ENOENT) {
    known_ = KnownFile{};
  }
  if (repair) {
    BuildTemplate(window);
    // A failed repair has been reported; the run goes on with the template.
    static_cast<void>(Save(settings, window));
    return;
  }
  if (stop) return;
  for (std::size_t key = 0; key < asRead_.size(); ++key) {
    const auto index = static_cast<std::int16_t>(key);
    if (document_.Has(index)) asRead_[key] = document_.Get(index);
  }
  if (path == location_.writePath) {
    known_ = KnownFile{true, text};
    source_ = text;
  }
}

void SettingsStore::RememberAppliedValues(const SettingsRecord& settings,
                                          const WindowGeometry& geometry) {
  for (std::size_t key = 0; key < kSettingKeys.size(); ++key) {
    const SettingKeyRow& row = kSettingKeys[key];
    if (row.writing == SettingWriting::kOnceChanged) {
      applied_[key] = row.valueText(settings, geometry);
    }
  }
}

void SettingsStore::Apply(SettingsRecord& settings, MainWindowGeometry& window) {
  ForgetApplyFailure();
  RememberAppliedValues(settings, window.CurrentGeometry());
  const std::vector<std::int16_t> order = ApplyingOrder();
  for (auto key = order.begin(); key != order.end(); ++key) {
    const auto index = static_cast<std::size_t>(*key);
    const SettingKeyRow& row = kSettingKeys[index];
    try {
      row.apply(document_.Get(*key), settings, window);
      std::string inForce = row.valueText(settings, window.CurrentGeometry());
      if (row.writing == SettingWriting::kOnceChanged) applied_[index] = inForce;
      asRead_[index] = std::move(inForce);
    } catch (...) {
      keyThatFailed_ = *key;
      keysNotApplied_.assign(key + 1, order.end());
      throw;
    }
  }
}

std::vector<SettingsStore::CollectedValue> SettingsStore::CollectedValues(
    const SettingsRecord& settings, const WindowGeometry& kept) const {
  std::vector<CollectedValue> values;
  for (std::size_t key = 0; key < kSettingKeys.size(); ++key) {
    const SettingKeyRow& row = kSettingKeys[key];
    const auto index = static_cast<std::int16_t>(key);
    if (row.writing == SettingWriting::kNever) continue;
    std::string value = row.valueText(settings, kept);
    switch (row.writing) {
      case SettingWriting::kOnceChanged:
        // Whether or not the file's value was applied.
        if (value == applied_[key]) continue;
        break;
      case SettingWriting::kAfterFailedApply:
        if (keyThatFailed_ != index) continue;
        break;
      default:
        if (WasNotApplied(index)) continue;
        break;
    }
    values.push_back({index, std::move(value)});
  }
  return values;
}

bool SettingsStore::ChangedThisRun(const CollectedValue& collected) const {
  const auto key = static_cast<std::size_t>(collected.key);
  // Collected only once the user changed it.
  if (kSettingKeys[key].writing == SettingWriting::kOnceChanged) return true;
  const std::optional<std::string>& asRead = asRead_[key];
  return !asRead || *asRead != collected.value;
}

void SettingsStore::Collect(const SettingsRecord& settings, const MainWindowGeometry& window) {
  for (CollectedValue& c : CollectedValues(settings, KeptGeometry(window))) {
    document_.Set(c.key, std::move(c.value));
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

SettingsStore::SavePlan SettingsStore::Examine(const MainWindowGeometry& window) {
  SavePlan plan;
  const std::optional<std::string> current = CurrentBytes(*files_, location_.writePath);
  SettingsDocument found;
  // Only a settings file is written through a link: anything else it leads
  // to, or nothing, stays as it is, and the link is replaced instead.
  const bool valid = current && found.Parse(*current) == kSettingsDone;
  plan.followLink = valid;
  // A file this run has not read is kept before it is replaced.
  if (!known_) return plan;
  plan.backUp = false;
  const bool unchanged = known_->exists ? current && *current == known_->bytes : !current;
  if (unchanged) return plan;
  if (!current) {
    source_.reset();  // gone meanwhile: nothing left to keep
  } else if (valid) {
    // Changed by someone else meanwhile: their lines, this run's changes.
    document_ = std::move(found);
    source_ = *current;
    plan.onlyChanged = true;
  } else {
    // No settings file any more: kept, and repaired as at a start.
    document_ = SettingsDocument::Template(window);
    source_.reset();
    plan.backUp = true;
  }
  return plan;
}

SettingsResult SettingsStore::Save(const SettingsRecord& settings,
                                   const MainWindowGeometry& window) {
  SettingsFileSystem& files = *files_;
  const std::string& path = location_.writePath;
  SavePlan plan;
  WindowGeometry kept;
  bool backedUp = false;
  bool written = false;
  const Step takePosition = [&] { kept = KeptGeometry(window); };
  const Step examine = [&] { plan = Examine(window); };
  const Step collect = [&] {
    for (CollectedValue& c : CollectedValues(settings, kept)) {
      if (!plan.onlyChanged || ChangedThisRun(c)) document_.Set(c.key, std::move(c.value));
    }
    // The format keeps comments, layout and the known keys' values; what
    // else a user typed is kept in a backup before it goes.
    if (source_ && LosesTypedText(*source_, document_)) plan.backUp = true;
  };
  const Step makeFolder = [this] { MakeFolder(); };
  const Step backUp = [&] {
    if (!plan.backUp || backedUp) return;
    if (BackUpSettingsFile(files, path, BackupPathFor(path, backupsMade_))) ++backupsMade_;
    backedUp = true;
  };
  const Step write = [&] {
    // Going on past a failed backup must not cost the user the file.
    if (plan.backUp && !backedUp) return;
    // A backup cut short leaves its temporary file too, and the saves after
    // it, which need no backup, are the ones left to clear it.
    RemoveLeftoverTemporaryFiles(files, path + std::string(kSettingsBackupSuffix));
    const std::string text = document_.Format();
    ReplaceFileContents(files, path, text, {plan.followLink, nullptr});
    written = true;
    known_ = KnownFile{true, text};
    source_.reset();
    // From now on the file holds these values, and a later save changes
    // only what changes after this one.
    for (CollectedValue& c : CollectedValues(settings, kept)) {
      asRead_[static_cast<std::size_t>(c.key)] = std::move(c.value);
    }
    RememberAppliedValues(settings, kept);
  };
  const auto stop =
      RunTrapped({takePosition, examine, collect, makeFolder, backUp, write}, ReportTo(path));
  return !stop && written ? kSettingsDone : kSettingsFailed;
}

}  // namespace taz
