// The settings file's operations through Windows' own calls, in a folder
// whose name is Japanese: what the save does on a user's machine.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/program_directory.h"
#include "app/wide_text.h"
#include "settings/file_replacement.h"
#include "settings/settings_file_system.h"

namespace taz {
namespace {

// A fresh folder "設定 <pid>" below the system's temporary folder, removed
// with what it holds at the end.
class JapaneseFolder {
 public:
  JapaneseFolder() {
    wchar_t base[MAX_PATH + 1] = {};
    const DWORD size = ::GetTempPathW(MAX_PATH + 1, base);
    // The escapes are the UTF-8 bytes of 設定, so the name does not depend on how the compiler reads
    // the source. The space after \x9A also ends that escape, which would otherwise take in a
    // following hex digit. No separator is added because GetTempPathW's result ends in a
    // backslash. The process id keeps test programs running side by side apart.
    path_ = ProgramPath(std::wstring_view(base, size)) + "\xE8\xA8\xAD\xE5\xAE\x9A " +
            std::to_string(::GetCurrentProcessId());
    EXPECT_EQ(SystemSettingsFileSystem().MakeDirectory(path_, 0700), 0) << path_;
  }
  ~JapaneseFolder() {
    SettingsFileSystem& files = SystemSettingsFileSystem();
    std::vector<std::string> names;
    // RemoveDirectoryW deletes only an empty folder, so the contents go first.
    if (files.ListDirectory(path_, names) == 0) {
      for (const std::string& name : names) static_cast<void>(files.Remove(path_ + "/" + name));
    }
    ::RemoveDirectoryW(WindowsPath(path_).c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A failed listing is recorded as a test failure, but the caller still gets whatever names holds.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  EXPECT_EQ(SystemSettingsFileSystem().ListDirectory(folder, names), 0);
  return names;
}

TEST(WindowsFileSystem, ReplacesAFileWholeAndLeavesNothingElse) {
  JapaneseFolder folder;
  SettingsFileSystem& files = SystemSettingsFileSystem();
  const std::string path = folder.path() + "/Tazmerin.ini";
  EXPECT_FALSE(RegularFileExists(path));

  const Replacement created = ReplaceFileContents(files, path, "[Tazmerin]\r\nA=1\r\n");
  EXPECT_FALSE(created.previous);
  EXPECT_TRUE(RegularFileExists(path));
  EXPECT_EQ(ReadWholeFile(files, path), "[Tazmerin]\r\nA=1\r\n");

  const Replacement replaced = ReplaceFileContents(files, path, "[Tazmerin]\r\nA=2\r\n");
  EXPECT_FALSE(replaced.exchanged);  // no Windows call swaps two names
  // A file did exist here, so a false `previous` does not mean that the path was free.
  EXPECT_FALSE(replaced.previous);
  EXPECT_EQ(ReadWholeFile(files, path), "[Tazmerin]\r\nA=2\r\n");
  // The temporary file took the file's place: nothing else is left.
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"Tazmerin.ini"});

  FileInfo info;
  ASSERT_EQ(files.Stat(path, info), 0);
  EXPECT_TRUE(info.isRegular);
  // 10 bytes for "[Tazmerin]", 3 for "A=2" and 2 for each of the two line ends. A text-mode write
  // would turn each \n into \r\n and give 19.
  EXPECT_EQ(info.size, 17U);
  ASSERT_EQ(files.Stat(folder.path(), info), 0);
  EXPECT_TRUE(info.isDirectory);
  EXPECT_EQ(files.CheckWritable(folder.path()), 0);
  EXPECT_EQ(files.CheckWritable(path), 0);
}

TEST(WindowsFileSystem, ReportsFailuresAsTheirErrnoValues) {
  JapaneseFolder folder;
  SettingsFileSystem& files = SystemSettingsFileSystem();
  FileInfo info;
  std::string bytes;
  EXPECT_EQ(files.Stat(folder.path() + "/missing.ini", info), ENOENT);
  // Here the folder is missing too, which Windows reports with a different error code than a
  // missing file; both must come out as ENOENT.
  EXPECT_EQ(files.ReadFile(folder.path() + "/missing/x.ini", bytes), ENOENT);
  // Neither name exists, yet the answer is ENOSYS and not ENOENT.
  EXPECT_EQ(files.Exchange(folder.path() + "/a", folder.path() + "/b"), ENOSYS);

  int handle = -1;
  const std::string first = folder.path() + "/first";
  ASSERT_EQ(files.CreateNew(first, 0600, handle), 0);
  EXPECT_EQ(files.Write(handle, "abcdef"), 0);
  EXPECT_EQ(files.Truncate(handle, 3), 0);
  EXPECT_EQ(files.Sync(handle), 0);
  EXPECT_EQ(files.Close(handle), 0);
  EXPECT_EQ(files.CreateNew(first, 0600, handle), EEXIST);
  // The limit is inclusive: three bytes pass a limit of 3, and a limit of 2 gives EFBIG. The
  // contents also show that the refused CreateNew left the file as it was.
  ASSERT_EQ(files.ReadFileUpTo(first, 3, bytes), 0);
  EXPECT_EQ(bytes, "abc");
  EXPECT_EQ(files.ReadFileUpTo(first, 2, bytes), EFBIG);

  // A rename that may not replace refuses a name that is taken.
  const std::string second = folder.path() + "/second";
  ASSERT_EQ(files.CreateNew(second, 0600, handle), 0);
  EXPECT_EQ(files.Close(handle), 0);
  EXPECT_EQ(files.RenameNoReplace(first, second), EEXIST);
  // This must follow the refused rename, which needs both names present. `second` was created
  // empty, so reading "abc" from it proves the replacement.
  EXPECT_EQ(files.Rename(first, second), 0);
  ASSERT_EQ(files.ReadFile(second, bytes), 0);
  EXPECT_EQ(bytes, "abc");
}

TEST(WindowsFileSystem, TheRunningProgramsFolderAndProcesses) {
  const std::string directory = RunningProgramDirectory();
  // The shortest form is a drive root such as "C:/". The assertion stops the test before
  // directory[1] could be read out of range.
  ASSERT_GE(directory.size(), 3U);
  EXPECT_EQ(directory[1], ':');
  EXPECT_EQ(directory.find('\\'), std::string::npos);
  EXPECT_TRUE(ProcessRuns(CurrentProcessId()));
  EXPECT_FALSE(SystemHostName().empty());
}

}  // namespace
}  // namespace taz
