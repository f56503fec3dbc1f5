// Where the settings file lives, when it is read, created, repaired and
// written, and how its values become the settings in force (the record
// start-up owns, the main window's geometry) and back, key by key as kSettingKeys says.
// Never includes Qt.
//
// A missing file, a file that does not parse and a file of another version
// are replaced silently by the template carrying the settings in force.
// Every other failure is reported through ReportError with the file's path;
// Retry performs the failed step again.
//
// Nothing a user wrote is lost without a copy. Before the program replaces
// a file it has not parsed, or one whose lines a save would cut short (an
// unrecognised key, text after a value, ...), it keeps that file's bytes as
// a backup: Tazmerin.ini.bak, then Tazmerin.ini.bak.1, .bak.2, ..., always
// the number after the highest there is, never over an existing backup
// (made whole under a temporary name, then renamed where nothing stands),
// and not at all when a backup holds the same bytes. Past ten backups only
// one whose text a newer backup or the file holds whole is removed. A
// backup or temporary file never has permission bits the settings file
// lacks. A file changed by someone else while the program runs is read
// again at the save, which writes into it only the keys this run changed.
// A symbolic link is followed only to a valid settings file; one to
// anything else is replaced itself, its target left alone.
#pragma once

#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings_record.h"
#include "settings/main_window_geometry.h"
#include "settings/settings_document.h"
#include "settings/settings_file_system.h"

namespace taz {

inline constexpr std::string_view kSettingsFileName = "Tazmerin.ini";
inline constexpr std::string_view kSettingsBackupSuffix = ".bak";
// Below the user's or the site's configuration directory.
inline constexpr std::string_view kSettingsConfigFolder = "tazmerin";
// A site default larger than this is no settings file anyone wrote: it is
// not read.
inline constexpr std::uint64_t kMaxSiteDefaultBytes = 64 * 1024;
// A file larger than this is no settings file: it is not read, but kept
// (renamed as a backup) and the template written in its place.
inline constexpr std::uint64_t kMaxSettingsBytes = 1024 * 1024;
// Past this many backups, those whose text a newer backup or the file holds
// are removed; none other ever is.
inline constexpr std::size_t kMaxSettingsBackups = 10;
// How long a file found cut short (emptied, or shorter than it was) is given
// to be written whole before a save decides what it holds.
inline constexpr int kSettleMilliseconds = 100;

// `path` with "/" appended, unless it is empty or already ends in "/".
std::string WithTrailingSeparator(std::string_view path);

// What decides where the settings live, as the process found it.
struct SettingsEnvironment {
  std::string programDirectory;
  std::string home;                          // the user's home directory
  std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME
  std::optional<std::string> xdgConfigDirs;  // $XDG_CONFIG_DIRS
};

// The file read at start and the file every save writes. They differ only
// when the user has no file yet and an administrator's site default is
// read instead.
struct SettingsLocation {
  std::string readPath;
  std::string writePath;
  // The user's configuration folder of the written file, made (mode 0700,
  // parents as needed) by the first save; empty beside the program.
  std::string folderToMake;

  bool operator==(const SettingsLocation&) const = default;
};

// Where the settings live. An installed program (IsInstalledLayout) keeps
// them in the user's file, $XDG_CONFIG_HOME/tazmerin/Tazmerin.ini
// (~/.config when that is unset, empty or relative), whoever runs it. A
// portable copy keeps them beside itself when the file there or its folder
// is writable, otherwise in the user's file too. While the user's file does
// not exist, the first tazmerin/Tazmerin.ini in $XDG_CONFIG_DIRS (/etc/xdg
// when unset) is read in its place; one larger than kMaxSiteDefaultBytes
// counts as absent, and a line on `notes` names it. Without an absolute home
// the settings stay beside the program. Asks only `files`.
SettingsLocation DecideSettingsLocation(SettingsFileSystem& files,
                                        const SettingsEnvironment& environment,
                                        std::ostream& notes = std::cerr);

// The history file of the window whose settings `environment` places, for
// tazmerin-convert --history run from `environment.programDirectory`:
// beside the settings file of a window program ("tazmerin") in that folder,
// else in the user's configuration folder ($XDG_CONFIG_HOME/tazmerin/), else
// (no home) in that folder.
std::string CompanionHistoryPath(SettingsFileSystem& files, const SettingsEnvironment& environment);

// The user's home: `homeVariable` ($HOME) when it is an absolute path, else
// `accountHome` (the password database's) when that is, else empty.
std::string ChooseHome(const std::optional<std::string>& homeVariable,
                       const std::optional<std::string>& accountHome);

// The environment of this process run from `programDirectory`: the home
// ChooseHome picks from $HOME and the effective user's account,
// $XDG_CONFIG_HOME and $XDG_CONFIG_DIRS.
SettingsEnvironment ProcessSettingsEnvironment(std::string programDirectory);

// The settings of one run: the document, the files it is read from and
// written to, the file system they are reached through, and whether the
// document holds the lines of the written file as it is on disk.
class SettingsStore {
 public:
  explicit SettingsStore(SettingsLocation location, SettingsFileSystem& files = SettingsFiles());

  const SettingsLocation& Location() const { return location_; }
  SettingsDocument& Document() { return document_; }
  const SettingsDocument& Document() const { return document_; }
  // The document holds the lines of the written file: it was parsed from
  // it, or the program wrote it. Until then a save keeps a backup first.
  bool MirrorsFile() const { return known_ && known_->exists; }

  // The document becomes the template, its window lines taking `window`'s
  // current geometry.
  void BuildTemplate(const MainWindowGeometry& window);

  // Reads and validates the settings file into the document; call after
  // BuildTemplate. Creates or repairs the file (Save, with `settings`) where
  // it is missing, unparsable or of another version. After any other failure
  // that the user cancels, the document keeps the template.
  void Load(const SettingsRecord& settings, const MainWindowGeometry& window);

  // Reads the document's values into `settings` and onto `window`, row
  // by row of kSettingKeys: the settings first, then the window's geometry.
  // Has no trap: a value beyond its range throws Failure(6), and a value the
  // window refuses throws what the window threw; the keys after the failing
  // one are not applied.
  void Apply(SettingsRecord& settings, MainWindowGeometry& window);

  // Writes `settings` and the geometry of `window` a save keeps into
  // the document as values, as each key's row says: FORM_COLOR is left as it
  // was read, and LIVE_CONVERSION is written only when the option in force
  // differs from the value applied, so it is added the first time the user
  // turns it on and a text other than "0" or "1" stays until the user
  // changes the option. After an Apply that failed, the failing key gets the
  // value in force, FORM_COLOR included, and the keys it left unapplied keep
  // the text they were read with.
  //
  // The geometry kept is the size the window's layout last saw in the normal
  // state (NormalGeometry) and, while the window is in the normal state, its
  // position now; while it is minimised or maximised, its last normal
  // position.
  void Collect(const SettingsRecord& settings, const MainWindowGeometry& window);

  // Collects `settings` and the geometry of `window` and writes the file.
  // Returns
  // kSettingsDone when the file was written, kSettingsFailed when it was
  // not (the failure has been reported; the file on disk is as it was).
  //
  // When the file is no longer what this run last read or wrote (an editor
  // or another instance changed it), it is read again: a valid file takes
  // only the keys whose values this run changed, every other line kept as
  // it now is; an invalid one is kept as a backup and replaced by the
  // template with the settings in force.
  [[nodiscard]] SettingsResult Save(const SettingsRecord& settings,
                                    const MainWindowGeometry& window);

 private:
  struct CollectedValue {
    std::int16_t key;
    std::string value;
  };
  // What the written file held when this run last read or wrote it.
  struct KnownFile {
    bool exists = false;
    std::string bytes;
  };
  // What a save found at the written file, and what it does about it.
  struct SavePlan {
    bool backUp = true;        // keep the file as it is before replacing it
    bool followLink = false;   // a link there leads to a valid settings file
    bool onlyChanged = false;  // the document is the file's again: changed keys only
  };
  // What stands at the written file, as a save found it.
  struct FoundFile {
    enum Kind { kNone, kRegular, kTooLarge, kLinkToOther } kind = kNone;
    std::string bytes;     // kRegular: the file's (a link's target's) bytes
    std::string target;    // where the save writes: the path, or the target of a link
    std::string linkText;  // kLinkToOther: what the link holds
    bool valid = false;    // kRegular: a settings file
  };
  // Merges with a file changed in the moment of a save at most this often.
  static constexpr int kSaveRounds = 3;

  bool WasNotApplied(std::int16_t key) const;
  void ForgetApplyFailure();
  // The values in force of the keys written once changed, as applied.
  void RememberAppliedValues(const SettingsRecord& settings, const WindowGeometry& geometry);
  void MakeFolder();
  std::vector<CollectedValue> CollectedValues(const SettingsRecord& settings,
                                              const WindowGeometry& kept) const;
  bool ChangedThisRun(const CollectedValue& collected) const;
  // Reads the file as it is now and decides what the save does with it;
  // a changed file becomes the document.
  SavePlan Examine(const MainWindowGeometry& window);
  FoundFile Look();
  // `file` by a path through its folder held open (PinDirectory), the
  // folder held until Unpin or the next Pinned.
  std::string Pinned(const std::string& file);
  void Unpin();
  bool LooksCutShort(const FoundFile& found) const;
  void BackUpFound();
  void MoveAsBackupFrom(const std::string& file);
  // Keeps or removes what saves cut short by a kill left in the folder.
  void KeepLeftovers();
  void FinishSave(const SettingsRecord& settings, const WindowGeometry& kept,
                  const std::string& text);

  SettingsLocation location_;
  SettingsFileSystem* files_;
  SettingsDocument document_;
  // Unset while this run does not know what the file holds (it has not read
  // or written it yet, or could not).
  std::optional<KnownFile> known_;
  // The text the document was parsed from, until the document is written:
  // what a save must not drop without a backup.
  std::optional<std::string> source_;
  // Each key's value in force as read, in the text a save writes: a key
  // whose collected value differs was changed by this run.
  std::array<std::optional<std::string>, kSettingKeys.size()> asRead_;
  // What the last save (or load) found at the written file.
  FoundFile found_;
  // The folder a save works in, held open while it does.
  int pinned_ = -1;
  // What the last Apply left undone. The key whose value failed is
  // collected with the value in force (even FORM_COLOR, which is otherwise
  // never written), so a value that cannot be applied does not come back at
  // every start; the keys after it were never applied and keep the text
  // they were read with, so a setting nobody saw in force is not replaced by
  // a default.
  std::optional<std::int16_t> keyThatFailed_;
  std::vector<std::int16_t> keysNotApplied_;
  // The value in force of each key written only once changed, as the last
  // load, apply or save left it.
  std::array<std::optional<std::string>, kSettingKeys.size()> applied_;
};

}  // namespace taz
