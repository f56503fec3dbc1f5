#include "settings/settings_store.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "app/current_settings.h"
#include "app/errors.h"
#include "app/messages.h"
#include "app/program_directory.h"
#include "app/report.h"
#include "settings/fake_window.h"
#include "settings/file_replacement.h"
#include "settings/injecting_file_system.h"
#include "support/scripted_message_box.h"

namespace taz {
namespace {

namespace fs = std::filesystem;
using testing::FileOp;
using testing::ShownMessage;

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TAZ_TEST_DATA_DIR) + "/settings/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool IsRoot() {
  return ::geteuid() == 0;
}

constexpr uid_t kNobody = 65534;

// A temporary program directory with the defaults of a fresh start: the
// settings in force, the template built from the hidden window, English
// messages so the texts below read plainly.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "taz-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    SetProgramDirectory(dir);
    MessageCatalogue = {kEnglishMessages, kJapaneseMessages};
    CurrentSettings = {};
    WindowPlacement = {};
    BuildSettingsTemplate(window);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
    SetProgramDirectory("");
    CurrentSettings = {};
    WindowPlacement = {};
  }

  std::string Path() const { return dir + "/Tazmerin.ini"; }
  std::string BackupPath() const { return Path() + ".bak"; }
  std::set<std::string> Entries(const std::string& directory) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::set<std::string> Entries() const { return Entries(dir); }

  // The first-start file with another language, as a user's earlier run left it.
  std::string EnglishFile() const {
    std::string text = Fixture("first_start.ini");
    text.replace(text.find("LANGUAGE=1"), 10, "LANGUAGE=0");
    return text;
  }
  // The text a save writes when the language in force is Japanese.
  std::string JapaneseFile() const { return Fixture("first_start.ini"); }
  // The English file as a save with dimension 3 in force writes it.
  std::string EnglishFileWithDimension3() const {
    std::string text = EnglishFile();
    text.replace(text.find("DIMENSION=0"), 11, "DIMENSION=3");
    return text;
  }

  ShownMessage Expected(int number, std::string_view path) const {
    const MessageTexts& texts = MessageCatalogue[kLanguageEnglish];
    const std::string file(path);
    const std::string drive = DriveLine(path, kLanguageEnglish);
    const std::string warning = "Tazmerin - Warning!";
    switch (number) {
      case 52:
        return {file + "\r\r" + std::string(texts.MsgBadFileName), warning, MessageButtons::kOk};
      case 57:
        return {drive + "\r\r" + std::string(texts.MsgDriveNotFound), warning,
                MessageButtons::kRetryCancel};
      case 61:
        return {drive + "\r\r" + std::string(texts.MsgDiskFull), warning, MessageButtons::kOk};
      case 70:
        return {drive + "\r\r" + std::string(texts.MsgWriteProtected), "Tazmerin",
                MessageButtons::kRetryCancel};
      case 75:
        return {file + "\r\r" + std::string(texts.MsgBadFileName), warning, MessageButtons::kOk};
      case 76:
        return {file + "\r\r" + std::string(texts.MsgPathNotFound), "Tazmerin",
                MessageButtons::kOk};
      default:
        ADD_FAILURE() << "no expectation for " << number;
        return {};
    }
  }

  void ExpectShown(const std::vector<int>& numbers, std::string_view path) const {
    ASSERT_EQ(box.shown().size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const ShownMessage expected = Expected(numbers[i], path);
      EXPECT_EQ(box.shown()[i].text, expected.text) << numbers[i];
      EXPECT_EQ(box.shown()[i].title, expected.title) << numbers[i];
      EXPECT_EQ(box.shown()[i].buttons, expected.buttons) << numbers[i];
    }
  }

  // Runs `check` as an ordinary user and returns what it returned. Permission
  // bits do not stop root: a run as root hands the directory to nobody and
  // runs `check` in a child process that has become nobody.
  std::string AsOrdinaryUser(const std::function<std::string()>& check) const {
    if (!IsRoot()) return check();
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return "lchown failed";
    }
    if (::chown(dir.c_str(), kNobody, kNobody) != 0) return "chown failed";
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(out[0]);
      const bool dropped =
          ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
      const std::string facts = dropped ? check() : "still root";
      const ssize_t written = ::write(out[1], facts.data(), facts.size());
      ::_exit(written == static_cast<ssize_t>(facts.size()) ? 0 : 1);
    }
    ::close(out[1]);
    std::string facts;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) facts.append(buffer, n);
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return facts;
  }

  // What a save did, as text that crosses from a child process: its result,
  // then the text and title of every box shown.
  std::string SaveFacts() {
    std::string facts = std::to_string(SaveSettings(window));
    for (const ShownMessage& shown : box.shown()) facts += "|" + shown.text + "|" + shown.title;
    return facts;
  }

  // Loads a file the program wrote, so that saves replace it without a backup.
  void LoadEnglishFile() {
    WriteBytes(Path(), EnglishFile());
    LoadSettings(window);
    ASSERT_TRUE(box.shown().empty());
  }

  std::string dir;
  testing::FakeWindow window;
  testing::ScriptedMessageBox box;
};

TEST(WithTrailingSeparator, OnlyAPathEndingInASlashStaysAsItIs) {
  const struct {
    const char* path;
    const char* result;
  } cases[] = {
      {"", ""},
      {"/", "/"},
      {"/opt/tazmerin", "/opt/tazmerin/"},
      {"/opt/tazmerin/", "/opt/tazmerin/"},
      {"bin", "bin/"},
      {"c:", "c:/"},
      {"dir\\", "dir\\/"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithTrailingSeparator(c.path), c.result) << c.path;
}

TEST_F(SettingsStoreTest, SettingsFilePathIsBesideTheProgram) {
  EXPECT_EQ(SettingsFilePath(), Path());
  SetProgramDirectory(dir + "/");
  EXPECT_EQ(SettingsFilePath(), Path());
  SetProgramDirectory("");
  EXPECT_EQ(SettingsFilePath(), "Tazmerin.ini");
}

TEST_F(SettingsStoreTest, FirstStartWritesTheTemplateSilentlyAndTheNextStartReadsIt) {
  LoadSettings(window);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(ReadBytes(Path()), Fixture("first_start.ini"));
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});

  // Second start: the file is read, not written again.
  testing::InjectingFileSystem files;
  CurrentSettings = {};
  BuildSettingsTemplate(window);
  LoadSettings(window);
  ApplySettings(window);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(files.Calls(FileOp::kCreateNew), 0);
  EXPECT_EQ(FormatSettingsDocument(), Fixture("first_start.ini"));
  EXPECT_EQ(CurrentSettings.Language, 1);
  EXPECT_EQ(window.width, 6225);
  EXPECT_EQ(window.top, 1215);
}

TEST_F(SettingsStoreTest, UnusableFilesAreRepairedSilentlyAndTheirBytesKept) {
  const struct {
    const char* name;
    std::string old;
    bool backedUp;
  } cases[] = {
      {"another version", "VERSION=OTHER\r\nLANGUAGE=0\r\nDIMENSION=5\r\n", true},
      {"a foreign file", "[Settings]\r\nlang=en\r\n", true},
      {"a broken line", "VERSION=MORVEL\r\nLANGUAGE=\r\n", true},
      {"binary bytes", std::string("\0\xff\r\n\x01", 5), true},
      {"line feeds only", "VERSION=MORVEL\nLANGUAGE=0\n", true},
      {"an empty file", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(BackupPath(), "older backup");
    WriteBytes(Path(), c.old);
    CurrentSettings = {};
    BuildSettingsTemplate(window);
    LoadSettings(window);
    ApplySettings(window);
    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(ReadBytes(Path()), JapaneseFile());
    EXPECT_EQ(ReadBytes(BackupPath()), c.backedUp ? c.old : "older backup");
    EXPECT_EQ(CurrentSettings.Language, 1);  // nothing of the old file applied
    EXPECT_EQ(CurrentSettings.Dimension, 0);
    EXPECT_EQ(Entries(), (std::set<std::string>{"Tazmerin.ini", "Tazmerin.ini.bak"}));
    // The repaired file mirrors the document: the next save needs no backup.
    fs::remove(BackupPath());
    EXPECT_EQ(SaveSettings(window), kSettingsDone);
    EXPECT_FALSE(fs::exists(BackupPath()));
  }
}

TEST_F(SettingsStoreTest, ASaveKeepsTheUsersLayoutAndChangesOnlyTheValues) {
  WriteBytes(Path(), Fixture("user_layout.ini"));
  LoadSettings(window);
  ApplySettings(window);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(CurrentSettings.Language, 1);  // no LANGUAGE line: the default stays
  EXPECT_EQ(CurrentSettings.Dimension, 4);
  EXPECT_EQ(CurrentSettings.FormColor, 255);
  EXPECT_EQ(window.width, 7000);
  EXPECT_EQ(window.top, 200);  // the uppermost WINDOW_TOP

  CurrentSettings.Language = 0;
  CurrentSettings.Dimension = 7;
  CurrentSettings.FormColor = 0;  // never written back
  WindowPlacement.Width = 7200;   // as the window's layout records it
  WindowPlacement.Height = 3100;
  window.left = 12345;
  window.top = 400;
  EXPECT_EQ(SaveSettings(window), kSettingsDone);
  EXPECT_EQ(ReadBytes(Path()), Fixture("user_layout.expected.ini"));
  EXPECT_FALSE(fs::exists(BackupPath()));
}

TEST_F(SettingsStoreTest, LinesAddedWithoutCrLfSurviveTheNextSave) {
  // As "echo" and "printf" append them to the file.
  const struct {
    const char* added;
    const char* saved;
  } cases[] = {
      {"'my note\n", "'my note\r\n"},
      {"'my note", "'my note\r\n"},
      {"WINDOW_TOP=300\n", "WINDOW_TOP=300\r\n"},
      {"WINDOW_TOP\n", "'WINDOW_TOP\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.added);
    WriteBytes(Path(), EnglishFile() + c.added);
    CurrentSettings = {};
    BuildSettingsTemplate(window);
    LoadSettings(window);
    ApplySettings(window);
    EXPECT_EQ(SaveSettings(window), kSettingsDone);
    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(ReadBytes(Path()), EnglishFile() + c.saved);
    EXPECT_EQ(window.top, 1215);  // the upper WINDOW_TOP line decides
    EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
  }
}

TEST_F(SettingsStoreTest, AMinimisedWindowSavesItsLastNormalPosition) {
  LoadSettings(window);
  WindowPlacement.Left = 2000;
  WindowPlacement.Top = 3000;
  window.normal = false;
  window.left = -32000;
  window.top = -32000;
  EXPECT_EQ(SaveSettings(window), kSettingsDone);
  EXPECT_EQ(GetSettingValue(kKeyWindowLeft), "2000");
  EXPECT_EQ(GetSettingValue(kKeyWindowTop), "3000");
  window.normal = true;
  EXPECT_EQ(SaveSettings(window), kSettingsDone);
  EXPECT_EQ(GetSettingValue(kKeyWindowLeft), "-32000");
}

TEST_F(SettingsStoreTest, ApplyTurnsValuesIntoSettings) {
  const struct {
    std::int16_t key;
    const char* value;
    std::int16_t language;
    std::int16_t dimension;
    float width;
    float height;
    float left;
  } cases[] = {
      {kKeyLanguage, "0", 0, 0, 6225, 2850, 1005},
      {kKeyLanguage, "2", 0, 0, 6225, 2850, 1005},
      {kKeyLanguage, "-1", 0, 0, 6225, 2850, 1005},
      {kKeyLanguage, "0.5", 0, 0, 6225, 2850, 1005},      // half to even: 0
      {kKeyLanguage, "1.5", 0, 0, 6225, 2850, 1005},      // 2: out of range
      {kKeyLanguage, "\"1 0\"", 0, 0, 6225, 2850, 1005},  // blanks ignored: 10
      {kKeyLanguage, " 1", 1, 0, 6225, 2850, 1005},
      {kKeyDimension, "\"1 2\"", 1, 12, 6225, 2850, 1005},
      {kKeyDimension, "2.5", 1, 2, 6225, 2850, 1005},
      {kKeyDimension, "3.5", 1, 4, 6225, 2850, 1005},
      {kKeyDimension, "-3", 1, -3, 6225, 2850, 1005},  // checked when the list is filled
      {kKeyDimension, "abc", 1, 0, 6225, 2850, 1005},  // no number reads as 0
      {kKeyWindowWidth, "10", 1, 0, 240, 2850, 1005},  // 16 pixels of 15 twips
      {kKeyWindowWidth, "241", 1, 0, 241, 2850, 1005},
      {kKeyWindowHeight, "10", 1, 0, 6225, 192, 1005},  // 16 pixels of 12 twips
      {kKeyWindowLeft, "-500.25", 1, 0, 6225, 2850, -500.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SettingKeys[c.key]) + "=" + c.value);
    CurrentSettings = {};
    window = {};
    window.twipsPerPixelY = 12;
    BuildSettingsTemplate(window);
    SetSettingValue(kKeyLanguage, "1");
    SetSettingValue(c.key, c.value);
    ApplySettings(window);
    EXPECT_EQ(CurrentSettings.Language, c.language);
    EXPECT_EQ(CurrentSettings.Dimension, c.dimension);
    EXPECT_EQ(window.width, c.width);
    EXPECT_EQ(window.height, c.height);
    EXPECT_EQ(window.left, c.left);
  }
}

TEST_F(SettingsStoreTest, ALanguageOutOfRangeIsEnglishEvenWithoutALanguageLine) {
  ParseSettingsText("VERSION=MORVEL\r\n");
  CurrentSettings.Language = 5;
  ApplySettings(window);
  EXPECT_EQ(CurrentSettings.Language, 0);
  CurrentSettings.Language = 1;
  ApplySettings(window);
  EXPECT_EQ(CurrentSettings.Language, 1);
}

TEST_F(SettingsStoreTest, AValueOutOfRangeStopsApplyingAndReachesTheCallersTrap) {
  const struct {
    std::int16_t key;
    const char* value;
    int number;
    bool windowRefuses;
  } cases[] = {
      {kKeyLanguage, "40000", kErrOverflow, false},
      {kKeyDimension, "-32769", kErrOverflow, false},
      {kKeyDimension, "1E+400", kErrOverflow, false},
      {kKeyFormColor, "1E+39", kErrOverflow, false},
      {kKeyWindowTop, "10", kErrInvalidPropertyValue, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    CurrentSettings = {};
    window = {};
    if (c.windowRefuses) window.refuseTop = kErrInvalidPropertyValue;
    BuildSettingsTemplate(window);
    SetSettingValue(c.key, c.value);
    SetSettingValue(kKeyWindowWidth, "9000");  // a key after the failing one...
    SetSettingValue(kKeyWindowTop, "10");
    try {
      ApplySettings(window);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.number(), c.number);
    }
    // ...is applied only when it comes before the failing key.
    EXPECT_EQ(window.width, c.key < kKeyWindowWidth ? 6225 : 9000);
    EXPECT_EQ(CurrentSettings.Language, c.key == kKeyLanguage ? 1 : 0);
  }
}

TEST_F(SettingsStoreTest, AValueThatFailedIsNotSavedAndTheKeysAfterItAreKeptAsRead) {
  // A user's file; one value in it fails when applied.
  std::string users = EnglishFile();
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"DIMENSION=0", "DIMENSION=4"},
           {"WINDOW_WIDTH=6225", "WINDOW_WIDTH=7000"},
           {"WINDOW_HEIGHT=2850", "WINDOW_HEIGHT=3000"},
           {"WINDOW_LEFT=1005", "WINDOW_LEFT=500"},
           {"WINDOW_TOP=1215", "WINDOW_TOP=600"}}) {
    users.replace(users.find(from), from.size(), to);
  }
  const struct {
    const char* failing;  // replaces the key's line
    bool windowRefusesTop;
    std::vector<std::string> saved;  // what the save writes for each key
  } cases[] = {
      // The language in force, the user's values for every other key.
      {"LANGUAGE=40000",
       false,
       {"LANGUAGE=1", "DIMENSION=4", "WINDOW_WIDTH=7000", "WINDOW_HEIGHT=3000", "WINDOW_LEFT=500",
        "WINDOW_TOP=600"}},
      {"DIMENSION=1E+400",
       false,
       {"LANGUAGE=0", "DIMENSION=0", "WINDOW_WIDTH=7000", "WINDOW_LEFT=500", "WINDOW_TOP=600"}},
      {"FORM_COLOR=1E+39",
       false,
       {"FORM_COLOR=-1", "DIMENSION=4", "WINDOW_WIDTH=7000", "WINDOW_TOP=600"}},
      // The window's own size; the keys after it as they were.
      {"WINDOW_WIDTH=1E+39",
       false,
       {"DIMENSION=4", "WINDOW_WIDTH=6225", "WINDOW_HEIGHT=3000", "WINDOW_LEFT=500",
        "WINDOW_TOP=600"}},
      {"WINDOW_TOP=600", true, {"WINDOW_WIDTH=7000", "WINDOW_LEFT=500", "WINDOW_TOP=1215"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    const std::string key = std::string(c.failing).substr(0, std::string(c.failing).find('='));
    std::string text = users;
    const std::size_t line = text.find("\r\n" + key + "=");
    if (line == std::string::npos) {
      text += std::string(c.failing) + "\r\n";
    } else {
      text.replace(line + 2, text.find(' ', line) - line - 2, c.failing);
    }
    WriteBytes(Path(), text);
    // A run: defaults, load, apply, close.
    CurrentSettings = {};
    WindowPlacement = {};
    window = {};
    if (c.windowRefusesTop) window.refuseTop = kErrInvalidPropertyValue;
    BuildSettingsTemplate(window);
    LoadSettings(window);
    EXPECT_THROW(ApplySettings(window), Failure);
    WindowPlacement.Width = window.width;  // as the window's layout records it
    WindowPlacement.Height = window.height;
    ASSERT_EQ(SaveSettings(window), kSettingsDone);
    const std::string saved = ReadBytes(Path());
    for (const std::string& expected : c.saved) {
      const std::size_t at = saved.find("\r\n" + expected);
      const char after = at == std::string::npos ? 0 : saved[at + 2 + expected.size()];
      EXPECT_TRUE(after == ' ' || after == '\r') << expected << " in\n" << saved;
    }
    // The next start applies the file without a failure and saves it unchanged.
    CurrentSettings = {};
    WindowPlacement = {};
    window = {};
    BuildSettingsTemplate(window);
    LoadSettings(window);
    EXPECT_NO_THROW(ApplySettings(window));
    WindowPlacement = {window.width, window.height, window.left, window.top};
    ASSERT_EQ(SaveSettings(window), kSettingsDone);
    EXPECT_EQ(ReadBytes(Path()), saved);
    EXPECT_TRUE(box.shown().empty());
  }
}

TEST_F(SettingsStoreTest, SaveFailuresAreReportedAndLeaveTheFileAsItWas) {
  const struct {
    const char* name;
    FileOp op;
    int errnoValue;
    std::vector<MessageResult> answers;
    std::vector<int> reported;
    SettingsResult result;
  } cases[] = {
      {"disk full making the new file", FileOp::kCreateNew, ENOSPC, {}, {61}, kSettingsFailed},
      {"disk full writing", FileOp::kWrite, ENOSPC, {}, {61}, kSettingsFailed},
      {"I/O error writing, retried",
       FileOp::kWrite,
       EIO,
       {MessageResult::kRetry},
       {57},
       kSettingsDone},
      {"I/O error syncing, cancelled",
       FileOp::kSync,
       EIO,
       {MessageResult::kCancel},
       {57},
       kSettingsFailed},
      {"I/O error closing", FileOp::kClose, EIO, {}, {57}, kSettingsFailed},
      {"read-only file system renaming, retried then cancelled",
       FileOp::kRename,
       EROFS,
       {MessageResult::kRetry, MessageResult::kCancel},
       {70, 70},
       kSettingsFailed},
      {"file not writable, retried",
       FileOp::kCheckWritable,
       EACCES,
       {MessageResult::kRetry},
       {70},
       kSettingsDone},
      {"permission bits refused", FileOp::kCopyPermissions, EPERM, {}, {70}, kSettingsFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadEnglishFile();
    testing::InjectingFileSystem files;
    const int times = c.reported.size() > 1 ? 2 : 1;
    files.FailNext(c.op, c.errnoValue, times);
    box.Clear();
    CurrentSettings.Language = 0;  // English reports
    CurrentSettings.Dimension = 3;
    for (MessageResult answer : c.answers) box.Answer({answer});
    const SettingsResult result = SaveSettings(window);
    EXPECT_EQ(result, c.result);
    ExpectShown(c.reported, Path());
    EXPECT_EQ(ReadBytes(Path()),
              result == kSettingsDone ? EnglishFileWithDimension3() : EnglishFile());
    EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
    CurrentSettings = {};
    box.Clear();
  }
}

// The number of a process that has ended.
long EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return static_cast<long>(child);
}

TEST_F(SettingsStoreTest, ASaveRemovesTheTemporaryFilesThatCutShortSavesLeft) {
  const std::string host = ThisHostName();
  const long running = static_cast<long>(::getppid());
  const long ended = EndedProcess();
  const struct {
    std::string name;
    bool old;  // last changed two hours ago
    bool removed;
  } cases[] = {
      {TemporaryFileName("Tazmerin.ini", host, ended, 0), false, true},
      {TemporaryFileName("Tazmerin.ini", host, running, 3), false, false},
      {TemporaryFileName("Tazmerin.ini", host, running, 4), true, true},
      {TemporaryFileName("Tazmerin.ini", "otherhost", ended, 0), false, false},
      {TemporaryFileName("Tazmerin.ini", "otherhost", running, 1), true, true},
      {TemporaryFileName("Tazmerin.ini.bak", host, ended, 0), false, true},
      // Named before the names carried the host: only the age tells.
      {".Tazmerin.ini." + std::to_string(ended) + "-0.tmp", false, false},
      {".Tazmerin.ini." + std::to_string(ended) + "-1.tmp", true, true},
      // Not ours.
      {".Tazmerin.ini.notes.tmp", true, false},
      {".Other.ini." + host + "." + std::to_string(ended) + "-0.tmp", true, false},
      {"Tazmerin.ini." + host + "." + std::to_string(ended) + "-0.tmp", true, false},
      {".Tazmerin.ini." + host + "." + std::to_string(ended) + "-0.tmp.keep", true, false},
  };
  std::set<std::string> kept = {"Tazmerin.ini", "Tazmerin.ini.bak"};
  for (const auto& c : cases) {
    WriteBytes(dir + "/" + c.name, "partial");
    if (c.old) {
      const auto twoHoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
      fs::last_write_time(dir + "/" + c.name, twoHoursAgo);
    }
    if (!c.removed) kept.insert(c.name);
  }
  // A foreign file is replaced: its backup is written, then the new file.
  WriteBytes(Path(), "[foreign]\r\n");
  LoadSettings(window);
  EXPECT_EQ(ReadBytes(Path()), JapaneseFile());
  EXPECT_EQ(Entries(), kept);
  EXPECT_TRUE(box.shown().empty());

  // What a save cut short leaves is named with this host and process.
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kRename, EIO);
  files.FailNext(FileOp::kRemove, EIO, 1, ".tmp");
  box.Answer({MessageResult::kCancel});
  EXPECT_EQ(SaveSettings(window), kSettingsFailed);
  kept.insert(TemporaryFileName("Tazmerin.ini", host, static_cast<long>(::getpid()), 0));
  EXPECT_EQ(Entries(), kept);
}

TEST_F(SettingsStoreTest, ARetriedSaveWritesTheNewSettings) {
  LoadEnglishFile();
  CurrentSettings.Language = 1;
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kRename, EIO);
  box.Answer({MessageResult::kRetry});
  EXPECT_EQ(SaveSettings(window), kSettingsDone);
  EXPECT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(files.Calls(FileOp::kRename), 2);
  EXPECT_EQ(ReadBytes(Path()), JapaneseFile());
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

TEST_F(SettingsStoreTest, LoadFailuresAreReportedAndRetryReadsAgain) {
  const struct {
    const char* name;
    FileOp op;
    int errnoValue;
    std::vector<MessageResult> answers;
    std::vector<int> reported;
    bool parsed;
  } cases[] = {
      {"I/O error reading, retried", FileOp::kReadFile, EIO, {MessageResult::kRetry}, {57}, true},
      {"I/O error reading, cancelled",
       FileOp::kReadFile,
       EIO,
       {MessageResult::kCancel},
       {57},
       false},
      {"no permission to look, retried then cancelled",
       FileOp::kStat,
       EACCES,
       {MessageResult::kRetry, MessageResult::kCancel},
       {70, 70},
       false},
      {"no permission to read, retried",
       FileOp::kReadFile,
       EACCES,
       {MessageResult::kRetry},
       {70},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(Path(), EnglishFile());
    testing::InjectingFileSystem files;
    files.FailNext(c.op, c.errnoValue, static_cast<int>(c.reported.size()));
    CurrentSettings.Language = 0;
    BuildSettingsTemplate(window);
    const std::string templateText = FormatSettingsDocument();
    box.Clear();
    for (MessageResult answer : c.answers) box.Answer({answer});
    LoadSettings(window);
    ExpectShown(c.reported, Path());
    EXPECT_EQ(FormatSettingsDocument(), c.parsed ? EnglishFile() : templateText);
    EXPECT_EQ(ReadBytes(Path()), EnglishFile());  // untouched
    EXPECT_EQ(files.Calls(FileOp::kCreateNew), 0);
  }
}

TEST_F(SettingsStoreTest, TheSaveAfterAFailedReadKeepsTheOldFileAsBackup) {
  WriteBytes(Path(), Fixture("user_layout.ini"));
  {
    testing::InjectingFileSystem files;
    files.FailNext(FileOp::kReadFile, EIO);
    box.Answer({MessageResult::kCancel});
    LoadSettings(window);
  }
  ApplySettings(window);  // the template's values
  EXPECT_EQ(CurrentSettings.Language, 0);
  CurrentSettings.Language = 1;
  EXPECT_EQ(SaveSettings(window), kSettingsDone);
  EXPECT_EQ(ReadBytes(BackupPath()), Fixture("user_layout.ini"));
  EXPECT_EQ(ReadBytes(Path()), JapaneseFile());
}

TEST_F(SettingsStoreTest, NoBackupNoReplacement) {
  const std::string foreign = "[Settings]\r\nlang=en\r\n";
  WriteBytes(Path(), foreign);
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kCreateNew, EIO, 1, ".bak");
  CurrentSettings.Language = 0;
  box.Answer({MessageResult::kCancel});
  LoadSettings(window);
  ExpectShown({57}, Path());
  EXPECT_EQ(ReadBytes(Path()), foreign);
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
  // At the end of the run the backup is tried again before the file is replaced.
  EXPECT_EQ(SaveSettings(window), kSettingsDone);
  EXPECT_EQ(ReadBytes(BackupPath()), foreign);
}

TEST_F(SettingsStoreTest, ADirectoryWhereTheFileShouldBeIsAnAccessError) {
  fs::create_directory(Path());
  CurrentSettings.Language = 0;
  LoadSettings(window);
  EXPECT_EQ(SaveSettings(window), kSettingsFailed);
  ExpectShown({75, 75}, Path());
  EXPECT_TRUE(fs::is_directory(Path()));
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

TEST_F(SettingsStoreTest, APipeWhereTheFileShouldBeIsNeitherReadNorReplaced) {
  // Reading a pipe would wait for a writer for ever, at start and at exit.
  ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
  CurrentSettings.Language = 0;
  LoadSettings(window);
  EXPECT_EQ(SaveSettings(window), kSettingsFailed);
  ExpectShown({75, 75}, Path());
  EXPECT_TRUE(fs::is_fifo(Path()));
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

TEST_F(SettingsStoreTest, AMissingDirectoryIsPathNotFound) {
  SetProgramDirectory(dir + "/gone");
  CurrentSettings.Language = 0;
  LoadSettings(window);  // no silent repair: the file could not be made
  EXPECT_EQ(SaveSettings(window), kSettingsFailed);
  ExpectShown({76, 76}, dir + "/gone/Tazmerin.ini");
  EXPECT_TRUE(Entries().empty());
}

TEST_F(SettingsStoreTest, ASymbolicLinkIsFollowedAndItsTargetReplaced) {
  fs::create_directory(dir + "/real");
  WriteBytes(dir + "/real/settings.ini", EnglishFile());
  fs::create_symlink("real/settings.ini", Path());
  LoadSettings(window);
  CurrentSettings.Language = 1;
  EXPECT_EQ(SaveSettings(window), kSettingsDone);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_TRUE(fs::is_symlink(Path()));
  EXPECT_EQ(ReadBytes(dir + "/real/settings.ini"), JapaneseFile());
  EXPECT_EQ(Entries(dir + "/real"), std::set<std::string>{"settings.ini"});
}

TEST_F(SettingsStoreTest, ALoopOfSymbolicLinksIsABadFileName) {
  fs::create_symlink("Tazmerin.ini", Path());
  CurrentSettings.Language = 0;
  LoadSettings(window);
  EXPECT_EQ(SaveSettings(window), kSettingsFailed);
  ExpectShown({52, 52}, Path());
  EXPECT_TRUE(fs::is_symlink(Path()));
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

TEST_F(SettingsStoreTest, TheFileKeepsItsPermissionBits) {
  LoadEnglishFile();
  CurrentSettings.Language = 1;
  ::chmod(Path().c_str(), 0640);
  EXPECT_EQ(SaveSettings(window), kSettingsDone);
  struct stat st {};
  ASSERT_EQ(::stat(Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes(Path()), JapaneseFile());
}

TEST_F(SettingsStoreTest, AFileTheUserMayNotWriteIsPermissionDenied) {
  LoadEnglishFile();
  ::chmod(Path().c_str(), 0444);
  CurrentSettings.Language = 0;
  CurrentSettings.Dimension = 3;
  const ShownMessage expected = Expected(70, Path());
  EXPECT_EQ(AsOrdinaryUser([this] { return SaveFacts(); }),
            std::to_string(kSettingsFailed) + "|" + expected.text + "|" + expected.title);
  EXPECT_EQ(ReadBytes(Path()), EnglishFile());
}

TEST_F(SettingsStoreTest, WithoutRoomForANewFileTheFileIsWrittenInPlace) {
  LoadEnglishFile();
  CurrentSettings.Language = 1;
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kCreateNew, EACCES);
  EXPECT_EQ(SaveSettings(window), kSettingsDone);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(files.Calls(FileOp::kOpenExisting), 1);
  EXPECT_EQ(ReadBytes(Path()), JapaneseFile());
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

TEST_F(SettingsStoreTest, AnInPlaceWriteThatFailsPutsTheOldBytesBack) {
  // Longer than the new text, so a cut-short file would show.
  const std::string old = EnglishFile() + "'" + std::string(300, '=') + "\r\n";
  WriteBytes(Path(), old);
  LoadSettings(window);
  SettingsDocument.pop_back();
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kCreateNew, EACCES);
  files.FailNext(FileOp::kSync, ENOSPC);
  CurrentSettings.Language = 0;
  EXPECT_EQ(SaveSettings(window), kSettingsFailed);
  ExpectShown({61}, Path());
  EXPECT_EQ(ReadBytes(Path()), old);
}

TEST_F(SettingsStoreTest, AReadOnlyDirectoryStillTakesTheFileInPlace) {
  LoadEnglishFile();
  CurrentSettings.Language = 1;
  ::chmod(dir.c_str(), 0555);
  EXPECT_EQ(AsOrdinaryUser([this] { return SaveFacts(); }), std::to_string(kSettingsDone));
  ::chmod(dir.c_str(), 0755);
  EXPECT_EQ(ReadBytes(Path()), JapaneseFile());
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

}  // namespace
}  // namespace taz
