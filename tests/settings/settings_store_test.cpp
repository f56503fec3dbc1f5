#include "settings/settings_store.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/errors.h"
#include "app/messages.h"
#include "app/report.h"
#include "app/settings_record.h"
#include "settings/fake_window.h"
#include "settings/file_replacement.h"
#include "settings/injecting_file_system.h"
#include "support/file_text.h"
#include "support/scoped_variable.h"
#include "support/scripted_message_box.h"
#include "support/temp_dir.h"

namespace taz {
namespace {

namespace fs = std::filesystem;
using testing::FileOp;
using testing::ShownMessage;

using testing::ReadFileBytes;
using testing::SettingsFixture;
using testing::WriteFileBytes;

// The settings file beside a portable program in `directory`.
SettingsLocation BesideTheProgramIn(const std::string& directory) {
  const std::string path = directory + "/Tazmerin.ini";
  // The same path for reading and writing, and no folder to be made before the first save.
  return {path, path, ""};
}

bool IsRoot() {
  return ::geteuid() == 0;
}

// The number Linux systems usually give to nobody; the child process takes it as user and as
// group.
constexpr uid_t kNobody = 65534;

// The real file system with the answers of CheckWritable chosen per path.
class RefusingFileSystem : public PosixSettingsFileSystem {
 public:
  std::map<std::string, int> refused;  // path -> errno value
  int CheckWritable(const std::string& path) override {
    const auto it = refused.find(path);
    // Paths are compared as whole strings; one that is not listed gets the real answer.
    return it != refused.end() ? it->second : PosixSettingsFileSystem::CheckWritable(path);
  }
};

// "@" in `text` replaced by `root`.
std::string Under(const std::string& root, std::string text) {
  // Goes on until no @ is left, so root must not contain one itself, or the loop would not end.
  for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, root);
  return text;
}

// A temporary program directory with the defaults of a fresh start: the
// settings in force, the template built from the hidden window, English
// messages so the texts below read plainly.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.laidOut = {};
    // Load writes this template when there is no usable file, so a test that makes a new store has
    // to build it again.
    store.BuildTemplate(window);
  }
  void TearDown() override { window.laidOut = {}; }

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
    std::string text = SettingsFixture("first_start.ini");
    // The old and new text are both 10 characters long, so the comment behind the value keeps its
    // column and the file its size.
    text.replace(text.find("LANGUAGE=1"), 10, "LANGUAGE=0");
    return text;
  }
  // The text a save writes when the language in force is Japanese.
  std::string JapaneseFile() const { return SettingsFixture("first_start.ini"); }
  // The English file as a save with dimension 3 in force writes it.
  std::string EnglishFileWithDimension3() const {
    std::string text = EnglishFile();
    text.replace(text.find("DIMENSION=0"), 11, "DIMENSION=3");
    return text;
  }

  ShownMessage Expected(int number, std::string_view path) const {
    const MessageTexts& texts = MessageCatalogue[kLanguageEnglish];
    const std::string file(path);
    // The drive, then the file concerned.
    const std::string drive = DriveLine(path, kLanguageEnglish) + (path.empty() ? "" : "\r" + file);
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
    // Must end the helper on a mismatch, since the loop below indexes the shown boxes by the
    // expected count.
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
      // lchown changes a symbolic link itself; chown would go through it to the target, and fail
      // on a dangling link.
      if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return "lchown failed";
    }
    // The iterator gives what lies in the directory but not the directory itself.
    if (::chown(dir.c_str(), kNobody, kNobody) != 0) return "chown failed";
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    // The child works on a copy of the memory. What it does to the store, the settings or the box
    // is lost to the parent; what it does to files stays. That is why check returns its findings
    // as text, sent through the pipe.
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(out[0]);
      // The order matters: once setuid has given up root, the process may no longer change its
      // groups.
      const bool dropped =
          ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
      // A failed change of user is sent back as text, so the caller's comparison fails instead of
      // passing with root's rights.
      const std::string facts = dropped ? check() : "still root";
      // The child then leaves through _exit, which runs no destructors and no exit handlers;
      // otherwise it could clean up the temporary directory the parent still needs.
      const ssize_t written = ::write(out[1], facts.data(), facts.size());
      ::_exit(written == static_cast<ssize_t>(facts.size()) ? 0 : 1);
    }
    ::close(out[1]);
    std::string facts;
    char buffer[4096];
    // Ends at end of file, which is reached because the parent has closed its own writing end and
    // the child closes the other by ending. Reading before waitpid also keeps a long text from
    // blocking the child on a full pipe.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) facts.append(buffer, n);
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return facts;
  }

  // Runs `check` in a child process and returns what it returned.
  std::string AsChild(const std::function<std::string()>& check) const {
    int out[2];
    if (::pipe(out) != 0) return "";
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(out[0]);
      const std::string facts = check();
      const ssize_t written = ::write(out[1], facts.data(), facts.size());
      ::_exit(written == static_cast<ssize_t>(facts.size()) ? 0 : 1);
    }
    ::close(out[1]);
    std::string facts;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) facts.append(buffer, n);
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return facts;
  }

  // What a save did, as text that crosses from a child process: its result,
  // then the text and title of every box shown.
  std::string SaveFacts() {
    // The form is result|text|title, with a further text and title for each box. Boxes shown
    // before the save, such as those of a preceding Load, are included unless the box was cleared.
    std::string facts = std::to_string(store.Save(settings, window));
    for (const ShownMessage& shown : box.shown()) facts += "|" + shown.text + "|" + shown.title;
    return facts;
  }

  // Loads a file the program wrote, so that saves replace it without a backup.
  void LoadEnglishFile() {
    WriteFileBytes(Path(), EnglishFile());
    store.Load(settings, window);
    ASSERT_TRUE(box.shown().empty());
  }

  // Members are initialised in this order: dir needs temp, and store needs dir. Moving them apart
  // would use one before it is built.
  testing::TempDir temp{"taz-settings"};
  std::string dir = temp.str();
  SettingsStore store{BesideTheProgramIn(dir)};
  testing::FakeWindow window;
  SettingsRecord settings;
  testing::ScriptedMessageBox box;  // English reports
};

// An empty path stays empty, since a slash would turn it into the root. A colon or a backslash at
// the end counts as an ordinary character and gets its slash.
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

TEST_F(SettingsStoreTest, FirstStartWritesTheTemplateSilentlyAndTheNextStartReadsIt) {
  store.Load(settings, window);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(ReadFileBytes(Path()), SettingsFixture("first_start.ini"));
  // Nothing but the file itself: the temporary file it was written through is gone, and with
  // nothing to replace there is no backup.
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});

  // Second start: the file is read, not written again.
  testing::InjectingFileSystem files;
  // Settings and template are made anew, as a new process would have them, so that the values
  // checked below must come from the file.
  settings = {};
  store.BuildTemplate(window);
  store.Load(settings, window);
  store.Apply(settings, window);
  EXPECT_TRUE(box.shown().empty());
  // Without a plan the injecting file system merely counts; no file created means the second start
  // wrote nothing.
  EXPECT_EQ(files.Calls(FileOp::kCreateNew), 0);
  EXPECT_EQ(store.Document().Format(), SettingsFixture("first_start.ini"));
  EXPECT_EQ(settings.Language, 1);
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
    WriteFileBytes(BackupPath(), "older backup");
    WriteFileBytes(Path(), c.old);
    settings = {};
    store.BuildTemplate(window);
    store.Load(settings, window);
    store.Apply(settings, window);
    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(ReadFileBytes(Path()), JapaneseFile());
    // A backup never replaces another: the next number is taken.
    EXPECT_EQ(ReadFileBytes(BackupPath()), "older backup");
    if (c.backedUp) {
      EXPECT_EQ(ReadFileBytes(BackupPath() + ".1"), c.old);
    }
    EXPECT_EQ(settings.Language, 1);  // nothing of the old file applied
    EXPECT_EQ(settings.Dimension, 0);
    std::set<std::string> entries{"Tazmerin.ini", "Tazmerin.ini.bak"};
    if (c.backedUp) entries.insert("Tazmerin.ini.bak.1");
    EXPECT_EQ(Entries(), entries);
    // The repaired file mirrors the document: the next save needs no backup.
    fs::remove(BackupPath());
    fs::remove(BackupPath() + ".1");
    settings.Dimension = 2;
    EXPECT_EQ(store.Save(settings, window), kSettingsDone);
    EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
  }
}

TEST_F(SettingsStoreTest, ASaveKeepsTheUsersLayoutAndChangesOnlyTheValues) {
  WriteFileBytes(Path(), SettingsFixture("user_layout.ini"));
  store.Load(settings, window);
  store.Apply(settings, window);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(settings.Language, 1);  // no LANGUAGE line: the default stays
  EXPECT_EQ(settings.Dimension, 4);
  EXPECT_EQ(settings.FormColor, 255);
  EXPECT_EQ(window.width, 7000);
  EXPECT_EQ(window.top, 200);  // the uppermost WINDOW_TOP

  settings.Language = 0;
  settings.Dimension = 7;
  settings.FormColor = 0;       // never written back
  // The saved width and height follow what the layout recorded, while left and top are taken from
  // the window itself as long as it is in the normal state. The two are given different sources
  // here so that a mix-up shows.
  window.laidOut.Width = 7200;  // as the window's layout records it
  window.laidOut.Height = 3100;
  window.left = 12345;
  window.top = 400;
  EXPECT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_EQ(ReadFileBytes(Path()), SettingsFixture("user_layout.expected.ini"));
  EXPECT_FALSE(fs::exists(BackupPath()));
}

// Text behind the last CR LF is accepted with a bare line feed or no line end at all, and is
// written back with CR LF. A key without a value is saved with a comment mark in front, which
// keeps the text and leaves the file valid for the next start.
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
    WriteFileBytes(Path(), EnglishFile() + c.added);
    settings = {};
    store.BuildTemplate(window);
    store.Load(settings, window);
    store.Apply(settings, window);
    EXPECT_EQ(store.Save(settings, window), kSettingsDone);
    EXPECT_TRUE(box.shown().empty());
    // The lines before the added one must come back byte for byte, comments and columns included.
    EXPECT_EQ(ReadFileBytes(Path()), EnglishFile() + c.saved);
    EXPECT_EQ(window.top, 1215);  // the upper WINDOW_TOP line decides
    EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
  }
}

TEST_F(SettingsStoreTest, AMinimisedWindowSavesItsLastNormalPosition) {
  store.Load(settings, window);
  window.laidOut.Left = 2000;
  window.laidOut.Top = 3000;
  window.normal = false;
  window.left = -32000;
  window.top = -32000;
  EXPECT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_EQ(store.Document().Get(kKeyWindowLeft), "2000");
  EXPECT_EQ(store.Document().Get(kKeyWindowTop), "3000");
  // Back in the normal state the same -32000 is saved. The window's state decides which position
  // is taken, not whether the number looks sensible.
  window.normal = true;
  EXPECT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_EQ(store.Document().Get(kKeyWindowLeft), "-32000");
}

// Values are read as numbers and rounded half to even: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and
// 3.5 gives 4. A language other than 0 or 1 then falls back to 0, so 1.5 ends as 0 as well.
// Dimension is not limited here, and -3 passes through.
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
    SCOPED_TRACE(std::string(kSettingKeyNames[c.key]) + "=" + c.value);
    settings = {};
    window = {};
    // Differs from the horizontal 15 so that mixed-up axes show: the smallest width is 16 * 15 =
    // 240 and the smallest height 16 * 12 = 192.
    window.twipsPerPixelY = 12;
    store.BuildTemplate(window);
    // The template's own placeholder is 0. With 1 set first, the rows for other keys expect
    // language 1; a row for the language itself overwrites it on the next line.
    store.Document().Set(kKeyLanguage, "1");
    store.Document().Set(c.key, c.value);
    store.Apply(settings, window);
    EXPECT_EQ(settings.Language, c.language);
    EXPECT_EQ(settings.Dimension, c.dimension);
    EXPECT_EQ(window.width, c.width);
    EXPECT_EQ(window.height, c.height);
    EXPECT_EQ(window.left, c.left);
  }
}

TEST_F(SettingsStoreTest, ALanguageOutOfRangeIsEnglishEvenWithoutALanguageLine) {
  // A valid text with no LANGUAGE line: Apply takes no new value but still checks the one in
  // force, turning 5 into 0 and leaving 1.
  store.Document().Parse("VERSION=MORVEL\r\n");
  settings.Language = 5;
  store.Apply(settings, window);
  EXPECT_EQ(settings.Language, 0);
  settings.Language = 1;
  store.Apply(settings, window);
  EXPECT_EQ(settings.Language, 1);
}

// Each number lies just outside or far outside its type. 40000 is above 32767 and -32769 one below
// -32768, the limits of a signed 16-bit integer; 1E+39 is beyond the largest float, about 3.4E+38,
// and 1E+400 beyond a double.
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
    settings = {};
    window = {};
    // Makes SetTop throw, the one failure here that comes from the window and not from reading the
    // number.
    if (c.windowRefuses) window.refuseTop = kErrInvalidPropertyValue;
    store.BuildTemplate(window);
    store.Document().Set(c.key, c.value);
    store.Document().Set(kKeyWindowWidth, "9000");  // a key after the failing one...
    store.Document().Set(kKeyWindowTop, "10");
    try {
      store.Apply(settings, window);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.number(), c.number);
    }
    // ...is applied only when it comes before the failing key.
    EXPECT_EQ(window.width, c.key < kKeyWindowWidth ? 6225 : 9000);
    // LANGUAGE is applied before the other keys in the table. If it fails, the default 1 stays;
    // otherwise the template's 0 is in force by the time a later key fails.
    EXPECT_EQ(settings.Language, c.key == kKeyLanguage ? 1 : 0);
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
    // The failing key is saved with the value in force, such as DIMENSION=0 or WINDOW_TOP=1215, so
    // the bad text does not fail again at the next start. Keys behind it were not applied, yet
    // keep the user's values and not the defaults.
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
    // The CR LF in front ties the match to the start of a line. A key the file does not have, as
    // FORM_COLOR, is added at the end instead.
    const std::size_t line = text.find("\r\n" + key + "=");
    if (line == std::string::npos) {
      text += std::string(c.failing) + "\r\n";
    } else {
      // Replaces the old KEY=value and leaves its comment. line points at the CR LF, so the text
      // starts at line + 2 and runs to the first blank: for LANGUAGE=0 that is 10 characters.
      text.replace(line + 2, text.find(' ', line) - line - 2, c.failing);
    }
    WriteFileBytes(Path(), text);
    // A run: defaults, load, apply, close.
    settings = {};
    window.laidOut = {};
    // Also clears refuseTop, so a refusal set for an earlier row does not carry over.
    window = {};
    if (c.windowRefusesTop) window.refuseTop = kErrInvalidPropertyValue;
    store.BuildTemplate(window);
    store.Load(settings, window);
    EXPECT_THROW(store.Apply(settings, window), Failure);
    window.laidOut.Width = window.width;  // as the window's layout records it
    window.laidOut.Height = window.height;
    ASSERT_EQ(store.Save(settings, window), kSettingsDone);
    const std::string saved = ReadFileBytes(Path());
    for (const std::string& expected : c.saved) {
      const std::size_t at = saved.find("\r\n" + expected);
      // The character behind the match must be a blank or a CR; otherwise DIMENSION=4 would also
      // be found in DIMENSION=40.
      const char after = at == std::string::npos ? 0 : saved[at + 2 + expected.size()];
      EXPECT_TRUE(after == ' ' || after == '\r') << expected << " in\n" << saved;
    }
    // The next start applies the file without a failure and saves it unchanged.
    settings = {};
    window.laidOut = {};
    window = {};
    store.BuildTemplate(window);
    store.Load(settings, window);
    EXPECT_NO_THROW(store.Apply(settings, window));
    // In the order width, height, left, top. With the layout equal to what was applied, the save
    // has nothing to change, and the file must come back byte for byte.
    window.laidOut = {window.width, window.height, window.left, window.top};
    ASSERT_EQ(store.Save(settings, window), kSettingsDone);
    EXPECT_EQ(ReadFileBytes(Path()), saved);
    EXPECT_TRUE(box.shown().empty());
  }
}

// A save that fails must leave the old bytes complete and no temporary file behind, whichever step
// failed. A box with Retry runs the save again when it is answered so; a full disk shows a box
// with OK alone and ends the save.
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
    // Made after the file has been loaded, so the planned failure meets the save and not the load,
    // and gone again at the end of the round.
    testing::InjectingFileSystem files;
    // One failure for each expected box: the row that reports 70 twice must fail again on its
    // retry, while in rows with one box a retry succeeds.
    const int times = c.reported.size() > 1 ? 2 : 1;
    files.FailNext(c.op, c.errnoValue, times);
    box.Clear();
    settings.Language = 0;  // an English file
    settings.Dimension = 3;
    for (MessageResult answer : c.answers) box.Answer({answer});
    const SettingsResult result = store.Save(settings, window);
    EXPECT_EQ(result, c.result);
    ExpectShown(c.reported, Path());
    // Nothing in between is allowed: the file holds either the complete new text or the complete
    // old one.
    EXPECT_EQ(ReadFileBytes(Path()),
              result == kSettingsDone ? EnglishFileWithDimension3() : EnglishFile());
    EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
    settings = {};
    box.Clear();
  }
}

// The number of a process that has ended.
long EndedProcess() {
  // The child ends at once and is collected with waitpid. Without that it would remain as a
  // zombie, whose number still counts as an existing process.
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
    WriteFileBytes(dir + "/" + c.name, "partial");
    if (c.old) {
      const auto twoHoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
      fs::last_write_time(dir + "/" + c.name, twoHoursAgo);
    }
    if (!c.removed) kept.insert(c.name);
  }
  // A foreign file is replaced: its backup is written, then the new file.
  WriteFileBytes(Path(), "[foreign]\r\n");
  store.Load(settings, window);
  EXPECT_EQ(ReadFileBytes(Path()), JapaneseFile());
  EXPECT_EQ(Entries(), kept);
  EXPECT_TRUE(box.shown().empty());

  // What a save cut short leaves is named with this host and process.
  settings.Language = 0;
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kRename, EIO);
  files.FailNext(FileOp::kRemove, EIO, 1, ".tmp");
  box.Answer({MessageResult::kCancel});
  EXPECT_EQ(store.Save(settings, window), kSettingsFailed);
  kept.insert(TemporaryFileName("Tazmerin.ini", host, static_cast<long>(::getpid()), 0));
  EXPECT_EQ(Entries(), kept);
}

// A backup cut short leaves its temporary file beside the settings; the
// next start, which needs no backup, removes it all the same, whichever
// backup it was.
TEST_F(SettingsStoreTest, AStartRemovesWhatACutShortBackupLeft) {
  WriteFileBytes(BackupPath(), "a first backup");
  const long ended = EndedProcess();
  WriteFileBytes(dir + "/" + TemporaryFileName("Tazmerin.ini.bak", ThisHostName(), ended, 0),
                 "partial");
  // As earlier versions named the second backup's.
  WriteFileBytes(dir + "/" + TemporaryFileName("Tazmerin.ini.bak.1", ThisHostName(), ended, 0),
                 "partial");
  LoadEnglishFile();
  EXPECT_EQ(Entries(), (std::set<std::string>{"Tazmerin.ini", "Tazmerin.ini.bak"}));
}

TEST_F(SettingsStoreTest, ARetriedSaveWritesTheNewSettings) {
  LoadEnglishFile();
  settings.Language = 1;
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kRename, EIO);
  box.Answer({MessageResult::kRetry});
  EXPECT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_EQ(box.shown().size(), 1u);
  // The retry repeats the replacement from the start, so a second rename is made. The loaded file
  // needs no backup, which would have added a rename of its own.
  EXPECT_EQ(files.Calls(FileOp::kRename), 2);
  EXPECT_EQ(ReadFileBytes(Path()), JapaneseFile());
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
      {"I/O error reading, retried",
       FileOp::kReadFileUpTo,
       EIO,
       {MessageResult::kRetry},
       {57},
       true},
      {"I/O error reading, cancelled",
       FileOp::kReadFileUpTo,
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
       FileOp::kReadFileUpTo,
       EACCES,
       {MessageResult::kRetry},
       {70},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(Path(), EnglishFile());
    testing::InjectingFileSystem files;
    files.FailNext(c.op, c.errnoValue, static_cast<int>(c.reported.size()));
    settings.Language = 0;
    store.BuildTemplate(window);
    const std::string templateText = store.Document().Format();
    box.Clear();
    for (MessageResult answer : c.answers) box.Answer({answer});
    store.Load(settings, window);
    ExpectShown(c.reported, Path());
    EXPECT_EQ(store.Document().Format(), c.parsed ? EnglishFile() : templateText);
    EXPECT_EQ(ReadFileBytes(Path()), EnglishFile());  // untouched
    EXPECT_EQ(files.Calls(FileOp::kCreateNew), 0);
  }
}

TEST_F(SettingsStoreTest, TheSaveAfterAFailedReadKeepsTheOldFileAsBackup) {
  WriteFileBytes(Path(), SettingsFixture("user_layout.ini"));
  {
    testing::InjectingFileSystem files;
    files.FailNext(FileOp::kReadFileUpTo, EIO, 1, "/Tazmerin.ini");
    box.Answer({MessageResult::kCancel});
    store.Load(settings, window);
  }
  store.Apply(settings, window);  // the template's values
  EXPECT_EQ(settings.Language, 0);
  settings.Language = 1;
  EXPECT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_EQ(ReadFileBytes(BackupPath()), SettingsFixture("user_layout.ini"));
  EXPECT_EQ(ReadFileBytes(Path()), JapaneseFile());
}

TEST_F(SettingsStoreTest, NoBackupNoReplacement) {
  const std::string foreign = "[Settings]\r\nlang=en\r\n";
  WriteFileBytes(Path(), foreign);
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kCreateNew, EIO, 1, ".bak");
  settings.Language = 0;
  box.Answer({MessageResult::kCancel});
  store.Load(settings, window);
  ExpectShown({57}, BackupPath());  // names the file it could not write
  EXPECT_EQ(ReadFileBytes(Path()), foreign);
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
  // At the end of the run the backup is tried again before the file is replaced.
  EXPECT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_EQ(ReadFileBytes(BackupPath()), foreign);
}

TEST_F(SettingsStoreTest, ADirectoryWhereTheFileShouldBeIsAnAccessError) {
  fs::create_directory(Path());
  settings.Language = 0;
  store.Load(settings, window);
  EXPECT_EQ(store.Save(settings, window), kSettingsFailed);
  // One report from the start and one from the save: both find something that is not a regular
  // file and leave it in place.
  ExpectShown({75, 75}, Path());
  EXPECT_TRUE(fs::is_directory(Path()));
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

TEST_F(SettingsStoreTest, APipeWhereTheFileShouldBeIsNeitherReadNorReplaced) {
  // Reading a pipe would wait for a writer for ever, at start and at exit.
  ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
  settings.Language = 0;
  store.Load(settings, window);
  EXPECT_EQ(store.Save(settings, window), kSettingsFailed);
  ExpectShown({75, 75}, Path());
  EXPECT_TRUE(fs::is_fifo(Path()));
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

TEST_F(SettingsStoreTest, AMissingDirectoryIsPathNotFound) {
  // A new store has no template yet, hence the BuildTemplate below. Its location names no folder
  // to make, so the missing directory is reported and not created.
  store = SettingsStore(BesideTheProgramIn(dir + "/gone"));
  store.BuildTemplate(window);
  settings.Language = 0;
  store.Load(settings, window);  // no silent repair: the file could not be made
  EXPECT_EQ(store.Save(settings, window), kSettingsFailed);
  ExpectShown({76, 76}, dir + "/gone/Tazmerin.ini");
  EXPECT_TRUE(Entries().empty());
}

TEST_F(SettingsStoreTest, ASymbolicLinkIsFollowedAndItsTargetReplaced) {
  fs::create_directory(dir + "/real");
  WriteFileBytes(dir + "/real/settings.ini", EnglishFile());
  // The target is relative and has to be resolved from the folder of the link, not from the
  // working directory.
  fs::create_symlink("real/settings.ini", Path());
  store.Load(settings, window);
  settings.Language = 1;
  EXPECT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_TRUE(fs::is_symlink(Path()));
  EXPECT_EQ(ReadFileBytes(dir + "/real/settings.ini"), JapaneseFile());
  // No temporary file or backup is left beside the target either, where the replacement took
  // place.
  EXPECT_EQ(Entries(dir + "/real"), std::set<std::string>{"settings.ini"});
}

TEST_F(SettingsStoreTest, ALoopOfSymbolicLinksIsABadFileName) {
  // The link names itself, so following it never reaches a file.
  fs::create_symlink("Tazmerin.ini", Path());
  settings.Language = 0;
  store.Load(settings, window);
  EXPECT_EQ(store.Save(settings, window), kSettingsFailed);
  ExpectShown({52, 52}, Path());
  EXPECT_TRUE(fs::is_symlink(Path()));
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

TEST_F(SettingsStoreTest, TheFileKeepsItsPermissionBits) {
  LoadEnglishFile();
  settings.Language = 1;
  ::chmod(Path().c_str(), 0640);
  // The save puts a new file in place of the old one. Without copying the bits it would get those
  // a new file is made with, and could become readable to more users than before.
  EXPECT_EQ(store.Save(settings, window), kSettingsDone);
  struct stat st {};
  ASSERT_EQ(::stat(Path().c_str(), &st), 0);
  // The mask drops the file type and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFileBytes(Path()), JapaneseFile());
}

TEST_F(SettingsStoreTest, AFileTheUserMayNotWriteIsPermissionDenied) {
  LoadEnglishFile();
  ::chmod(Path().c_str(), 0444);
  settings.Language = 0;
  settings.Dimension = 3;
  const ShownMessage expected = Expected(70, Path());
  // The directory is writable, so a rename could replace the file in spite of its own read-only
  // bits. The save must respect those bits and report 70. The child has to do this, since root
  // would be let through.
  EXPECT_EQ(AsOrdinaryUser([this] { return SaveFacts(); }),
            std::to_string(kSettingsFailed) + "|" + expected.text + "|" + expected.title);
  EXPECT_EQ(ReadFileBytes(Path()), EnglishFile());
}

TEST_F(SettingsStoreTest, WithoutRoomForANewFileTheFileIsWrittenInPlace) {
  LoadEnglishFile();
  settings.Language = 1;
  testing::InjectingFileSystem files;
  // A refusal to make the temporary file sends the save to the existing file instead. A full disk
  // at the same step does not; it is reported, as the table of save failures shows.
  files.FailNext(FileOp::kCreateNew, EACCES);
  EXPECT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(files.Calls(FileOp::kOpenExisting), 1);
  EXPECT_EQ(ReadFileBytes(Path()), JapaneseFile());
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

TEST_F(SettingsStoreTest, AnInPlaceWriteThatFailsPutsTheOldBytesBack) {
  // Longer than the new text, so a cut-short file would show.
  const std::string old = EnglishFile() + "'" + std::string(300, '=') + "\r\n";
  WriteFileBytes(Path(), old);
  store.Load(settings, window);
  store.Document().RemoveLastLine();
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kCreateNew, EACCES);
  files.FailNext(FileOp::kSync, ENOSPC);
  settings.Language = 0;
  EXPECT_EQ(store.Save(settings, window), kSettingsFailed);
  ExpectShown({61}, Path());
  EXPECT_EQ(ReadFileBytes(Path()), old);
}

TEST_F(SettingsStoreTest, AReadOnlyDirectoryStillTakesTheFileInPlace) {
  LoadEnglishFile();
  settings.Language = 1;
  ::chmod(dir.c_str(), 0555);
  // The child's store is lost when it ends, but the file it wrote in place is the real one, which
  // the parent then reads.
  EXPECT_EQ(AsOrdinaryUser([this] { return SaveFacts(); }), std::to_string(kSettingsDone));
  ::chmod(dir.c_str(), 0755);
  EXPECT_EQ(ReadFileBytes(Path()), JapaneseFile());
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

// The places of the tests below, all under the test's directory: the
// program in usr/bin, its help beside it (portable) or in
// usr/share/tazmerin (installed), the home in home, site folders site1 and
// site2.
class SettingsPlacesTest : public SettingsStoreTest {
 protected:
  // The place of the help file is what makes the layout installed or portable. The share folder
  // exists in both cases, so its mere presence must not decide.
  void Lay(bool installed, const std::string& program = "usr/bin") {
    fs::create_directories(dir + "/" + program);
    fs::create_directories(dir + "/usr/share/tazmerin");
    fs::create_directories(dir + "/home");
    WriteFileBytes(installed ? dir + "/usr/share/tazmerin/Tazmerin.hlp"
                             : dir + "/" + program + "/Tazmerin.hlp",
                   "help");
  }
  // nullopt stands for a variable that is not set and "" for one set to nothing, and both are
  // passed on as such. An @ in a value becomes the test's directory.
  SettingsEnvironment Environment(std::optional<std::string> configHome,
                                  std::optional<std::string> configDirs,
                                  const std::string& program = "usr/bin") const {
    return {dir + "/" + program, dir + "/home",
            configHome ? std::optional<std::string>(Under(dir, *configHome)) : std::nullopt,
            configDirs ? std::optional<std::string>(Under(dir, *configDirs)) : std::nullopt};
  }
  void PutSiteFile(const std::string& site, const std::string& text) const {
    fs::create_directories(dir + "/" + site + "/tazmerin");
    WriteFileBytes(dir + "/" + site + "/tazmerin/Tazmerin.ini", text);
  }
  // The permission bits as octal text, such as 700, so that a failed comparison is readable; a
  // path that is not there gives "missing" instead of stopping the test.
  std::string Mode(const std::string& path) const {
    struct stat st {};
    if (::stat((dir + "/" + path).c_str(), &st) != 0) return "missing";
    char text[8];
    std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(st.st_mode & 07777));
    return text;
  }
};

// An installed program uses the user's folder. A portable one keeps its file beside it unless
// neither the file nor the folder can be written. For reading, the user's file comes first, then
// the first site folder that has one, while writing goes to the user's path even when a site
// default is read. XDG_CONFIG_HOME counts when it is an absolute path; unset, empty or relative,
// it gives way to .config in the home.
TEST_F(SettingsPlacesTest, TheLayoutTheFoldersAndTheEnvironmentDecideWhereTheSettingsLive) {
  const std::string user = "@/cfg/tazmerin/Tazmerin.ini";
  const std::string homeUser = "@/home/.config/tazmerin/Tazmerin.ini";
  const std::string beside = "@/usr/bin/Tazmerin.ini";
  const struct {
    const char* name;
    bool installed;
    bool besideFile;
    std::map<std::string, int> refused;  // CheckWritable of these paths fails
    std::optional<std::string> configHome;
    std::vector<std::string> siteFiles;  // site folders holding a Tazmerin.ini
    bool userFile;
    std::string read;
    std::string write;
    std::string program = "usr/bin";
  } cases[] = {
      {"installed: the user's file, though the program's folder is writable",
       true,
       false,
       {},
       "@/cfg",
       {},
       false,
       user,
       user},
      {"installed: a file beside the program is not used",
       true,
       true,
       {},
       "@/cfg",
       {},
       false,
       user,
       user},
      {"installed, XDG_CONFIG_HOME unset",
       true,
       false,
       {},
       std::nullopt,
       {},
       false,
       homeUser,
       homeUser},
      {"installed, XDG_CONFIG_HOME empty", true, false, {}, "", {}, false, homeUser, homeUser},
      {"installed, XDG_CONFIG_HOME relative",
       true,
       false,
       {},
       "cfg",
       {},
       false,
       homeUser,
       homeUser},
      {"portable, writable folder", false, false, {}, "@/cfg", {}, false, beside, beside},
      {"portable, read-only folder",
       false,
       false,
       {{"@/usr/bin", EACCES}},
       "@/cfg",
       {},
       false,
       user,
       user},
      {"portable, read-only file in a read-only folder",
       false,
       true,
       {{"@/usr/bin", EROFS}, {beside, EROFS}},
       "@/cfg",
       {},
       false,
       user,
       user},
      {"portable, read-only file in a writable folder",
       false,
       true,
       {{beside, EACCES}},
       "@/cfg",
       {},
       false,
       beside,
       beside},
      {"portable, writable file in a read-only folder",
       false,
       true,
       {{"@/usr/bin", EACCES}},
       "@/cfg",
       {},
       false,
       beside,
       beside},
      {"portable, a folder that is gone stays for the save to report",
       false,
       false,
       {},
       "@/cfg",
       {},
       false,
       "@/gone/Tazmerin.ini",
       "@/gone/Tazmerin.ini",
       "gone"},
      {"site default read while the user has no file",
       true,
       false,
       {},
       "@/cfg",
       {"site2"},
       false,
       "@/site2/tazmerin/Tazmerin.ini",
       user},
      {"the first site folder that has one",
       true,
       false,
       {},
       "@/cfg",
       {"site1", "site2"},
       false,
       "@/site1/tazmerin/Tazmerin.ini",
       user},
      {"site default of a read-only portable copy",
       false,
       false,
       {{"@/usr/bin", EACCES}},
       "@/cfg",
       {"site2"},
       false,
       "@/site2/tazmerin/Tazmerin.ini",
       user},
      {"no site default once the user has a file",
       true,
       false,
       {},
       "@/cfg",
       {"site1"},
       true,
       user,
       user},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directory(dir);
    // For "gone" nothing is laid out, so neither the program's folder nor the home exists.
    if (c.program != "gone") Lay(c.installed, c.program);
    if (c.besideFile) WriteFileBytes(Under(dir, beside), EnglishFile());
    for (const std::string& site : c.siteFiles) PutSiteFile(site, EnglishFile());
    if (c.userFile) {
      fs::create_directories(dir + "/cfg/tazmerin");
      WriteFileBytes(Under(dir, user), EnglishFile());
    }
    // Refusals are answered here instead of set as permission bits, so the table gives the same
    // results when the tests run as root.
    RefusingFileSystem files;
    for (const auto& [path, e] : c.refused) files.refused[Under(dir, path)] = e;
    const SettingsLocation location = DecideSettingsLocation(
        files, Environment(c.configHome, "@/site1:relative:@/site2", c.program));
    // The relative entry between the two site folders must be passed over without stopping the
    // search, or the rows with site2 would fail.
    EXPECT_EQ(location.readPath, Under(dir, c.read));
    EXPECT_EQ(location.writePath, Under(dir, c.write));
    // Only the user's folder is made; the program's folder is never created.
    const bool userFolder = c.write.rfind("@/cfg/", 0) == 0 || c.write.rfind("@/home/", 0) == 0;
    EXPECT_EQ(location.folderToMake,
              userFolder ? location.writePath.substr(0, location.writePath.rfind('/')) : "");
  }
}

TEST_F(SettingsPlacesTest, ASiteDefaultIsReadAndTheUsersCopyWrittenInAFolderMadeForIt) {
  Lay(true);
  const std::string site = "' set up for everyone\r\n" + EnglishFileWithDimension3();
  PutSiteFile("site1", site);
  ::chmod((dir + "/site1/tazmerin/Tazmerin.ini").c_str(), 0644);
  store = SettingsStore(
      DecideSettingsLocation(SettingsFiles(), Environment("@/cfg/deeper", "@/site1")));
  store.BuildTemplate(window);
  store.Load(settings, window);
  store.Apply(settings, window);
  EXPECT_EQ(settings.Language, 0);
  EXPECT_EQ(settings.Dimension, 3);
  EXPECT_FALSE(fs::exists(dir + "/cfg"));  // nothing written at the start
  // With the layout equal to what the site default set, the saved copy can be compared with it
  // byte for byte.
  window.laidOut = {window.width, window.height, window.left, window.top};
  EXPECT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(ReadFileBytes(dir + "/cfg/deeper/tazmerin/Tazmerin.ini"), site);
  EXPECT_EQ(Entries(dir + "/cfg/deeper/tazmerin"), std::set<std::string>{"Tazmerin.ini"});
  for (const char* folder : {"cfg", "cfg/deeper", "cfg/deeper/tazmerin"}) {
    // Three levels were missing and each is made private to the user, not just the last one.
    EXPECT_EQ(Mode(folder), "700") << folder;
  }
  // The site default is shared: reading it must not lead to a rewrite, a backup or a temporary
  // file beside it.
  EXPECT_EQ(ReadFileBytes(dir + "/site1/tazmerin/Tazmerin.ini"), site);
  EXPECT_EQ(Entries(dir + "/site1/tazmerin"), std::set<std::string>{"Tazmerin.ini"});
  // From now on the user's own file is read.
  EXPECT_EQ(
      DecideSettingsLocation(SettingsFiles(), Environment("@/cfg/deeper", "@/site1")).readPath,
      dir + "/cfg/deeper/tazmerin/Tazmerin.ini");
}

// An empty entry stands for no site file at all. In both rounds the load itself makes the user's
// file, unlike the start with a usable site default, which writes nothing until the save.
TEST_F(SettingsPlacesTest, TheFirstStartOfAnInstalledProgramOrABrokenSiteDefaultMakeTheUsersFile) {
  for (const char* siteText : {"", "[foreign]\r\nlang=en\r\n"}) {
    SCOPED_TRACE(siteText);
    fs::remove_all(dir);
    fs::create_directory(dir);
    Lay(true);
    if (*siteText) PutSiteFile("site1", siteText);
    store = SettingsStore(DecideSettingsLocation(SettingsFiles(), Environment("@/cfg", "@/site1")));
    settings = {};
    store.BuildTemplate(window);
    store.Load(settings, window);
    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(ReadFileBytes(dir + "/cfg/tazmerin/Tazmerin.ini"), JapaneseFile());
    EXPECT_EQ(Entries(dir + "/cfg/tazmerin"), std::set<std::string>{"Tazmerin.ini"});
    EXPECT_EQ(Mode("cfg/tazmerin"), "700");
    EXPECT_EQ(Entries(dir + "/usr/bin"), std::set<std::string>{});
    if (*siteText) {
      // Repaired into the user's file: no backup beside the site file.
      EXPECT_EQ(ReadFileBytes(dir + "/site1/tazmerin/Tazmerin.ini"), siteText);
      EXPECT_EQ(Entries(dir + "/site1/tazmerin"), std::set<std::string>{"Tazmerin.ini"});
    }
  }
}

TEST_F(SettingsPlacesTest, AConfigFolderTheUserMayNotWriteIsReportedAsAnyOtherFile) {
  const struct {
    const char* name;
    const char* readOnly;  // made read-only before the start
    const char* made;      // made before the start
  } cases[] = {
      {"the settings folder", "cfg/tazmerin", "cfg/tazmerin"},
      {"the folder the settings folder goes in", "cfg", "cfg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directory(dir);
    Lay(true);
    fs::create_directories(dir + "/" + c.made);
    ::chmod((dir + "/" + c.readOnly).c_str(), 0555);
    const std::string path = dir + "/cfg/tazmerin/Tazmerin.ini";
    const ShownMessage expected = Expected(70, path);
    box.Clear();
    // The first start's silent creation meets the refusal.
    EXPECT_EQ(AsOrdinaryUser([this] {
                store = SettingsStore(
                    DecideSettingsLocation(SettingsFiles(), Environment("@/cfg", "@/none")));
                settings.Language = 0;  // an English file
                store.BuildTemplate(window);
                box.Answer({MessageResult::kCancel});
                store.Load(settings, window);
                std::string facts = store.Location().writePath;
                for (const ShownMessage& shown : box.shown()) {
                  facts += "|" + shown.text + "|" + shown.title;
                }
                return facts;
              }),
              path + "|" + expected.text + "|" + expected.title);
    EXPECT_FALSE(fs::exists(path));
  }
}

// The options the user turns on and off from the context menu, kept only
// once the user has changed them (kOnceChanged): their keys and their
// fields.
struct OnceChangedOption {
  std::string_view key;
  bool SettingsRecord::*field;
};
constexpr OnceChangedOption kOnceChangedOptions[] = {
    {"LIVE_CONVERSION", &SettingsRecord::LiveConversion},
    {"PRECISE", &SettingsRecord::Precise},
};

// `pattern` with "KEY" replaced by `key` and "key" by it in lower case.
std::string WithKey(std::string_view pattern, std::string_view key) {
  std::string lower(key);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  std::string text(pattern);
  for (const auto& [from, to] :
       {std::pair{std::string("KEY"), std::string(key)}, std::pair{std::string("key"), lower}}) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      text.replace(at, from.size(), to);
      at += to.size();
    }
  }
  return text;
}

// Each option's key is written only once the user has turned the option on,
// and otherwise as the file had it.
TEST_F(SettingsStoreTest, AnOptionsKeyIsWrittenOnlyWhenTheUserChangesTheOption) {
  const struct {
    const char* name;
    const char* line;              // added at the end of the file read; "" none
    std::optional<bool> userSets;  // what the user leaves the option at
    bool on;                       // in force after the start
    const char* saved;             // the file's last line after the save; "" none
    const char* failing = "";      // a line that fails to apply, put in front
  } cases[] = {
      {"absent and left off", "", std::nullopt, false, ""},
      {"absent, turned on: added at the end", "", true, false, "KEY=1"},
      {"on and left on", "KEY=1", std::nullopt, true, "KEY=1"},
      {"on, turned off", "KEY=1", false, true, "KEY=0"},
      {"off, turned on", "KEY=0", true, false, "KEY=1"},
      {"another text is off and kept", "KEY=yes", std::nullopt, false, "KEY=yes"},
      {"another text, turned on", "key = 2", true, false, "KEY = 1"},
      {"quoted", "KEY=\"1\"", std::nullopt, true, "KEY=\"1\""},
      {"kept after a failing window key", "KEY=1", std::nullopt, true, "KEY=1",
       "WINDOW_WIDTH=1E+39"},
      {"not applied after an earlier failure, kept", "KEY=1", std::nullopt, false, "KEY=1",
       "LANGUAGE=40000"},
      {"not applied, then turned on", "KEY=0", true, false, "KEY=1", "LANGUAGE=40000"},
  };
  for (const OnceChangedOption& option : kOnceChangedOptions) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(option.key) + ": " + c.name);
      const std::string line = WithKey(c.line, option.key);
      const std::string expected = WithKey(c.saved, option.key);
      std::string text = EnglishFile();
      if (*c.failing) text.insert(0, std::string(c.failing) + "\r\n");
      if (!line.empty()) text += line + "\r\n";
      WriteFileBytes(Path(), text);
      settings = {};
      window.laidOut = {};
      store = SettingsStore(BesideTheProgramIn(dir));
      store.BuildTemplate(window);
      store.Load(settings, window);
      if (*c.failing) {
        EXPECT_THROW(store.Apply(settings, window), Failure);
      } else {
        store.Apply(settings, window);
      }
      EXPECT_EQ(settings.*option.field, c.on);
      if (c.userSets) settings.*option.field = *c.userSets;
      ASSERT_EQ(store.Save(settings, window), kSettingsDone);
      const std::string saved = ReadFileBytes(Path());
      const std::size_t last = saved.rfind("\r\n", saved.size() - 3);
      const std::string lastLine = saved.substr(last + 2, saved.size() - last - 4);
      EXPECT_EQ(expected.empty() ? std::string() : lastLine, expected) << saved;
      if (expected.empty()) {
        EXPECT_EQ(saved.find(option.key), std::string::npos);
      }
      EXPECT_EQ(saved.find(option.key), saved.rfind(option.key));
    }
  }
}

TEST_F(SettingsStoreTest, AnOptionRoundTripsAndIsAddedOnce) {
  // Run after run: what the user leaves the option at, and the file's last
  // line after the close.
  const struct {
    std::optional<bool> userSets;
    const char* lastLine;
  } runs[] = {
      {std::nullopt, "WINDOW_TOP=1215"}, {true, "KEY=1"}, {std::nullopt, "KEY=1"}, {false, "KEY=0"},
      {std::nullopt, "KEY=0"},           {true, "KEY=1"},
  };
  for (const OnceChangedOption& option : kOnceChangedOptions) {
    SCOPED_TRACE(option.key);
    std::filesystem::remove(Path());
    for (const auto& run : runs) {
      settings = {};
      window.laidOut = {};
      store = SettingsStore(BesideTheProgramIn(dir));
      store.BuildTemplate(window);
      store.Load(settings, window);
      store.Apply(settings, window);
      if (run.userSets) settings.*option.field = *run.userSets;
      const bool inForce = settings.*option.field;
      ASSERT_EQ(store.Save(settings, window), kSettingsDone);
      const std::string saved = ReadFileBytes(Path());
      EXPECT_EQ(saved.substr(0, 805), JapaneseFile().substr(0, 805));
      EXPECT_EQ(saved.substr(805), inForce || saved.size() > 805
                                       ? WithKey(run.lastLine, option.key) + "\r\n"
                                       : std::string());
    }
  }
  EXPECT_TRUE(box.shown().empty());
}

// The permission bits of the file at `path`; 0177777 when there is none.
unsigned ModeOf(const std::string& path) {
  struct stat st {};
  // lstat looks at a link itself and not at its target. The value for a missing file has bits
  // outside the 07777 mask, so it cannot equal a real mode.
  if (::lstat(path.c_str(), &st) != 0) return 0177777;
  return static_cast<unsigned>(st.st_mode & 07777);
}

// `text` with the first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  // Fails the test when the text to replace is absent, since an unchanged text would make the case
  // check nothing; the text is still returned so the test can go on.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A run that started on the English file: loaded, applied, and the window
// laid out as the file says.
class RunningStoreTest : public SettingsStoreTest {
 protected:
  void Start(const std::string& text) {
    WriteFileBytes(Path(), text);
    settings = {};
    window = {};
    store = SettingsStore(BesideTheProgramIn(dir));
    store.BuildTemplate(window);
    store.Load(settings, window);
    store.Apply(settings, window);
    // Recording the layout as applied makes a save with no further change write the values the
    // file already has, so differences in a test come from what that test changes.
    window.laidOut = {window.width, window.height, window.left, window.top};
    ASSERT_TRUE(box.shown().empty());
  }
};

// Save compares the settings with what this run started from and puts just the changed keys into
// the file as it is now. Other keys, comments and added lines stay as the later edit left them. If
// both sides changed the same key, this save wins; if the file is gone, it is written anew in
// full.
TEST_F(RunningStoreTest, AFileChangedWhileTheProgramRunsKeepsItsTextAndTakesThisRunsChanges) {
  const std::string added = "'added while it ran\r\n";
  const std::string dimension5 = Replaced(EnglishFile(), "DIMENSION=0", "DIMENSION=5");
  const struct {
    const char* name;
    std::string meanwhile;  // what the file holds by the time the run ends
    std::function<void(testing::FakeWindow&)> change;  // what this run changes
    std::string saved;
    // The edited file has the same length, as 5 takes the place of 0, and its old time is put back
    // below. Neither size nor time can reveal the edit, so the content has to be compared.
    bool sameTime = false;  // the edit keeps the file's size and time
  } cases[] = {
      {"another key changed, size and time kept", dimension5,
       [this](testing::FakeWindow&) { settings.Language = 1; },
       Replaced(dimension5, "LANGUAGE=0", "LANGUAGE=1"), true},
      {"another key changed, a line added", dimension5 + added,
       [this](testing::FakeWindow&) { settings.Language = 1; },
       Replaced(dimension5, "LANGUAGE=0", "LANGUAGE=1") + added},
      {"the window moved and resized", dimension5 + added,
       [](testing::FakeWindow& w) {
         w.left = 3000;
         w.laidOut.Width = 7005;
       },
       Replaced(Replaced(dimension5, "WINDOW_LEFT=1005", "WINDOW_LEFT=3000"), "WINDOW_WIDTH=6225",
                "WINDOW_WIDTH=7005") +
           added},
      {"the same key: the last one closed wins", dimension5,
       [this](testing::FakeWindow&) { settings.Dimension = 7; },
       Replaced(EnglishFile(), "DIMENSION=0", "DIMENSION=7")},
      {"the option turned on", dimension5,
       [this](testing::FakeWindow&) { settings.LiveConversion = true; },
       dimension5 + "LIVE_CONVERSION=1\r\n"},
      {"nothing changed by this run", dimension5 + added, [](testing::FakeWindow&) {},
       dimension5 + added},
      // The upper of two lines is the one read and written.
      {"a key added above its line",
       Replaced(EnglishFile(), "LANGUAGE=0", "LANGUAGE=0\r\nDIMENSION=9"),
       [this](testing::FakeWindow&) { settings.Language = 1; },
       Replaced(EnglishFile(), "LANGUAGE=0", "LANGUAGE=1\r\nDIMENSION=9")},
      {"removed meanwhile", "", [this](testing::FakeWindow&) { settings.Language = 1; },
       JapaneseFile()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(EnglishFile());
    const auto time = fs::last_write_time(Path());
    if (c.meanwhile.empty()) {
      fs::remove(Path());
    } else {
      WriteFileBytes(Path(), c.meanwhile);
    }
    if (c.sameTime) fs::last_write_time(Path(), time);
    c.change(window);
    ASSERT_EQ(store.Save(settings, window), kSettingsDone);
    EXPECT_EQ(ReadFileBytes(Path()), c.saved);
    EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
    EXPECT_TRUE(box.shown().empty());
  }
}

TEST_F(RunningStoreTest, TwoInstancesClosingOneAfterTheOtherKeepEachOthersChanges) {
  Start(EnglishFile());
  // Both stores share one settings record and one window. The test therefore sets the record
  // before each save to what that instance would have in force.
  SettingsStore second(BesideTheProgramIn(dir));
  second.BuildTemplate(window);
  second.Load(settings, window);
  second.Apply(settings, window);
  // The first picks another dimension and closes...
  settings.Dimension = 4;
  ASSERT_EQ(store.Save(settings, window), kSettingsDone);
  // ...the second, still on the dimension it read, switched the language
  // and closes later.
  settings.Dimension = 0;
  settings.Language = 1;
  // This instance read dimension 0 and still has it, so the 4 saved by the first is not its to
  // change; just the language is written.
  ASSERT_EQ(second.Save(settings, window), kSettingsDone);
  EXPECT_EQ(ReadFileBytes(Path()), Replaced(Replaced(EnglishFile(), "DIMENSION=0", "DIMENSION=4"),
                                            "LANGUAGE=0", "LANGUAGE=1"));
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

// Each instance writes the pairs of the dimensions whose units it changed;
// the other's pairs, and a pair no unit of its dimension, stay as they are.
TEST_F(RunningStoreTest, TwoInstancesKeepEachOthersUnitPairs) {
  Start(EnglishFile() + "UNITS_3=1205,1200\r\nUNITS_4=501,503\r\n");
  EXPECT_EQ(settings.UnitPairs.count(3), 0u) << "POWER's codes in WEIGHT are ignored";
  EXPECT_EQ(UnitPairText(4, settings), "501,503");
  const SettingsRecord asStarted = settings;
  SettingsStore second(BesideTheProgramIn(dir));
  second.BuildTemplate(window);
  second.Load(settings, window);
  second.Apply(settings, window);
  settings.UnitPairs[0] = {107, 101};
  ASSERT_EQ(store.Save(settings, window), kSettingsDone);
  settings = asStarted;
  settings.UnitPairs[1] = {212, 200};
  settings.UnitPairs[4] = {501, 503};  // chosen again: no change
  ASSERT_EQ(second.Save(settings, window), kSettingsDone);
  EXPECT_EQ(ReadFileBytes(Path()), EnglishFile() +
                                       "UNITS_3=1205,1200\r\nUNITS_4=501,503\r\n"
                                       "UNITS_0=107,101\r\nUNITS_1=212,200\r\n");
}

TEST_F(RunningStoreTest, AFileBrokenWhileTheProgramRunsIsKeptAndNoBackupEverReplacesAnother) {
  WriteFileBytes(BackupPath(), "a backup of an earlier run");
  const std::string first = "[foreign]\r\nat the start\r\n";
  Start(first);  // repaired: the next number after the earlier backup
  EXPECT_EQ(ReadFileBytes(BackupPath() + ".1"), first);
  settings.Language = 0;
  settings.Dimension = 3;
  for (const std::string number : {"2", "3"}) {
    SCOPED_TRACE(number);
    const std::string broken = "[foreign]\r\nbefore save " + number + "\r\n";
    WriteFileBytes(Path(), broken);
    ASSERT_EQ(store.Save(settings, window), kSettingsDone);
    EXPECT_EQ(ReadFileBytes(BackupPath() + "." + number), broken);
    // Repaired as at a start: the template with the settings in force.
    EXPECT_EQ(ReadFileBytes(Path()), EnglishFileWithDimension3());
  }
  // A new run takes the next number too, and a text kept already is not
  // kept twice.
  const std::string next = "[foreign]\r\nnext run\r\n";
  Start(next);
  Start(first);
  EXPECT_EQ(ReadFileBytes(BackupPath()), "a backup of an earlier run");
  EXPECT_EQ(ReadFileBytes(BackupPath() + ".1"), first);
  EXPECT_EQ(ReadFileBytes(BackupPath() + ".4"), next);
  EXPECT_EQ(Entries(), (std::set<std::string>{"Tazmerin.ini", "Tazmerin.ini.bak",
                                              "Tazmerin.ini.bak.1", "Tazmerin.ini.bak.2",
                                              "Tazmerin.ini.bak.3", "Tazmerin.ini.bak.4"}));
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(RunningStoreTest, ASaveThatWouldDropTextTheUserTypedKeepsTheFileFirst) {
  const struct {
    const char* name;
    std::string from;  // empty: `to` is added at the end
    // Texts holding a NUL are given with their length, as a plain literal would end at the NUL: 9
    // characters up to the line feed and 11 for DIMENSION=0 make 20.
    std::string to;
    // True when the document cannot hold all of the text, so that writing it back would lose
    // something. The original bytes must then be in the backup.
    bool dropped;
  } cases[] = {
      {"an unknown key", "DIMENSION=0", "NOTE=keep me\r\nDIMENSION=0", true},
      {"an unknown key with a comment", "DIMENSION=0", "MY_OWN=42 'c\r\nDIMENSION=0", true},
      {"text after a value", "LANGUAGE=0", "LANGUAGE=0 because I like it", true},
      {"characters between the key and =", "LANGUAGE=0", "LANGUAGE x = 0", true},
      {"a line holding a NUL", "DIMENSION=0", std::string("NO\0TE=1\r\nDIMENSION=0", 20), true},
      {"a lone LF before the last CR LF", "LANGUAGE=0", "LANGUAGE=0\nDIMENSION=3", true},
      {"an unknown key after the last CR LF", "", "NOTE=1\n", true},
      // What the format keeps.
      {"a comment of one's own", "DIMENSION=0", "' my note\r\nDIMENSION=0", false},
      {"blanks, tabs and a lower-case key", "LANGUAGE=0", "  language \t=  0", false},
      {"a NUL in a comment", "DIMENSION=0", std::string("'a\0b\r\nDIMENSION=0", 17), false},
      {"a line added with a line feed", "", "'note\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(BackupPath());
    const std::string text =
        c.from.empty() ? EnglishFile() + c.to : Replaced(EnglishFile(), c.from, c.to);
    Start(text);
    settings.Language = 1;
    ASSERT_EQ(store.Save(settings, window), kSettingsDone);
    // With nothing dropped, the empty text stands for a backup that is not there; the listing at
    // the end of the round confirms it.
    EXPECT_EQ(ReadFileBytes(BackupPath()), c.dropped ? text : "");
    EXPECT_NE(ReadFileBytes(Path()).find("LANGUAGE"), std::string::npos);
    // Once written, the file has nothing left to drop.
    ASSERT_EQ(store.Save(settings, window), kSettingsDone);
    const std::set<std::string> kept =
        c.dropped ? std::set<std::string>{"Tazmerin.ini", "Tazmerin.ini.bak"}
                  : std::set<std::string>{"Tazmerin.ini"};
    // A second backup would appear as .bak.1, so this listing also shows that the second save made
    // none.
    EXPECT_EQ(Entries(), kept);
  }
}

TEST_F(SettingsStoreTest, ALinkToAnythingButASettingsFileIsReplacedAndItsTargetLeftAlone) {
  const struct {
    const char* name;
    std::optional<std::string> target;  // none: the link dangles
  } cases[] = {
      {"a text file", std::string("my notes\n")},
      {"a file of another version", std::string("VERSION=OTHER\r\nLANGUAGE=0\r\n")},
      {"a missing file", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir + "/real");
    const std::string target = dir + "/real/notes.txt";
    if (c.target) {
      WriteFileBytes(target, *c.target);
      ::chmod(target.c_str(), 0640);
    }
    fs::create_symlink("real/notes.txt", Path());
    settings = {};
    store = SettingsStore(BesideTheProgramIn(dir));
    store.BuildTemplate(window);
    store.Load(settings, window);
    EXPECT_TRUE(box.shown().empty());
    EXPECT_FALSE(fs::is_symlink(Path()));
    EXPECT_EQ(ReadFileBytes(Path()), JapaneseFile());
    if (c.target) {
      EXPECT_EQ(ReadFileBytes(target), *c.target);
      EXPECT_EQ(ModeOf(target), 0640u);
      EXPECT_EQ(Entries(dir + "/real"), std::set<std::string>{"notes.txt"});
    } else {
      EXPECT_EQ(Entries(dir + "/real"), std::set<std::string>{});
    }
    // Kept is the link itself, never a copy of what it leads to (which may
    // be anybody's file).
    EXPECT_TRUE(fs::is_symlink(BackupPath()));
    EXPECT_EQ(fs::read_symlink(BackupPath()), "real/notes.txt");
    EXPECT_EQ(Entries(), (std::set<std::string>{"Tazmerin.ini", "Tazmerin.ini.bak", "real"}));
  }
}

TEST_F(SettingsStoreTest, ALinkToAFileTheUserMayNotReadOrWriteIsNeverWrittenAround) {
  const struct {
    const char* name;
    unsigned fileMode;
    unsigned folderMode;
    std::vector<int> reported;  // at the start, then at the close
  } cases[] = {
      {"an unreadable target", 0000, 0755, {70, 70}},
      {"a target the user may not write in a folder they may not write", 0444, 0555, {70}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir + "/real");
    const std::string target = dir + "/real/settings.ini";
    WriteFileBytes(target, EnglishFile());
    fs::create_symlink("real/settings.ini", Path());
    ::chmod(target.c_str(), c.fileMode);
    ::chmod((dir + "/real").c_str(), c.folderMode);
    std::string expected = std::to_string(kSettingsFailed);
    for (const int number : c.reported) {
      const ShownMessage shown = Expected(number, Path());
      expected += "|" + shown.text + "|" + shown.title;
    }
    box.Clear();
    EXPECT_EQ(AsOrdinaryUser([this] {
                store = SettingsStore(BesideTheProgramIn(dir));
                settings.Language = 0;  // an English file
                store.BuildTemplate(window);
                box.Answer({MessageResult::kCancel});
                box.Answer({MessageResult::kCancel});
                store.Load(settings, window);
                settings.Language = 1;  // something to write
                return SaveFacts();
              }),
              expected);
    ::chmod((dir + "/real").c_str(), 0755);
    ::chmod(target.c_str(), 0644);
    EXPECT_TRUE(fs::is_symlink(Path()));
    EXPECT_EQ(ReadFileBytes(target), EnglishFile());
    EXPECT_EQ(Entries(), (std::set<std::string>{"Tazmerin.ini", "real"}));
    EXPECT_EQ(Entries(dir + "/real"), std::set<std::string>{"settings.ini"});
  }
}

TEST_F(SettingsStoreTest, BackupsAndTemporaryFilesAreNoMoreOpenThanTheFile) {
  const mode_t mask = ::umask(022);
  for (const unsigned mode : {0600u, 0640u, 0644u}) {
    SCOPED_TRACE(::testing::Message() << std::oct << mode);
    fs::remove_all(dir);
    fs::create_directory(dir);
    WriteFileBytes(BackupPath(), "a backup of an earlier run");
    ::chmod(BackupPath().c_str(), 0644);
    WriteFileBytes(Path(), "[foreign]\r\n");
    ::chmod(Path().c_str(), mode);
    testing::InjectingFileSystem files;
    store = SettingsStore(BesideTheProgramIn(dir));
    store.BuildTemplate(window);
    store.Load(settings, window);  // repaired: backed up, then replaced
    EXPECT_EQ(ReadFileBytes(BackupPath() + ".1"), "[foreign]\r\n");
    EXPECT_EQ(ModeOf(BackupPath() + ".1"), mode);
    EXPECT_EQ(ModeOf(Path()), mode);
    // Not even while they were being written.
    EXPECT_EQ(files.CreatedModes().size(), 2u);
    for (const auto& [path, created] : files.CreatedModes()) {
      EXPECT_EQ(created & ~mode, 0u) << path << " made with " << std::oct << created;
    }
  }
  ::umask(mask);
  EXPECT_TRUE(box.shown().empty());
}

// Another program's edit landing in the moment between the save's reading
// of the file and the new file taking its place: the edit happens just before
// the exchange, or, for an editor that empties the file and then writes it,
// partly there and partly in the pause the save gives a file found shorter.
TEST_F(RunningStoreTest, AnEditInTheLastMomentOfASaveIsMergedOrKept) {
  const std::string added = "'added in the last moment\r\n";
  const std::string dimension5 = Replaced(EnglishFile(), "DIMENSION=0", "DIMENSION=5");
  const std::string foreign = "[foreign]\r\nnot settings\r\n";
  // An editor holding the file open, as one that truncates and then writes.
  struct Editor {
    int fd = -1;
    void Open(const std::string& path) { fd = ::open(path.c_str(), O_WRONLY | O_TRUNC); }
    void Write(const std::string& text) {
      EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
      ::close(fd);
    }
  };
  const struct {
    const char* name;
    FileOp when;                      // the editor acts just before this call
    bool truncateThenWrite;           // the rest of its text arrives in the pause
    std::string edited;               // what the editor writes
    std::string saved;                // the file after the save
    std::optional<std::string> kept;  // the backup kept
  } cases[] = {
      {"an append just before the exchange", FileOp::kExchange, false, EnglishFile() + added,
       Replaced(EnglishFile() + added, "LANGUAGE=0", "LANGUAGE=1"), std::nullopt},
      {"a rename-replace just before the exchange", FileOp::kExchange, false, dimension5,
       Replaced(dimension5, "LANGUAGE=0", "LANGUAGE=1"), std::nullopt},
      {"truncate, exchange, then write", FileOp::kExchange, true, dimension5,
       Replaced(dimension5, "LANGUAGE=0", "LANGUAGE=1"), std::nullopt},
      {"truncate, read, then write", FileOp::kReadFileUpTo, true, dimension5,
       Replaced(dimension5, "LANGUAGE=0", "LANGUAGE=1"), std::nullopt},
      {"no settings file just before the exchange", FileOp::kExchange, false, foreign,
       Replaced(EnglishFile(), "LANGUAGE=0", "LANGUAGE=1"), foreign},
      {"emptied for good just before the exchange", FileOp::kExchange, true, "",
       Replaced(EnglishFile(), "LANGUAGE=0", "LANGUAGE=1"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directory(dir);
    Start(EnglishFile());
    settings.Language = 1;
    testing::InjectingFileSystem files;
    Editor editor;
    const std::string path = Path();
    files.Before(
        c.when,
        [&] {
          if (!c.truncateThenWrite) {
            const std::string temporary = dir + "/editor.tmp";
            WriteFileBytes(temporary, c.edited);
            fs::rename(temporary, path);
            return;
          }
          editor.Open(path);
          files.Before(FileOp::kPause, [&] { editor.Write(c.edited); });
        },
        1, "Tazmerin.ini");
    ASSERT_EQ(store.Save(settings, window), kSettingsDone);
    if (editor.fd >= 0 && files.Paused() == 0) editor.Write(c.edited);
    EXPECT_EQ(ReadFileBytes(Path()), c.saved);
    std::set<std::string> entries{"Tazmerin.ini"};
    if (c.kept) {
      entries.insert("Tazmerin.ini.bak");
      EXPECT_EQ(ReadFileBytes(BackupPath()), *c.kept);
    }
    EXPECT_EQ(Entries(), entries);  // nothing left behind
    EXPECT_TRUE(box.shown().empty());
  }
}

// A save that would write what the file holds writes nothing: the file keeps
// its inode and its time, and a file the user made read-only on purpose
// gets no report.
TEST_F(RunningStoreTest, ASaveOfTheBytesTheFileHoldsWritesNothing) {
  Start(EnglishFile());
  struct stat before {};
  ASSERT_EQ(::stat(Path().c_str(), &before), 0);
  testing::InjectingFileSystem files;
  ASSERT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_EQ(files.Calls(FileOp::kCreateNew), 0);
  struct stat after {};
  ASSERT_EQ(::stat(Path().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  ::chmod(Path().c_str(), 0444);
  ::chmod(dir.c_str(), 0555);
  EXPECT_EQ(AsOrdinaryUser([this] { return SaveFacts(); }), std::to_string(kSettingsDone));
  ::chmod(dir.c_str(), 0755);
}

// Past ten backups only those whose text a newer backup or the file holds
// whole go, oldest first; the others stay however many there are.
TEST_F(SettingsStoreTest, PastTenBackupsOnlyThoseHeldElsewhereAreRemoved) {
  const std::map<int, std::string> backups = {
      {0, "part"},           {1, "VERSION=MORVEL"},  // held by backup 5 and by the file
      {2, "own text two"},   {3, "own text three"}, {4, "own text four"},
      {5, "a part of it"},   {6, "own text six"},   {7, "own text seven"},
      {8, "own text eight"}, {9, "own text nine"},  {10, "own text ten"},
  };
  for (const auto& [number, text] : backups) {
    WriteFileBytes(BackupPath() + (number == 0 ? "" : "." + std::to_string(number)), text);
  }
  WriteFileBytes(Path(), "[foreign]\r\n");
  store.Load(settings, window);  // the twelfth backup
  EXPECT_EQ(ReadFileBytes(BackupPath() + ".11"), "[foreign]\r\n");
  std::set<std::string> expected{"Tazmerin.ini"};
  for (int number = 2; number <= 11; ++number) {
    expected.insert("Tazmerin.ini.bak." + std::to_string(number));
  }
  EXPECT_EQ(Entries(), expected);
  // Eleven backups with a text of their own all stay.
  WriteFileBytes(Path(), "[other]\r\n");
  store.Load(settings, window);
  expected.insert("Tazmerin.ini.bak.12");
  EXPECT_EQ(Entries(), expected);
  EXPECT_TRUE(box.shown().empty());
}

// A backup the user cannot write (it took the file's 0400) never stops a
// later backup: backups are made under a new name and never opened again.
TEST_F(SettingsStoreTest, AReadOnlyBackupDoesNotStopTheNextOne) {
  const std::string first = EnglishFile() + "NOTE=first\r\n";
  WriteFileBytes(Path(), first);
  ::chmod(Path().c_str(), 0400);
  const std::string second = EnglishFile() + "NOTE=second\r\n";
  EXPECT_EQ(AsOrdinaryUser([&] {
              store.Load(settings, window);
              store.Apply(settings, window);
              // Refused: the file is read-only, and so is its backup.
              std::string facts = SaveFacts();
              facts += "|" + std::to_string(ModeOf(BackupPath()));
              // The user makes the file writable and adds another line.
              ::chmod(Path().c_str(), 0600);
              WriteFileBytes(Path(), second);
              box.Clear();
              store = SettingsStore(BesideTheProgramIn(dir));
              store.BuildTemplate(window);
              store.Load(settings, window);
              store.Apply(settings, window);
              settings.Language = 1;
              return facts + "|" + SaveFacts();
            }),
            std::to_string(kSettingsFailed) + "|" + Expected(70, Path()).text + "|Tazmerin|256|" +
                std::to_string(kSettingsDone));
  EXPECT_EQ(ReadFileBytes(BackupPath()), first);
  EXPECT_EQ(ReadFileBytes(BackupPath() + ".1"), second);
  EXPECT_EQ(ModeOf(BackupPath() + ".1"), 0600u);
}

// The link checked is the link written through: one swapped in the middle of
// the save for a link to another file leaves that file alone.
TEST_F(SettingsStoreTest, ALinkSwappedDuringTheSaveWritesOnlyWhatWasChecked) {
  fs::create_directories(dir + "/real");
  WriteFileBytes(dir + "/real/settings.ini", EnglishFile());
  const std::string victim = "not a settings file\n";
  WriteFileBytes(dir + "/victim.txt", victim);
  fs::create_symlink("real/settings.ini", Path());
  store = SettingsStore(BesideTheProgramIn(dir));
  store.BuildTemplate(window);
  store.Load(settings, window);
  store.Apply(settings, window);
  settings.Language = 1;
  testing::InjectingFileSystem files;
  files.Before(FileOp::kListDirectory, [&] {
    fs::remove(Path());
    fs::create_symlink("victim.txt", Path());
  });
  ASSERT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_EQ(ReadFileBytes(dir + "/victim.txt"), victim);
  EXPECT_EQ(ReadFileBytes(dir + "/real/settings.ini"), JapaneseFile());
  EXPECT_EQ(Entries(dir + "/real"), std::set<std::string>{"settings.ini"});
}

// The folder checked is the folder written: one renamed away in the middle
// of the save, a link to another folder put in its place, leaves that other
// folder alone, and the settings go to the folder that was checked.
TEST_F(SettingsStoreTest, AFolderSwappedForALinkDuringTheSaveLeavesTheOtherFolderAlone) {
  for (const bool throughALink : {true, false}) {
    SCOPED_TRACE(throughALink ? "a link to a file in the folder" : "the folder of the file");
    fs::remove_all(dir);
    fs::create_directories(dir + "/real");
    fs::create_directories(dir + "/other");
    const std::string settingsFile =
        throughALink ? dir + "/real/settings.ini" : dir + "/real/Tazmerin.ini";
    WriteFileBytes(settingsFile, EnglishFile());
    if (throughALink) fs::create_symlink("real/settings.ini", Path());
    const std::string place = throughALink ? Path() : settingsFile;
    store = SettingsStore({place, place, ""});
    store.BuildTemplate(window);
    store.Load(settings, window);
    store.Apply(settings, window);
    settings.Language = 1;
    testing::InjectingFileSystem files;
    files.Before(FileOp::kListDirectory, [&] {
      fs::rename(dir + "/real", dir + "/real.old");
      fs::create_directory_symlink("other", dir + "/real");
    });
    ASSERT_EQ(store.Save(settings, window), kSettingsDone);
    EXPECT_EQ(Entries(dir + "/other"), std::set<std::string>{});
    const std::string moved = dir + "/real.old/" + fs::path(settingsFile).filename().string();
    EXPECT_EQ(ReadFileBytes(moved), JapaneseFile());
  }
}

// Written in place (the folder takes no new file), the new text is one write
// over the old, padded to its length by a comment line of blanks: at every
// moment a kill could come, the file is a whole settings file.
TEST_F(RunningStoreTest, AnInPlaceWriteLeavesAValidFileAtEveryMoment) {
  // Read as 0, written as 1: the new text is three bytes shorter.
  const std::string line = "LANGUAGE=0                     '0)English 1)Japanese.";
  const std::string old = Replaced(EnglishFile(), line, "LANGUAGE=0000");
  Start(old);
  settings.Language = 1;
  testing::InjectingFileSystem files;
  files.FailNext(FileOp::kCreateNew, EACCES, 1, "Tazmerin.ini");
  std::vector<std::string> seen;
  files.BeforeEvery([&](FileOp) { seen.push_back(ReadFileBytes(Path())); });
  ASSERT_EQ(store.Save(settings, window), kSettingsDone);
  seen.push_back(ReadFileBytes(Path()));
  EXPECT_EQ(files.Calls(FileOp::kTruncate), 0);
  for (const std::string& text : seen) {
    SettingsDocument document;
    EXPECT_EQ(document.Parse(text), kSettingsDone) << text;
  }
  const std::string saved = ReadFileBytes(Path());
  EXPECT_EQ(saved.size(), old.size());
  EXPECT_EQ(saved, PaddedToLength(Replaced(old, "LANGUAGE=0000", "LANGUAGE=1"), old.size()));
  EXPECT_EQ(saved.substr(saved.size() - 3), "'\r\n");
  // Padding needs no room of its own: one or two bytes shorter pad by a line.
  EXPECT_EQ(PaddedToLength("A\r\n", 4), "A\r\n'\r\n");
  EXPECT_EQ(PaddedToLength("A\r\n", 9), "A\r\n'   \r\n");
  EXPECT_EQ(PaddedToLength("A\r\n", 3), "A\r\n");
}

// A file over 1 MiB is no settings file: it is not read (a file that grows
// while it is read stops there too), but renamed as a backup, whole, and
// the template written.
TEST_F(SettingsStoreTest, AFileOverOneMebibyteIsKeptUnreadAndReplacedByTheTemplate) {
  std::string big = EnglishFile();
  while (big.size() <= kMaxSettingsBytes) big += "' a long comment of the user's own\r\n";
  WriteFileBytes(Path(), big);
  struct stat before {};
  ASSERT_EQ(::stat(Path().c_str(), &before), 0);
  testing::InjectingFileSystem files;
  settings.Language = 0;
  store.Load(settings, window);
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(ReadFileBytes(Path()), EnglishFile());
  struct stat kept {};
  ASSERT_EQ(::stat(BackupPath().c_str(), &kept), 0);
  EXPECT_EQ(kept.st_ino, before.st_ino);  // renamed, not copied
  EXPECT_EQ(ReadFileBytes(BackupPath()), big);
  // The reading stopped at the limit.
  std::string bytes;
  EXPECT_EQ(PosixSettingsFileSystem().ReadFileUpTo(BackupPath(), kMaxSettingsBytes, bytes), EFBIG);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(PosixSettingsFileSystem().ReadFileUpTo(BackupPath(), big.size(), bytes), 0);
  EXPECT_EQ(bytes, big);
}

// The memory a start and a save take for a file of the largest size read,
// made of the shortest lines there are: at most 4 bytes a byte of the file
// beyond a fixed 10 MiB. Measured in a child process (its peak resident
// size), where the sanitizers' own bookkeeping does not count.
TEST_F(SettingsStoreTest, AFileOfOneMebibyteOfShortLinesTakesBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's shadow memory is no measure";
#endif
  for (const std::string line : {"\r\n", "'c\r\n", "LANGUAGE=1\r\n"}) {
    SCOPED_TRACE(line);
    std::string text = "VERSION=MORVEL\r\n";
    while (text.size() + line.size() <= kMaxSettingsBytes) text += line;
    WriteFileBytes(Path(), text);
    const std::size_t size = text.size();
    std::string().swap(text);
    const std::string growth = AsChild([this] {
      rusage usage{};
      ::getrusage(RUSAGE_SELF, &usage);
      const long before = usage.ru_maxrss;
      SettingsStore measured(BesideTheProgramIn(dir));
      measured.BuildTemplate(window);
      measured.Load(settings, window);
      measured.Apply(settings, window);
      settings.Language = 0;
      static_cast<void>(measured.Save(settings, window));
      ::getrusage(RUSAGE_SELF, &usage);
      return std::to_string((usage.ru_maxrss - before) * 1024);
    });
    ASSERT_FALSE(growth.empty());
    EXPECT_LE(std::stoll(growth), static_cast<long long>((10U << 20) + 4 * size));
  }
}

// Some editors start a UTF-8 file with a byte order mark: the file is read
// as any other, and written back with its mark.
TEST_F(RunningStoreTest, AFileWithAByteOrderMarkIsReadAndKeepsItsMark) {
  const std::string mark = "\xEF\xBB\xBF";
  Start(mark + EnglishFile());
  EXPECT_EQ(settings.Language, 0);
  settings.Language = 1;
  ASSERT_EQ(store.Save(settings, window), kSettingsDone);
  EXPECT_EQ(ReadFileBytes(Path()), mark + JapaneseFile());
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.ini"});
}

// A kill between the exchange and the end of a save leaves the file it took
// out of its place under its temporary name: the next start keeps it as a
// backup unless the file or a backup holds it whole.
TEST_F(SettingsStoreTest, AStartKeepsWhatAKilledSaveTookOutOfThePlace) {
  const std::string host = ThisHostName();
  const long ended = EndedProcess();
  auto leftover = [&](int attempt) {
    std::string name = TemporaryFileName("Tazmerin.ini", host, ended, attempt);
    return dir + "/" + name.replace(name.size() - 4, 4, ".swap");
  };
  const std::string edited = Replaced(EnglishFile(), "DIMENSION=0", "DIMENSION=5");
  WriteFileBytes(Path(), EnglishFile());
  WriteFileBytes(leftover(0), edited);         // held nowhere else: kept
  WriteFileBytes(leftover(1), EnglishFile());  // the file holds it: removed
  store.Load(settings, window);
  EXPECT_EQ(ReadFileBytes(BackupPath()), edited);
  EXPECT_EQ(Entries(), (std::set<std::string>{"Tazmerin.ini", "Tazmerin.ini.bak"}));
  EXPECT_TRUE(box.shown().empty());
}

TEST(ChooseHome, OnlyAnAbsoluteHomeIsUsed) {
  const struct {
    std::optional<std::string> variable;
    std::optional<std::string> account;
    const char* home;
  } cases[] = {
      {"/home/ann", "/home/account", "/home/ann"},
      {"relhome", "/home/account", "/home/account"},
      {"./relhome", "/home/account", "/home/account"},
      {"", "/home/account", "/home/account"},
      {std::nullopt, "/home/account", "/home/account"},
      {"relhome", std::nullopt, ""},
      {"relhome", "relative", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseHome(c.variable, c.account), c.home) << c.variable.value_or("(unset)");
  }
  const testing::ScopedVariable home("HOME", "relhome");
  const SettingsEnvironment environment = ProcessSettingsEnvironment("/opt/tazmerin/bin");
  EXPECT_TRUE(environment.home.empty() || environment.home.front() == '/') << environment.home;
  EXPECT_EQ(environment.programDirectory, "/opt/tazmerin/bin");
}

TEST_F(SettingsPlacesTest, WithoutAnAbsoluteHomeTheSettingsStayBesideTheProgram) {
  Lay(true);
  SettingsEnvironment environment = Environment(std::nullopt, "@/none");
  // XDG_CONFIG_HOME is unset as well, so no user folder can be named. Even the installed layout
  // then falls back to the program's folder, and no folder is to be made.
  environment.home = "relhome";
  const std::string beside = dir + "/usr/bin/Tazmerin.ini";
  EXPECT_EQ(DecideSettingsLocation(SettingsFiles(), environment),
            (SettingsLocation{beside, beside, ""}));
}

TEST_F(SettingsPlacesTest, ASiteDefaultLargerThan64KiBIsNotRead) {
  Lay(true);
  PutSiteFile("site2", EnglishFile());
  const std::string big = dir + "/site1/tazmerin/Tazmerin.ini";
  // 64 * 1024 = 65536 bytes are still read; one byte more sends the search on to site2 and writes
  // a note.
  for (const std::size_t size : {std::size_t{65536}, std::size_t{65537}}) {
    SCOPED_TRACE(size);
    const std::string text = EnglishFile() + "'";
    // The text ends with an opened comment. Dashes fill it up, with 2 bytes left for the CR LF, to
    // exactly the wanted size, so the file stays valid and its size alone decides.
    PutSiteFile("site1", text + std::string(size - text.size() - 2, '-') + "\r\n");
    std::ostringstream notes;
    const SettingsLocation location =
        DecideSettingsLocation(SettingsFiles(), Environment("@/cfg", "@/site1:@/site2"), notes);
    if (size == 65536) {
      EXPECT_EQ(location.readPath, big);
      EXPECT_EQ(notes.str(), "");
    } else {
      EXPECT_EQ(location.readPath, dir + "/site2/tazmerin/Tazmerin.ini");
      EXPECT_EQ(notes.str(),
                "tazmerin: the site default " + big + " is larger than 64 KiB and is not read\n");
    }
  }
}
}  // namespace
}  // namespace taz
