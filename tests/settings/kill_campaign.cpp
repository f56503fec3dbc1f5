// The kill campaign: every start and save the settings go through, killed
// at every file operation it makes, once just before the operation and once
// just after it, each run in a process of its own that ends there as a
// SIGKILL would end it (no destructor, no flush). After each killed run the
// folder is looked at as the next start finds it, then a normal start and
// close run on it, and the campaign counts
//
// - torn files: a settings file that is neither a whole settings text nor
//   a text the user wrote;
// - user bytes lost: the bytes of what the user wrote (their notes, their
//   edits, a file the program replaced) found neither in the settings file
//   nor in any backup after that next run.
//
// A run that nothing kills must also leave every change it made (three
// copies closed one after another keep each other's changes).
//
// Scenarios cover a plain save, a file with text the format drops, edits
// landing in the last moment of a save (an append, a rename-replace, an
// editor that empties the file and then writes it), a start-up repair
// followed by a user's edit and another repair, the in-place write of a
// folder that takes no new file, a file over 1 MiB, a link to a file
// that is not a settings file, three copies of the program on one file
// closed in each of the six orders, and the history of conversions: an
// entry added while another copy writes one, and one over a file that is no
// history. Run it with scripts/settings_kill_campaign.sh;
// it prints one line per scenario and ends with status 1 if any run tore a
// file or lost a byte.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/message_box.h"
#include "app/settings_record.h"
#include "settings/fake_window.h"
#include "settings/history.h"
#include "settings/settings_document.h"
#include "settings/settings_file_system.h"
#include "settings/settings_store.h"
#include "support/file_text.h"

namespace taz {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

constexpr int kKilledStatus = 137;

// The real file system, counting its calls; at a chosen call it runs an
// action (another program's edit) and ends the process before or after it.
class KillingFileSystem : public SettingsFileSystem {
 public:
  long killBefore = 0;  // the call (from 1) before which the process ends; 0 never
  long killAfter = 0;
  long calls = 0;
  // Run just before the call whose path holds `actionPathPart` (Exchange:
  // its second path) and whose kind is `actionKind`, once.
  std::string actionKind;
  std::string actionPathPart;
  std::function<void()> action;
  // Run instead of waiting in Pause.
  std::function<void()> inPause;
  // Refused with EACCES: a CreateNew whose path holds this (a folder that
  // takes no new file).
  std::string refuseCreate;

  int Stat(const std::string& p, FileInfo& i) override {
    return Around("Stat", p, [&] { return real_.Stat(p, i); });
  }
  int LinkStat(const std::string& p, FileInfo& i) override {
    return Around("LinkStat", p, [&] { return real_.LinkStat(p, i); });
  }
  int ReadLink(const std::string& p, std::string& t) override {
    return Around("ReadLink", p, [&] { return real_.ReadLink(p, t); });
  }
  int CheckWritable(const std::string& p) override {
    return Around("CheckWritable", p, [&] { return real_.CheckWritable(p); });
  }
  int ReadFile(const std::string& p, std::string& b) override {
    return Around("ReadFile", p, [&] { return real_.ReadFile(p, b); });
  }
  int ReadFileUpTo(const std::string& p, std::uint64_t l, std::string& b) override {
    return Around("ReadFileUpTo", p, [&] { return real_.ReadFileUpTo(p, l, b); });
  }
  int ListDirectory(const std::string& d, std::vector<std::string>& n) override {
    return Around("ListDirectory", d, [&] { return real_.ListDirectory(d, n); });
  }
  int MakeDirectory(const std::string& p, unsigned m) override {
    return Around("MakeDirectory", p, [&] { return real_.MakeDirectory(p, m); });
  }
  int CreateNew(const std::string& p, unsigned m, int& h) override {
    return Around("CreateNew", p, [&] {
      if (!refuseCreate.empty() && p.find(refuseCreate) != std::string::npos) return EACCES;
      const int e = real_.CreateNew(p, m, h);
      if (e == 0) handles_.push_back({h, p});
      return e;
    });
  }
  int OpenExisting(const std::string& p, int& h) override {
    return Around("OpenExisting", p, [&] {
      const int e = real_.OpenExisting(p, h);
      if (e == 0) handles_.push_back({h, p});
      return e;
    });
  }
  int CopyPermissions(int h, const FileInfo& l) override {
    return Around("CopyPermissions", PathOf(h), [&] { return real_.CopyPermissions(h, l); });
  }
  int Write(int h, std::string_view b) override {
    return Around("Write", PathOf(h), [&] { return real_.Write(h, b); });
  }
  int Truncate(int h, std::uint64_t s) override {
    return Around("Truncate", PathOf(h), [&] { return real_.Truncate(h, s); });
  }
  int Sync(int h) override {
    return Around("Sync", PathOf(h), [&] { return real_.Sync(h); });
  }
  int Close(int h) override {
    return Around("Close", PathOf(h), [&] { return real_.Close(h); });
  }
  int Rename(const std::string& f, const std::string& t) override {
    return Around("Rename", t, [&] { return real_.Rename(f, t); });
  }
  int Exchange(const std::string& a, const std::string& b) override {
    return Around("Exchange", b, [&] { return real_.Exchange(a, b); });
  }
  int RenameNoReplace(const std::string& f, const std::string& t) override {
    return Around("RenameNoReplace", t, [&] { return real_.RenameNoReplace(f, t); });
  }
  int MakeLink(const std::string& t, const std::string& p) override {
    return Around("MakeLink", p, [&] { return real_.MakeLink(t, p); });
  }
  int Remove(const std::string& p) override {
    return Around("Remove", p, [&] { return real_.Remove(p); });
  }
  int PinDirectory(const std::string& d, std::string& p, int& h) override {
    return Around("PinDirectory", d, [&] { return real_.PinDirectory(d, p, h); });
  }
  void UnpinDirectory(int h) override { real_.UnpinDirectory(h); }
  void SyncDirectory(const std::string& d) override {
    Around("SyncDirectory", d, [&] {
      real_.SyncDirectory(d);
      return 0;
    });
  }
  void Pause(int) override {
    Around("Pause", "", [&] {
      if (inPause) inPause();
      return 0;
    });
  }

 private:
  template <typename Call>
  int Around(const char* kind, const std::string& path, Call call) {
    ++calls;
    if (calls == killBefore) Die();
    if (action && actionKind == kind && path.find(actionPathPart) != std::string::npos) {
      const std::function<void()> once = std::move(action);
      action = nullptr;
      once();
    }
    const int result = call();
    if (calls == killAfter) Die();
    return result;
  }
  // The other program's edit happens whether or not this one is still
  // there: it is made, and finished, as the process ends.
  [[noreturn]] void Die() {
    if (action) {
      const std::function<void()> once = std::move(action);
      action = nullptr;
      once();
    }
    if (inPause) inPause();
    ::_exit(kKilledStatus);
  }
  std::string PathOf(int handle) const {
    for (const auto& [h, p] : handles_) {
      if (h == handle) return p;
    }
    return {};
  }

  PosixSettingsFileSystem real_;
  std::vector<std::pair<int, std::string>> handles_;
};

// One run of the program on the folder: a start (load and apply), then,
// with `close`, a save of the settings in force with `change` made.
void RunProgram(const std::string& dir, SettingsFileSystem& files,
                const std::function<void(SettingsRecord&)>& change, bool close = true) {
  const std::string path = dir + "/Tazmerin.ini";
  SettingsStore store({path, path, ""}, files);
  testing::FakeWindow window;
  SettingsRecord settings;
  store.BuildTemplate(window);
  store.Load(settings, window);
  try {
    store.Apply(settings, window);
  } catch (...) {
    // A value out of range: reported by the start-up's trap, the run goes on.
  }
  window.laidOut = {window.width, window.height, window.left, window.top};
  if (!close) return;
  if (change) change(settings);
  static_cast<void>(store.Save(settings, window));
}

struct Scenario {
  const char* name;
  // The folder before the run (the settings file, a link, ...).
  std::function<void(const std::string& dir)> prepare;
  // Sets up what another program does during the run.
  std::function<void(const std::string& dir, KillingFileSystem& files)> meanwhile;
  // The run that is killed.
  std::function<void(const std::string& dir, SettingsFileSystem& files)> run;
  // What the user wrote: each must survive in the file or a backup.
  std::vector<std::string> userTexts;
  // Texts the user wrote that may stand as the settings file as they are.
  std::vector<std::string> userFiles;
  // Files beside it that no run may change, with their bytes.
  std::vector<std::pair<std::string, std::string>> untouched;
  // What the settings file holds after the run when nothing kills it.
  std::vector<std::string> whole;
  // The file the scenario writes: the settings, or the history.
  std::string file = "Tazmerin.ini";
};

std::string FirstStart() {
  return testing::SettingsFixture("first_start.ini");
}

std::string With(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

const std::string kNote = "' a note of my own\r\n";
const std::string kUnknown = "NOTE=keep me\r\n";
const std::string kAppended = "' appended in the last moment\r\n";

std::vector<Scenario> Scenarios() {
  const auto changeLanguage = [](SettingsRecord& s) { s.Language = 0; };
  const auto plainRun = [changeLanguage](const std::string& dir, SettingsFileSystem& files) {
    RunProgram(dir, files, changeLanguage);
  };
  const std::string userFile = kNote + FirstStart();
  const std::string edited = With(userFile, "DIMENSION=0", "DIMENSION=5") + kAppended;
  std::vector<Scenario> scenarios;
  scenarios.push_back(
      {"a save",
       [=](const std::string& dir) { WriteFileBytes(dir + "/Tazmerin.ini", userFile); },
       nullptr,
       plainRun,
       {kNote},
       {userFile}});
  scenarios.push_back(
      {"a save that drops text (backup first)",
       [=](const std::string& dir) { WriteFileBytes(dir + "/Tazmerin.ini", userFile + kUnknown); },
       nullptr,
       plainRun,
       {kNote, kUnknown},
       {userFile + kUnknown}});
  scenarios.push_back(
      {"an append in the last moment",
       [=](const std::string& dir) { WriteFileBytes(dir + "/Tazmerin.ini", userFile); },
       [=](const std::string& dir, KillingFileSystem& files) {
         files.actionKind = "Exchange";
         files.actionPathPart = "/Tazmerin.ini";
         files.action = [dir] {
           const std::string path = dir + "/Tazmerin.ini";
           WriteFileBytes(path, ReadFileBytes(path) + kAppended);
         };
       },
       plainRun,
       {kNote, kAppended},
       {userFile, userFile + kAppended}});
  scenarios.push_back(
      {"a rename-replace in the last moment",
       [=](const std::string& dir) { WriteFileBytes(dir + "/Tazmerin.ini", userFile); },
       [=](const std::string& dir, KillingFileSystem& files) {
         files.actionKind = "Exchange";
         files.actionPathPart = "/Tazmerin.ini";
         files.action = [dir, edited] {
           WriteFileBytes(dir + "/editor.tmp", edited);
           fs::rename(dir + "/editor.tmp", dir + "/Tazmerin.ini");
         };
       },
       plainRun,
       {kNote, kAppended, "DIMENSION=5"},
       {userFile, edited}});
  scenarios.push_back(
      {"an editor that empties the file, then writes it",
       [=](const std::string& dir) { WriteFileBytes(dir + "/Tazmerin.ini", userFile); },
       [=](const std::string& dir, KillingFileSystem& files) {
         files.actionKind = "Exchange";
         files.actionPathPart = "/Tazmerin.ini";
         auto fd = std::make_shared<int>(-1);
         files.action = [dir, fd] {
           *fd = ::open((dir + "/Tazmerin.ini").c_str(), O_WRONLY | O_TRUNC);
         };
         files.inPause = [fd, edited] {
           if (*fd < 0) return;
           const ssize_t n = ::write(*fd, edited.data(), edited.size());
           static_cast<void>(n);
           ::close(*fd);
           *fd = -1;
         };
       },
       plainRun,
       {kNote, kAppended, "DIMENSION=5"},
       {userFile, edited, ""}});
  // Three copies of the program started on the same file, each changing a
  // setting of its own, closed in every order.
  const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (const auto& order : orders) {
    static std::vector<std::string> names;
    names.push_back("three copies closed in the order " + std::to_string(order[0] + 1) +
                    std::to_string(order[1] + 1) + std::to_string(order[2] + 1));
    const std::array<int, 3> closing = {order[0], order[1], order[2]};
    scenarios.push_back(
        {names.back().c_str(),
         [=](const std::string& dir) { WriteFileBytes(dir + "/Tazmerin.ini", userFile); },
         nullptr,
         [closing](const std::string& dir, SettingsFileSystem& files) {
           const std::string path = dir + "/Tazmerin.ini";
           struct Copy {
             SettingsStore store;
             testing::FakeWindow window;
             SettingsRecord settings;
           };
           std::vector<std::unique_ptr<Copy>> copies;
           for (int i = 0; i < 3; ++i) {
             copies.push_back(
                 std::make_unique<Copy>(Copy{SettingsStore({path, path, ""}, files), {}, {}}));
             Copy& copy = *copies.back();
             copy.store.BuildTemplate(copy.window);
             copy.store.Load(copy.settings, copy.window);
             copy.store.Apply(copy.settings, copy.window);
             copy.window.laidOut = {copy.window.width, copy.window.height, copy.window.left,
                                    copy.window.top};
           }
           copies[0]->settings.Language = 0;
           copies[1]->settings.Dimension = 3;
           copies[2]->settings.LiveConversion = true;
           for (const int i : closing) {
             Copy& copy = *copies[static_cast<std::size_t>(i)];
             static_cast<void>(copy.store.Save(copy.settings, copy.window));
           }
         },
         {kNote},
         {userFile},
         {},
         {"LANGUAGE=0", "DIMENSION=3", "LIVE_CONVERSION=1"}});
  }
  const std::string lineA = "[foreign]\r\nmy line A\r\n";
  const std::string lineB = "[foreign]\r\nmy line B\r\n";
  scenarios.push_back(
      {"a repair at the start, the user's edit, another repair",
       [=](const std::string& dir) {
         WriteFileBytes(dir + "/Tazmerin.ini", lineA);
         KillingFileSystem untouched;
         RunProgram(dir, untouched, nullptr);
         WriteFileBytes(dir + "/Tazmerin.ini", lineB);
       },
       nullptr,
       [](const std::string& dir, SettingsFileSystem& files) { RunProgram(dir, files, nullptr); },
       {"my line A", "my line B"},
       {lineB}});
  scenarios.push_back(
      {"an in-place write (the folder takes no new file)",
       [=](const std::string& dir) {
         WriteFileBytes(dir + "/Tazmerin.ini",
                        With(userFile, "LANGUAGE=1                     '0)English 1)Japanese.",
                             "LANGUAGE=1111"));
       },
       [](const std::string&, KillingFileSystem& files) { files.refuseCreate = "/.Tazmerin.ini."; },
       plainRun,
       {kNote},
       {With(userFile, "LANGUAGE=1                     '0)English 1)Japanese.", "LANGUAGE=1111")}});
  std::string big = FirstStart() + "' my big file\r\n";
  while (big.size() <= kMaxSettingsBytes) big += "' more of it\r\n";
  scenarios.push_back({"a file over 1 MiB",
                       [=](const std::string& dir) { WriteFileBytes(dir + "/Tazmerin.ini", big); },
                       nullptr,
                       plainRun,
                       {big},
                       {big}});
  scenarios.push_back({"a link to a file that is no settings file",
                       [=](const std::string& dir) {
                         WriteFileBytes(dir + "/notes.txt", "my notes\n");
                         fs::create_symlink("notes.txt", dir + "/Tazmerin.ini");
                       },
                       nullptr,
                       plainRun,
                       {"->notes.txt"},
                       {},
                       {{"notes.txt", "my notes\n"}}});
  // The history: each conversion adds an entry, merged with what another
  // copy wrote in the last moment; a foreign file there is kept first.
  const std::string userEntry =
      HistoryLine({"2027-01-02T10:00:00.000Z", 0, "107", "101", 7, "typed by me", "8.04672"});
  const std::string otherEntry =
      HistoryLine({"2027-01-02T11:00:00.000Z", 0, "107", "100", 7, "the other copy", "8046.72"});
  const auto historyRun = [](const std::string& dir, SettingsFileSystem& files) {
    HistoryStore history(dir + "/Tazmerin.history", files);
    history.Load();
    static_cast<void>(
        history.Add({"2027-01-03T10:00:00.000Z", 1, "212", "200", 7, "2", "6.61157"}));
  };
  const std::string userHistory = std::string(kHistoryHeader) + "\n" + userEntry + "\n";
  Scenario history{
      "a history entry, another copy's in the last moment",
      [=](const std::string& dir) { WriteFileBytes(dir + "/Tazmerin.history", userHistory); },
      [=](const std::string& dir, KillingFileSystem& files) {
        files.actionKind = "Exchange";
        files.actionPathPart = "/Tazmerin.history";
        files.action = [=] {
          WriteFileBytes(dir + "/Tazmerin.history",
                         std::string(kHistoryHeader) + "\n" + otherEntry + "\n" + userEntry + "\n");
        };
      },
      historyRun,
      {userEntry},
      {},
      {},
      {userEntry, otherEntry, "\t2\t6.61157"}};
  history.file = "Tazmerin.history";
  scenarios.push_back(history);
  Scenario foreign{
      "a history over a file that is none",
      [=](const std::string& dir) { WriteFileBytes(dir + "/Tazmerin.history", "my notes\n"); },
      nullptr,
      historyRun,
      {"my notes\n"},
      {"my notes\n"},
      {},
      {"\t2\t6.61157"}};
  foreign.file = "Tazmerin.history";
  scenarios.push_back(foreign);
  return scenarios;
}

// Every file of `dir` whose name is `file`'s or one of its backups', with
// its bytes (a link: "->" and its target).
std::vector<std::string> KeptTexts(const std::string& dir, const std::string& file) {
  std::vector<std::string> texts;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(file, 0) != 0) continue;
    if (entry.is_symlink()) {
      texts.push_back("->" + fs::read_symlink(entry.path()).string());
    } else {
      texts.push_back(ReadFileBytes(entry.path()));
    }
  }
  return texts;
}

struct Tally {
  long runs = 0;
  long killed = 0;
  long torn = 0;
  long bytesLost = 0;
  long extraBackups = 0;
};

// Runs `scenario` once in a child, killed as `files` says; returns whether
// the child was killed.
bool RunChild(const Scenario& scenario, const std::string& dir, long before, long after,
              long* calls) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) std::exit(2);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    StderrMessageBox quiet;
    SetMessageBoxService(&quiet);
    std::freopen("/dev/null", "w", stderr);
    KillingFileSystem files;
    files.killBefore = before;
    files.killAfter = after;
    if (scenario.meanwhile) scenario.meanwhile(dir, files);
    scenario.run(dir, files);
    const ssize_t n = ::write(pipeFds[1], &files.calls, sizeof files.calls);
    ::_exit(n == sizeof files.calls ? 0 : 1);
  }
  ::close(pipeFds[1]);
  long counted = 0;
  const ssize_t n = ::read(pipeFds[0], &counted, sizeof counted);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (calls != nullptr && n == sizeof counted) *calls = counted;
  return WIFEXITED(status) && WEXITSTATUS(status) == kKilledStatus;
}

void Check(const Scenario& scenario, const std::string& dir, Tally& tally, bool verbose,
           const std::string& where) {
  const std::string path = dir + "/" + scenario.file;
  const bool isHistory = scenario.file != "Tazmerin.ini";
  std::error_code ec;
  if (fs::exists(fs::symlink_status(path, ec))) {
    const std::string text = ReadFileBytes(path);
    bool fine = fs::is_symlink(fs::symlink_status(path, ec)) ||
                (isHistory ? ParseHistoryText(text).has_value() : IsSettingsText(text));
    for (const std::string& own : scenario.userFiles) fine = fine || text == own;
    if (!fine) {
      ++tally.torn;
      if (verbose) std::printf("  torn after %s\n", where.c_str());
    }
  }
  // The next start and close, as the user's next run.
  {
    StderrMessageBox quiet;
    SetMessageBoxService(&quiet);
    PosixSettingsFileSystem files;
    if (isHistory) {
      HistoryStore next(path, files);
      next.Load();
      static_cast<void>(next.Save());
    } else {
      RunProgram(dir, files, nullptr);
    }
    SetMessageBoxService(nullptr);
  }
  const std::vector<std::string> kept = KeptTexts(dir, scenario.file);
  for (const std::string& own : scenario.userTexts) {
    bool found = false;
    for (const std::string& text : kept) found = found || text.find(own) != std::string::npos;
    if (!found) {
      tally.bytesLost += static_cast<long>(own.size());
      if (verbose) std::printf("  lost %zu bytes after %s\n", own.size(), where.c_str());
    }
  }
  for (const auto& [file, bytes] : scenario.untouched) {
    if (ReadFileBytes(dir + "/" + file) != bytes) {
      tally.bytesLost += static_cast<long>(bytes.size());
      if (verbose) std::printf("  %s changed after %s\n", file.c_str(), where.c_str());
    }
  }
  tally.extraBackups += static_cast<long>(kept.size()) - 1;
}

}  // namespace
}  // namespace taz

int main(int argc, char** argv) {
  using namespace taz;
  const bool verbose = argc > 1 && std::string(argv[1]) == "-v";
  const fs::path root =
      fs::temp_directory_path() / ("taz-kill-campaign-" + std::to_string(::getpid()));
  Tally total;
  long changesLost = 0;  // a run's own changes missing when nothing killed it
  std::printf("%-56s %6s %6s %5s %10s %8s\n", "scenario", "runs", "killed", "torn", "bytes lost",
              "backups");
  for (const Scenario& scenario : Scenarios()) {
    Tally tally;
    const std::string dir = (root / "run").string();
    const auto fresh = [&] {
      fs::remove_all(root);
      fs::create_directories(dir);
      scenario.prepare(dir);
    };
    fresh();
    long calls = 0;
    RunChild(scenario, dir, 0, 0, &calls);
    const std::string whole = ReadFileBytes(dir + "/" + scenario.file);
    for (const std::string& part : scenario.whole) {
      if (whole.find(part) == std::string::npos) {
        std::printf("%s: unkilled, the file lacks %s\n", scenario.name, part.c_str());
        ++changesLost;
      }
    }
    for (long call = 1; call <= calls; ++call) {
      for (const bool after : {false, true}) {
        fresh();
        const bool killed = RunChild(scenario, dir, after ? 0 : call, after ? call : 0, nullptr);
        ++tally.runs;
        if (killed) ++tally.killed;
        Check(scenario, dir, tally, verbose,
              std::string(after ? "after" : "before") + " call " + std::to_string(call));
      }
    }
    // For the last column: the backups a run leaves beside the file, on
    // average, kills included.
    std::printf("%-56s %6ld %6ld %5ld %10ld %8.2f\n", scenario.name, tally.runs, tally.killed,
                tally.torn, tally.bytesLost,
                tally.runs > 0
                    ? static_cast<double>(tally.extraBackups) / static_cast<double>(tally.runs)
                    : 0.0);
    total.runs += tally.runs;
    total.killed += tally.killed;
    total.torn += tally.torn;
    total.bytesLost += tally.bytesLost;
  }
  fs::remove_all(root);
  std::printf("%-56s %6ld %6ld %5ld %10ld\n", "all", total.runs, total.killed, total.torn,
              total.bytesLost);
  return total.torn == 0 && total.bytesLost == 0 && changesLost == 0 ? 0 : 1;
}
