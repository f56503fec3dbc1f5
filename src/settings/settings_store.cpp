#include "settings/settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/errors.h"
#include "app/program_directory.h"
#include "app/trap.h"
#include "settings/file_replacement.h"
#include "settings/history.h"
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

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string InSameDirectory(const std::string& path, const std::string& name) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

// The number of backup `name` of the file named `fileName`, if it is one.
std::optional<int> BackupNumberOf(std::string_view name, const std::string& fileName) {
  const std::string base = fileName + std::string(kSettingsBackupSuffix);
  if (name == base) return 0;
  if (name.size() <= base.size() + 1 || name.substr(0, base.size()) != base ||
      name[base.size()] != '.') {
    return std::nullopt;
  }
  const std::string_view digits = name.substr(base.size() + 1);
  if (digits.size() > 6 || digits.front() == '0') return std::nullopt;
  int number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

struct Backup {
  int number;
  std::string path;
};

// The backups of the file at `path`, oldest (lowest number) first.
std::vector<Backup> ExistingBackups(SettingsFileSystem& files, const std::string& path) {
  std::vector<Backup> backups;
  std::vector<std::string> names;
  if (files.ListDirectory(DirectoryOf(path), names) != 0) return backups;
  const std::string fileName = NameOf(path);
  for (const std::string& name : names) {
    if (const auto number = BackupNumberOf(name, fileName)) {
      backups.push_back({*number, InSameDirectory(path, name)});
    }
  }
  std::sort(backups.begin(), backups.end(),
            [](const Backup& a, const Backup& b) { return a.number < b.number; });
  return backups;
}

// A backup's bytes, or (for a link kept as a backup) "->" and its target;
// none when it cannot be read or is larger than a settings file may be.
std::optional<std::string> BackupText(SettingsFileSystem& files, const std::string& backup) {
  FileInfo info;
  if (files.LinkStat(backup, info) != 0) return std::nullopt;
  std::string text;
  if (info.isSymlink) {
    if (files.ReadLink(backup, text) != 0) return std::nullopt;
    return "->" + text;
  }
  if (files.ReadFileUpTo(backup, kMaxSettingsBytes, text) != 0) return std::nullopt;
  return text;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Keeps `contents` as the next backup of the file at `path`, unless a
// backup holds exactly that already. Returns the backup's path, or empty.
std::string KeepAsBackup(SettingsFileSystem& files, const std::string& path,
                         const NewFileContents& contents) {
  const std::vector<Backup> backups = ExistingBackups(files, path);
  const std::string text =
      contents.isLink ? "->" + std::string(contents.bytes) : std::string(contents.bytes);
  for (const Backup& backup : backups) {
    if (BackupText(files, backup.path) == text) return {};
  }
  const int next = backups.empty() ? 0 : backups.back().number + 1;
  return PlaceUnderFreeName(
      files, path + std::string(kSettingsBackupSuffix),
      [&path](int number) { return BackupPathFor(path, number); }, next, contents);
}

// Moves the file at `path` (a link: the link) away as its next backup, in
// one step that replaces nothing; for a file too large to be read.
void MoveAsBackup(SettingsFileSystem& files, const std::string& path) {
  const std::vector<Backup> backups = ExistingBackups(files, path);
  for (int number = backups.empty() ? 0 : backups.back().number + 1;; ++number) {
    const std::string backup = BackupPathFor(path, number);
    const int failure = files.RenameNoReplace(path, backup);
    if (failure == EEXIST) continue;
    if (failure != 0) throw Failure(FileErrorNumber(files, failure, backup));
    files.SyncDirectory(DirectoryOf(path));
    return;
  }
}

// Past kMaxSettingsBackups, the oldest backups whose text a newer backup or
// the file (`fileText`) holds whole are removed, until the count is back
// there or no such backup is left. A backup that holds anything of its
// own stays however many there are. Failures are ignored.
void PruneBackups(SettingsFileSystem& files, const std::string& path, std::string_view fileText) {
  std::vector<Backup> backups = ExistingBackups(files, path);
  std::size_t count = backups.size();
  for (std::size_t i = 0; i < backups.size() && count > kMaxSettingsBackups; ++i) {
    const std::optional<std::string> text = BackupText(files, backups[i].path);
    if (!text) continue;
    bool held = Contains(fileText, *text);
    for (std::size_t j = i + 1; j < backups.size() && !held; ++j) {
      const std::optional<std::string> newer = BackupText(files, backups[j].path);
      held = newer && Contains(*newer, *text);
    }
    if (held && files.Remove(backups[i].path) == 0) --count;
  }
}

// The permission bits a backup of the file described by `info` takes.
FileInfo BackupPermissions(FileInfo info) {
  info.mode &= 0777U;  // set-id and sticky bits are no copy's business
  return info;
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

std::string CompanionHistoryPath(SettingsFileSystem& files,
                                 const SettingsEnvironment& environment) {
  const std::string& directory = environment.programDirectory;
  if (IsRegularFile(files, InDirectory(directory, "tazmerin"))) {
    std::ostringstream notes;
    return HistoryPathBeside(DecideSettingsLocation(files, environment, notes).writePath);
  }
  const std::optional<std::string> configHome = UserConfigHome(environment);
  if (!configHome) return InDirectory(directory, kHistoryFileName);
  return InDirectory(InDirectory(*configHome, kSettingsConfigFolder), kHistoryFileName);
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
  known_.reset();
  source_.reset();
  asRead_ = {};
  found_ = FoundFile{};
  // What saves cut short by a kill left behind, before anything else.
  try {
    KeepLeftovers();
  } catch (const Failure&) {
    // A link loop or a folder that cannot be read is the load's to report.
  }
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
  const Step read = [&] {
    const std::string target = ResolveLinks(*files_, path);
    const int e = files_->ReadFileUpTo(target, kMaxSettingsBytes, text);
    // Larger than any settings file: kept as a backup, and the template
    // written in its place.
    if (e == EFBIG) throw Failure(kErrInputPastEnd);
    if (e != 0) throw Failure(FileErrorNumber(*files_, e, target));
  };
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

std::string SettingsStore::Pinned(const std::string& file) {
  SettingsFileSystem& files = *files_;
  Unpin();
  std::string directory;
  const int e = files.PinDirectory(DirectoryOf(file), directory, pinned_);
  // A folder the save has yet to make is made by its name.
  if (e == ENOENT) return file;
  if (e != 0) throw Failure(FileErrorNumber(files, e, file));
  const std::size_t slash = file.rfind('/');
  return directory + "/" + (slash == std::string::npos ? file : file.substr(slash + 1));
}

void SettingsStore::Unpin() {
  files_->UnpinDirectory(pinned_);
  pinned_ = -1;
}

SettingsStore::FoundFile SettingsStore::Look() {
  SettingsFileSystem& files = *files_;
  const std::string& path = location_.writePath;
  FoundFile found;
  // Everything below works in the folder looked at here, whatever is
  // renamed or linked in its place meanwhile.
  found.target = Pinned(path);
  FileInfo info;
  if (const int e = files.LinkStat(path, info)) {
    if (e == ENOENT) return found;
    throw Failure(FileErrorNumber(files, e, path));
  }
  if (info.isSymlink) {
    // Resolved once: the file read and checked here is the file written,
    // whatever the link says by then.
    if (const int e = files.ReadLink(path, found.linkText)) {
      throw Failure(FileErrorNumber(files, e, path));
    }
    found.kind = FoundFile::kLinkToOther;
    const std::string target = Pinned(ResolveLinks(files, path));
    std::string bytes;
    const int e = files.ReadFileUpTo(target, kMaxSettingsBytes, bytes);
    // A file the user may not read may well be their settings: reported,
    // and never written around.
    if (e != 0 && e != ENOENT && e != ELOOP && e != EINVAL && e != EFBIG) {
      throw Failure(FileErrorNumber(files, e, target));
    }
    if (e == 0 && IsSettingsText(bytes)) {
      found.kind = FoundFile::kRegular;
      found.target = target;
      found.bytes = std::move(bytes);
      found.valid = true;
    } else {
      found.target = Pinned(path);
    }
    return found;
  }
  // A pipe or a device in the file's place would never end or never be the
  // settings: it is not read, and the save refuses it too.
  if (!info.isRegular) throw Failure(kErrPathFileAccess);
  const int failure = files.ReadFileUpTo(found.target, kMaxSettingsBytes, found.bytes);
  if (failure == ENOENT) return found;
  if (failure == EFBIG) {
    found.kind = FoundFile::kTooLarge;
    return found;
  }
  if (failure != 0) throw Failure(FileErrorNumber(files, failure, path));
  found.kind = FoundFile::kRegular;
  found.valid = IsSettingsText(found.bytes);
  return found;
}

bool SettingsStore::LooksCutShort(const FoundFile& found) const {
  // An editor that empties the file before it writes: given a moment to
  // finish before anything is decided.
  return known_ && known_->exists && found.kind == FoundFile::kRegular &&
         found.bytes.size() < known_->bytes.size();
}

SettingsStore::SavePlan SettingsStore::Examine(const MainWindowGeometry& window) {
  SavePlan plan;
  found_ = Look();
  if (LooksCutShort(found_)) {
    files_->Pause(kSettleMilliseconds);
    found_ = Look();
  }
  // Only a settings file is written through a link: anything else it leads
  // to, or nothing, stays as it is, and the link is replaced instead.
  plan.followLink = found_.target != location_.writePath;
  // A file this run has not read is kept before it is replaced.
  if (!known_) return plan;
  plan.backUp = false;
  const bool present = found_.kind != FoundFile::kNone;
  const bool unchanged = known_->exists
                             ? found_.kind == FoundFile::kRegular && found_.bytes == known_->bytes
                             : !present;
  if (unchanged) return plan;
  if (!present) {
    source_.reset();  // gone meanwhile: nothing left to keep
  } else if (found_.valid) {
    // Changed by someone else meanwhile: their lines, this run's changes.
    document_.Parse(found_.bytes);
    source_ = found_.bytes;
    plan.onlyChanged = true;
  } else {
    // No settings file any more (an empty file that was not empty is text
    // changed like any other): kept, and repaired as at a start.
    document_ = SettingsDocument::Template(window);
    source_.reset();
    plan.backUp = true;
  }
  return plan;
}

void SettingsStore::BackUpFound() {
  SettingsFileSystem& files = *files_;
  const std::string& path = location_.writePath;
  switch (found_.kind) {
    case FoundFile::kNone:
      return;
    case FoundFile::kTooLarge:
      MoveAsBackup(files, path);
      found_ = FoundFile{};
      found_.target = path;
      return;
    case FoundFile::kLinkToOther:
      // The link, not a copy of whatever it leads to.
      KeepAsBackup(files, path, {found_.linkText, true, nullptr});
      return;
    case FoundFile::kRegular:
      break;
  }
  // An empty file nobody saw holding anything holds nothing worth keeping.
  if (found_.bytes.empty() && !(known_ && known_->exists && !known_->bytes.empty())) return;
  FileInfo info;
  if (const int e = files.Stat(found_.target, info)) {
    throw Failure(FileErrorNumber(files, e, found_.target));
  }
  const FileInfo permissions = BackupPermissions(info);
  KeepAsBackup(files, path, {found_.bytes, false, &permissions});
}

void SettingsStore::KeepLeftovers() {
  SettingsFileSystem& files = *files_;
  const std::string& path = location_.writePath;
  RemoveLeftoverTemporaryFiles(files, path);
  RemoveLeftoverTemporaryFiles(files, path + std::string(kSettingsBackupSuffix));
  // Earlier versions named a backup's temporary file for its number
  // (".Tazmerin.ini.bak.1.<host>...").
  std::vector<std::string> names;
  if (files.ListDirectory(DirectoryOf(path), names) == 0) {
    const std::string prefix = "." + NameOf(path) + std::string(kSettingsBackupSuffix) + ".";
    std::vector<int> numbers;
    for (const std::string& name : names) {
      if (name.rfind(prefix, 0) != 0) continue;
      const std::size_t dot = name.find('.', prefix.size());
      if (dot == std::string::npos) continue;
      const std::optional<int> number = BackupNumberOf(name.substr(1, dot - 1), NameOf(path));
      if (number && *number > 0 &&
          std::find(numbers.begin(), numbers.end(), *number) == numbers.end()) {
        numbers.push_back(*number);
      }
    }
    for (const int number : numbers)
      RemoveLeftoverTemporaryFiles(files, BackupPathFor(path, number));
  }
  const std::vector<std::string> leftovers = LeftoverReplacedFiles(files, path);
  if (leftovers.empty()) return;
  std::string current;
  const int e = files.ReadFileUpTo(ResolveLinks(files, path), kMaxSettingsBytes, current);
  if (e != 0) current.clear();
  for (const std::string& leftover : leftovers) {
    // A save cut short left either the file it replaced or its own new
    // text: kept unless the file or a backup holds it whole.
    const std::optional<std::string> text = BackupText(files, leftover);
    bool held = text && (e == 0 && Contains(current, *text));
    for (const Backup& backup : ExistingBackups(files, path)) {
      if (held || !text) break;
      const std::optional<std::string> kept = BackupText(files, backup.path);
      held = kept && Contains(*kept, *text);
    }
    if (held) {
      static_cast<void>(files.Remove(leftover));
    } else {
      const std::vector<Backup> backups = ExistingBackups(files, path);
      for (int number = backups.empty() ? 0 : backups.back().number + 1;; ++number) {
        const int failure = files.RenameNoReplace(leftover, BackupPathFor(path, number));
        if (failure != EEXIST) break;
      }
    }
  }
}

SettingsResult SettingsStore::Save(const SettingsRecord& settings,
                                   const MainWindowGeometry& window) {
  SettingsFileSystem& files = *files_;
  const std::string& path = location_.writePath;
  SavePlan plan;
  WindowGeometry kept;
  bool backedUp = false;
  bool written = false;
  // The file a failure concerns, as the report names it.
  std::string concerned = path;
  const Step takePosition = [&] { kept = KeptGeometry(window); };
  const Step examine = [&] {
    concerned = path;
    plan = Examine(window);
  };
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
    concerned = BackupPathFor(path, 0);
    BackUpFound();
    concerned = path;
    backedUp = true;
  };
  const Step write = [&] {
    // Going on past a failed backup must not cost the user the file.
    if (plan.backUp && !backedUp) return;
    std::string text = document_.Format();
    const bool linkReplaced = found_.kind == FoundFile::kLinkToOther;
    // A save that would write the bytes the file holds writes nothing.
    if (found_.kind == FoundFile::kRegular && found_.bytes == text) {
      FinishSave(settings, kept, text);
      written = true;
      return;
    }
    std::optional<std::string> basis;
    if (found_.kind == FoundFile::kRegular) basis = found_.bytes;
    std::vector<std::string> taken;  // files taken out of the file's place, to remove at the end
    for (int round = 0;; ++round) {
      const Replacement replacement =
          ReplaceFileContents(files, found_.target, text, {false, nullptr});
      if (!replacement.previous) break;
      const std::string& previous = *replacement.previous;
      taken.push_back(previous);
      std::string came;
      int e = files.ReadFileUpTo(previous, kMaxSettingsBytes, came);
      if (e == ELOOP || (linkReplaced && round == 0)) break;  // the link this save replaced
      if (e == 0 && basis && came.size() < basis->size()) {
        files.Pause(kSettleMilliseconds);
        e = files.ReadFileUpTo(previous, kMaxSettingsBytes, came);
      }
      if (e == 0 && basis && came == *basis) break;
      if (e != 0 && e != EFBIG) break;
      // Written into the file in the very moment it was replaced: a
      // settings file is merged as any file changed while the program ran,
      // and put in place again; anything else is kept as a backup.
      SettingsDocument theirs;
      if (e == 0 && round < kSaveRounds && theirs.Parse(came) == kSettingsDone) {
        document_ = std::move(theirs);
        for (CollectedValue& c : CollectedValues(settings, kept)) {
          if (ChangedThisRun(c)) document_.Set(c.key, std::move(c.value));
        }
        basis = text;
        text = document_.Format();
        continue;
      }
      if (e == EFBIG) {
        taken.pop_back();
        MoveAsBackupFrom(previous);
      } else {
        // With the bits of the file it stood as, which the new file took.
        FileInfo info;
        if (files.Stat(found_.target, info) != 0) info.mode = 0600;
        const FileInfo permissions = BackupPermissions(info);
        KeepAsBackup(files, path, {came, false, &permissions});
      }
      break;
    }
    for (const std::string& file : taken) static_cast<void>(files.Remove(file));
    FinishSave(settings, kept, text);
    written = true;
    PruneBackups(files, path, text);
  };
  const Reporter report = [&concerned](int number) { return ReportError(number, concerned); };
  const auto stop = RunTrapped({takePosition, examine, collect, makeFolder, backUp, write}, report);
  Unpin();
  return !stop && written ? kSettingsDone : kSettingsFailed;
}

void SettingsStore::MoveAsBackupFrom(const std::string& file) {
  const std::string& path = location_.writePath;
  const std::vector<Backup> backups = ExistingBackups(*files_, path);
  for (int number = backups.empty() ? 0 : backups.back().number + 1;; ++number) {
    const int failure = files_->RenameNoReplace(file, BackupPathFor(path, number));
    if (failure != EEXIST) return;
  }
}

void SettingsStore::FinishSave(const SettingsRecord& settings, const WindowGeometry& kept,
                               const std::string& text) {
  known_ = KnownFile{true, text};
  found_ = FoundFile{FoundFile::kRegular, text, found_.target, "", true};
  source_.reset();
  // From now on the file holds these values, and a later save changes
  // only what changes after this one.
  for (CollectedValue& c : CollectedValues(settings, kept)) {
    asRead_[static_cast<std::size_t>(c.key)] = std::move(c.value);
  }
  RememberAppliedValues(settings, kept);
}

}  // namespace taz
