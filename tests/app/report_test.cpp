/*
 * Checks the text, title, buttons and resulting action of error reports, and how the drive line in
 * them is found from a path. Reports run against a scripted message box that records what was
 * shown and supplies the user's answers, so a test scripts answers first, reports, then reads the
 * records in order. Mount points are checked twice: MountPointInTable on fixed table texts, and
 * DriveLine on the running Linux system, where tests skip if the environment lacks what they need.
 */
#include "app/report.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/scripted_message_box.h"
#include "support/temp_dir.h"

namespace taz {
namespace {

// ReportError is not handed the box, yet the box records its reports, so it has to exist before
// the first call. The test framework builds a new fixture for each test, so records and language
// changes do not carry over.
class ReportErrorTest : public ::testing::Test {
 protected:
  testing::ScriptedMessageBox box;  // English
};

TEST_F(ReportErrorTest, EachRecognisedNumberHasItsMessageTitleButtonsAndAction) {
  const std::string path = "c:\\data\\x.ini";
  const std::string warning = "Tazmerin - Warning!";
  const struct {
    int number;
    std::string text;
    std::string title;
    MessageButtons buttons;
    // No answer is scripted in this test: the Retry/Cancel reports then come back as ActionCancel,
    // while an OK report gives ActionAbandon or ActionContinue depending on its number.
    ActionCode action;
  } cases[] = {
      {7,
       "Error Message : Out of Memory.\r\r   This error happened. If the system is unstable, you "
       "have to close this application.",
       warning, MessageButtons::kOk, ActionAbandon},
      {28,
       "Error Message : Out of Memory.\r\r   This error happened. If the system is unstable, you "
       "have to close this application.",
       warning, MessageButtons::kOk, ActionAbandon},
      {53, path + "\r\r   Not found this file name.", "Tazmerin", MessageButtons::kOk,
       ActionAbandon},
      {52, path + "\r\r   This is wrong file name. The process is unstable.", warning,
       MessageButtons::kOk, ActionAbandon},
      {75, path + "\r\r   This is wrong file name. The process is unstable.", warning,
       MessageButtons::kOk, ActionAbandon},
      {57, "DRIVE : C\r" + path + "\r\r   Not found this drive. Please check it.", warning,
       MessageButtons::kRetryCancel, ActionCancel},
      {68, "DRIVE : C\r" + path + "\r\r   Not found this drive. Please check it.", warning,
       MessageButtons::kRetryCancel, ActionCancel},
      {61, "DRIVE : C\r" + path + "\r\r   This drive is full.", warning, MessageButtons::kOk,
       ActionAbandon},
      {62, path + "\r\r   Not read it. This is wrong file, or may be destroyed.", "Tazmerin",
       MessageButtons::kOk, ActionAbandon},
      {70, "DRIVE : C\r" + path + "\r\r   You can not write this drive.", "Tazmerin",
       MessageButtons::kRetryCancel, ActionCancel},
      {71, "DRIVE : C\r" + path + "\r\r   Inser the current disk to this drive.", "Tazmerin",
       MessageButtons::kRetryCancel, ActionCancel},
      {76, path + "\r\r   Not found this path.", "Tazmerin", MessageButtons::kOk, ActionAbandon},
      {6, "Error No. 6\rError Message : Overflow", "Tazmerin", MessageButtons::kOk, ActionContinue},
      {380, "Error No. 380\rError Message : Invalid property value", "Tazmerin",
       MessageButtons::kOk, ActionContinue},
  };
  for (const auto& c : cases) {
    // Clearing first makes shown()[0] this case's report, and the size check below stops the test
    // before an index into an empty list.
    box.Clear();
    EXPECT_EQ(ReportError(c.number, path), c.action) << c.number;
    ASSERT_EQ(box.shown().size(), 1u) << c.number;
    EXPECT_EQ(box.shown()[0].text, c.text) << c.number;
    EXPECT_EQ(box.shown()[0].title, c.title) << c.number;
    EXPECT_EQ(box.shown()[0].buttons, c.buttons) << c.number;
  }
}

// A path is shown as the system's bytes, but nothing in it may reorder the
// report (a right-to-left override), hide a part of it or break its lines.
TEST_F(ReportErrorTest, APathsInvisibleAndControlCharactersAreShownAsEscapes) {
  const struct {
    std::string path;
    std::string shown;
  } cases[] = {
      {"/home/u/\u202Eini.exe/Tazmerin.ini", "/home/u/\\u202eini.exe/Tazmerin.ini"},
      {"/tmp/caf\xe9/Tazmerin.ini", "/tmp/caf\\xe9/Tazmerin.ini"},
      {"/tmp/a\rb/\u200B\U000E0041.ini", "/tmp/a\\x0db/\\u200b\\U000e0041.ini"},
      {"c:\\日本語\\Tazmerin.ini", "c:\\日本語\\Tazmerin.ini"},
  };
  for (const auto& c : cases) {
    box.Clear();
    ReportError(53, c.path);
    ReportError(70, c.path);
    ASSERT_EQ(box.shown().size(), 2u);
    EXPECT_EQ(box.shown()[0].text, c.shown + "\r\r   Not found this file name.") << c.shown;
    // Report 70 puts a drive line before the path, and its content depends on the mounts of the
    // machine. Cutting after the first carriage return leaves the path and message, which are the
    // same everywhere.
    const std::string& drive = box.shown()[1].text;
    EXPECT_EQ(drive.substr(drive.find('\r') + 1), c.shown + "\r\r   You can not write this drive.");
  }
}

TEST_F(ReportErrorTest, RetryIsOfferedAgainAsOftenAsTheUserRetries) {
  for (int number : {57, 68, 70, 71}) {
    // One answer is used up per report, in order, so three calls give Retry, Retry, Cancel and the
    // next number starts with a new script.
    box.Answer({MessageResult::kRetry, MessageResult::kRetry, MessageResult::kCancel});
    EXPECT_EQ(ReportError(number, "a:"), ActionRetry) << number;
    EXPECT_EQ(ReportError(number, "a:"), ActionRetry) << number;
    EXPECT_EQ(ReportError(number, "a:"), ActionCancel) << number;
  }
  // Nine characters cover "DRIVE : " and the letter, so the lower-case "a:" has to come out as a
  // capital.
  EXPECT_EQ(box.shown()[0].text.substr(0, 9), "DRIVE : A");
}

TEST_F(ReportErrorTest, WithoutPathTheFileLineIsEmptyAndTheDriveIsTheCurrentOne) {
  ReportError(53);
  ReportError(61);
  EXPECT_EQ(box.shown()[0].text, "\r\r   Not found this file name.");
  // The path's line is dropped together with its carriage return: two follow "Now Drive.", where
  // an empty line kept in place would make three.
  EXPECT_EQ(box.shown()[1].text, "Now Drive.\r\r   This drive is full.");
}

TEST_F(ReportErrorTest, FollowsTheLanguageOfTheBoxAtEachReport) {
  ReportError(61, "d:\\x");
  box.SetLanguage(1);
  ReportError(61, "d:\\x");
  ReportError(53);
  ReportError(7);
  EXPECT_EQ(box.shown()[0].title, "Tazmerin - Warning!");
  EXPECT_EQ(box.shown()[1].title, "Tazmerin - 警告!");
  EXPECT_EQ(
      box.shown()[1].text,
      "DRIVE : "
      "D\rd:\\x\r\r　上記ﾄﾞﾗｲｳﾞのﾃﾞｨｽｸ容量が一杯になりました。これ以上書き込むことが出来ません。");
  EXPECT_EQ(box.shown()[2].title, "Tazmerin");
  EXPECT_EQ(box.shown()[3].text.substr(0, box.shown()[3].text.find("\r\r")),
            "ｴﾗｰ･ﾒｯｾｰｼﾞ : ﾒﾓﾘｰ不足です。");
  // The English text of 7 has two carriage returns, both in the blank line. The Japanese one has a
  // third, and it comes after the blank line, since the part before it was just matched whole.
  EXPECT_EQ(std::count(box.shown()[3].text.begin(), box.shown()[3].text.end(), '\r'), 3);
}

// Whether the kernel's mount table, as this process sees it, has "/" as a
// mount point: not in a chroot, where the root lies inside a file system
// mounted outside it.
bool RootIsAMountPoint() {
  std::ifstream file("/proc/self/mountinfo");
  // The extra parentheses keep this from being parsed as a function declaration. If the file
  // cannot be opened the string stays empty, no mount point is found, and the comparison below
  // gives false.
  const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return MountPointInTable(table, MountTableFormat::kMountInfo, "/") == "/";
}

TEST_F(ReportErrorTest, DriveLineOfThisPlatformNamesTheMountPoint) {
  EXPECT_EQ(DriveLine("", 0), "Now Drive.");
  EXPECT_EQ(DriveLine("", 1), "現在のﾄﾞﾗｲｳﾞ");
  EXPECT_EQ(DriveLine("z:", 0), "DRIVE : Z");
  // /proc is a mount of its own below "/", so the longer mount point has to win.
  EXPECT_EQ(DriveLine("/proc/self/status", 0), "DRIVE : /proc");
  // A relative path lies where the current directory does.
  EXPECT_EQ(DriveLine("Tazmerin.ini", 0), DriveLine(std::filesystem::current_path().string(), 0));
  // Only the checks below need "/" in the mount table. The relative path check above compares two
  // calls with each other and holds in a chroot as well.
  if (!RootIsAMountPoint()) {
    GTEST_SKIP() << "\"/\" is no mount point here (a chroot): no drive line can name it";
  }
  EXPECT_EQ(DriveLine("/", 0), "DRIVE : /");
  // A file that does not exist yet lies on the file system of its directory.
  const std::string line = DriveLine("/no/such/dir/Tazmerin.ini", 0);
  EXPECT_EQ(line, "DRIVE : /");
}

TEST(MountPointInTable, TheLongestMountPointHoldingThePath) {
  // A read-only bind mount lies on the device of "/", one mount point has a
  // blank in its name.
  const std::string mountInfo =
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "23 22 0:5 / /proc rw,nosuid - proc proc rw\n"
      "30 22 8:1 /srv/taz /opt/tazmerin ro,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "31 22 0:40 / /mnt/my\\040disk rw - vfat /dev/sdb1 rw\n"
      "32 22 0:41 / /mnt/my rw - tmpfs tmpfs rw\n"
      "33 22 0:42 / /home rw - ext4 /dev/sda2 rw\n"
      "34 33 0:43 / /home/user/data rw - ext4 /dev/sdc1 rw\n"
      "35 22 0:44 / /back\\134slash rw - tmpfs tmpfs rw\n";
  const std::string mounts =
      "/dev/sda1 / ext4 rw,relatime 0 0\n"
      "/dev/sda1 /opt/tazmerin ext4 ro,relatime 0 0\n"
      "/dev/sdb1 /mnt/my\\040disk vfat rw 0 0\n";
  // A mount point holds a path only up to a whole component. "/home/user/database/x" begins with
  // the characters of "/home/user/data", but "b" follows instead of a slash, so the answer falls
  // back to "/home". Likewise "/mnt/my disk" does not lie under "/mnt/my". The second table has no
  // "/mnt/my", so there the same path gives "/".
  const struct {
    const std::string* table;
    MountTableFormat format;
    const char* path;
    std::optional<std::string> mountPoint;
  } cases[] = {
      {&mountInfo, MountTableFormat::kMountInfo, "/opt/tazmerin/Tazmerin.ini", "/opt/tazmerin"},
      {&mountInfo, MountTableFormat::kMountInfo, "/opt/tazmerin", "/opt/tazmerin"},
      {&mountInfo, MountTableFormat::kMountInfo, "/opt/tazmerinx/Tazmerin.ini", "/"},
      {&mountInfo, MountTableFormat::kMountInfo, "/mnt/my disk/Tazmerin.ini", "/mnt/my disk"},
      {&mountInfo, MountTableFormat::kMountInfo, "/mnt/my/Tazmerin.ini", "/mnt/my"},
      {&mountInfo, MountTableFormat::kMountInfo, "/home/user/data/Tazmerin.ini", "/home/user/data"},
      {&mountInfo, MountTableFormat::kMountInfo, "/home/user/database/x", "/home"},
      {&mountInfo, MountTableFormat::kMountInfo, "/back\\slash/x", "/back\\slash"},
      {&mountInfo, MountTableFormat::kMountInfo, "/", "/"},
      {&mounts, MountTableFormat::kMounts, "/opt/tazmerin/Tazmerin.ini", "/opt/tazmerin"},
      {&mounts, MountTableFormat::kMounts, "/mnt/my disk/x", "/mnt/my disk"},
      {&mounts, MountTableFormat::kMounts, "/mnt/my/x", "/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MountPointInTable(*c.table, c.format, c.path), c.mountPoint) << c.path;
  }
  // A table that cannot be read names no mount point.
  EXPECT_EQ(MountPointInTable("", MountTableFormat::kMountInfo, "/x"), std::nullopt);
  // A line without the expected fields is passed over, and the result is no mount point rather
  // than a guess of "/".
  EXPECT_EQ(MountPointInTable("garbage\n", MountTableFormat::kMountInfo, "/x"), std::nullopt);
}

// A child process makes the mount, calls DriveLine and sends the line back through a pipe, because
// the mount is visible only in the child's namespace. The parent does the checking, so test
// results stay in the process that reports them.
TEST(MountPointInTable, AReadOnlyBindMountIsNamedByItsOwnMountPoint) {
  namespace fs = std::filesystem;
  const testing::TempDir temp("taz-mount");
  // The kernel lists mount points with symbolic links resolved, so the expected name must be
  // resolved too in case the temporary directory is reached through a link.
  const fs::path dir = fs::canonical(temp.path());
  fs::create_directory(dir / "shown");
  fs::create_directory(dir / "program");
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    // In a mount namespace of its own, so the mount goes with the process.
    const std::string program = (dir / "program").string();
    // The order matters. The new namespace comes first, then the whole tree is made private so
    // that later mounts do not spread back to the parent's namespace. Read-only needs a second
    // step, a remount, because a plain bind mount does not apply that flag. The first failure ends
    // the chain with status 2, and _exit leaves without running the destructors and exit handlers
    // copied from the parent, such as the removal of the temporary directory.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount((dir / "shown").c_str(), program.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, program.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
            0) {
      ::_exit(2);
    }
    const std::string line = DriveLine(program + "/Tazmerin.ini", 0);
    const ssize_t written = ::write(out[1], line.data(), line.size());
    ::_exit(written == static_cast<ssize_t>(line.size()) ? 0 : 3);
  }
  ::close(out[1]);
  std::string line;
  char buffer[512];
  // Reading ends when no write end is open, which is why the parent closed its own copy before the
  // loop. Draining the pipe before waitpid also means the child cannot be stuck on a full pipe
  // while the parent waits for it.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) line.append(buffer, n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Status 2 marks a failed set-up step in the child and skips the test. Any other failure there
  // shows up as a missing or wrong line in the comparison below.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
    GTEST_SKIP() << "making a mount namespace needs privileges this run does not have";
  }
  EXPECT_EQ(line, "DRIVE : " + (dir / "program").string());
}

// The flag turns the single carriage return after the number into two and changes nothing else.
TEST(ShowErrorReport, StandardReportWithOrWithoutBlankLine) {
  testing::ScriptedMessageBox box;
  ShowErrorReport(6, false);
  ShowErrorReport(6, true);
  EXPECT_EQ(box.shown()[0].text, "Error No. 6\rError Message : Overflow");
  EXPECT_EQ(box.shown()[1].text, "Error No. 6\r\rError Message : Overflow");
  EXPECT_EQ(box.shown()[0].title, "Tazmerin");
  EXPECT_EQ(box.shown()[0].buttons, MessageButtons::kOk);
}

// "Error No." and "Error Message :" stay English in language 1, unlike the translated label in
// ReportError's out-of-memory report. The number 9999 has no text of its own and gets the general
// application-defined wording.
TEST(ShowErrorReport, OnlyTheDescriptionFollowsTheLanguageOfTheBox) {
  testing::ScriptedMessageBox box;
  const struct {
    std::int16_t language;
    int number;
    const char* text;
  } cases[] = {
      {1, 6, "Error No. 6\rError Message : オーバーフローしました。"},
      {1, 380, "Error No. 380\rError Message : プロパティの値が不正です。"},
      {1, 9999,
       "Error No. 9999\rError Message : アプリケーション定義またはオブジェクト定義のエラーです。"},
      {0, 380, "Error No. 380\rError Message : Invalid property value"},
      // The panel's brief index 2 while it switches counts as English.
      {2, 6, "Error No. 6\rError Message : Overflow"},
  };
  for (const auto& c : cases) {
    box.SetLanguage(c.language);
    box.Clear();
    ShowErrorReport(c.number, false);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].text, c.text) << c.language << " " << c.number;
    EXPECT_EQ(box.shown()[0].title, "Tazmerin");
  }
}

}  // namespace
}  // namespace taz
