// The file operations the settings file needs, behind a small interface so
// tests can make any one of them fail with the errno value of their choice.
// The default is the system's real file system. Never includes Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace taz {

struct FileInfo {
  bool isRegular = false;
  bool isDirectory = false;
  bool isSymlink = false;
  unsigned mode = 0;  // permission bits (07777)
  unsigned owner = 0;
  unsigned group = 0;
  std::int64_t modified = 0;  // last change, seconds since 1970
  std::uint64_t size = 0;     // in bytes
};

// Every operation returns 0 on success or the errno value of its failure,
// which no caller may drop unread.
// Handles are the implementation's; a handle stays valid until Close, which
// releases it whatever it returns.
class SettingsFileSystem {
 public:
  virtual ~SettingsFileSystem() = default;

  [[nodiscard]] virtual int Stat(const std::string& path, FileInfo& info) = 0;      // follows links
  [[nodiscard]] virtual int LinkStat(const std::string& path, FileInfo& info) = 0;  // does not
  [[nodiscard]] virtual int ReadLink(const std::string& path, std::string& target) = 0;
  // 0 when the program may write the existing file at `path`.
  [[nodiscard]] virtual int CheckWritable(const std::string& path) = 0;
  [[nodiscard]] virtual int ReadFile(const std::string& path, std::string& bytes) = 0;
  // The whole regular file at `path`, never through a symbolic link standing
  // there (ELOOP), reading no more than `limit` + 1 bytes: EFBIG when it holds
  // more than `limit`, `bytes` then empty.
  [[nodiscard]] virtual int ReadFileUpTo(const std::string& path, std::uint64_t limit,
                                         std::string& bytes) = 0;
  // The names in `directory`, "." and ".." left out.
  [[nodiscard]] virtual int ListDirectory(const std::string& directory,
                                          std::vector<std::string>& names) = 0;
  // Makes one directory (its parent must exist) with the permission bits
  // `mode`.
  [[nodiscard]] virtual int MakeDirectory(const std::string& path, unsigned mode) = 0;

  // Creates a file that must not exist yet, for writing, with the permission
  // bits `mode` as the umask leaves them.
  [[nodiscard]] virtual int CreateNew(const std::string& path, unsigned mode, int& handle) = 0;
  // Opens an existing file for writing from its start, without cutting it.
  [[nodiscard]] virtual int OpenExisting(const std::string& path, int& handle) = 0;
  // Gives the file the permission bits (and, where allowed, the owner) of `like`.
  [[nodiscard]] virtual int CopyPermissions(int handle, const FileInfo& like) = 0;
  [[nodiscard]] virtual int Write(int handle, std::string_view bytes) = 0;  // all of them
  [[nodiscard]] virtual int Truncate(int handle, std::uint64_t size) = 0;
  [[nodiscard]] virtual int Sync(int handle) = 0;
  [[nodiscard]] virtual int Close(int handle) = 0;

  [[nodiscard]] virtual int Rename(const std::string& from, const std::string& to) = 0;
  // Swaps the two names atomically: each then names what the other named.
  // Neither is followed if it is a link. EINVAL, ENOSYS or ENOTSUP where the
  // system or the file system cannot (Linux before 3.15, some network and
  // FUSE file systems; no Windows call does it).
  [[nodiscard]] virtual int Exchange(const std::string& first, const std::string& second) = 0;
  // Renames `from` to `to` only while nothing stands at `to` (EEXIST
  // otherwise), in one step where the system allows it.
  [[nodiscard]] virtual int RenameNoReplace(const std::string& from, const std::string& to) = 0;
  // Makes a symbolic link at `path` (which must not exist) holding `target`.
  [[nodiscard]] virtual int MakeLink(const std::string& target, const std::string& path) = 0;
  [[nodiscard]] virtual int Remove(const std::string& path) = 0;
  // Holds the directory `directory` open and gives in `pinned` a path that
  // names that very directory whatever is renamed, or linked, in its place
  // later (on Linux /proc/self/fd/N), so that the names below it are the
  // ones that were checked; where the system has no such path, `pinned` is
  // `directory` itself and `handle` -1. Release it with UnpinDirectory.
  [[nodiscard]] virtual int PinDirectory(const std::string& directory, std::string& pinned,
                                         int& handle) = 0;
  virtual void UnpinDirectory(int handle) = 0;
  // Makes a rename in `directory` durable; failures are ignored.
  virtual void SyncDirectory(const std::string& directory) = 0;
  // Waits `milliseconds`: the time another program is given to finish what
  // it began. Tests act in it instead of waiting.
  virtual void Pause(int milliseconds) = 0;
};

class PosixSettingsFileSystem : public SettingsFileSystem {
 public:
  int Stat(const std::string& path, FileInfo& info) override;
  int LinkStat(const std::string& path, FileInfo& info) override;
  int ReadLink(const std::string& path, std::string& target) override;
  int CheckWritable(const std::string& path) override;
  int ReadFile(const std::string& path, std::string& bytes) override;
  int ReadFileUpTo(const std::string& path, std::uint64_t limit, std::string& bytes) override;
  int ListDirectory(const std::string& directory, std::vector<std::string>& names) override;
  int MakeDirectory(const std::string& path, unsigned mode) override;
  int CreateNew(const std::string& path, unsigned mode, int& handle) override;
  int OpenExisting(const std::string& path, int& handle) override;
  int CopyPermissions(int handle, const FileInfo& like) override;
  int Write(int handle, std::string_view bytes) override;
  int Truncate(int handle, std::uint64_t size) override;
  int Sync(int handle) override;
  int Close(int handle) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Exchange(const std::string& first, const std::string& second) override;
  int RenameNoReplace(const std::string& from, const std::string& to) override;
  int MakeLink(const std::string& target, const std::string& path) override;
  int Remove(const std::string& path) override;
  int PinDirectory(const std::string& directory, std::string& pinned, int& handle) override;
  void UnpinDirectory(int handle) override;
  void SyncDirectory(const std::string& directory) override;
  void Pause(int milliseconds) override;
};

// The directory of the running program's own file, as the system's bytes
// (a name that is not UTF-8 stays as it is); empty where the system does not
// tell (then the toolkit's answer is taken).
std::string RunningProgramDirectory();

// The system's own file system: the POSIX one (settings_file_system_posix.cpp)
// or the Windows one (settings_file_system_windows.cpp).
SettingsFileSystem& SystemSettingsFileSystem();

// This process's number, as the system counts processes.
long CurrentProcessId();
// Whether a process numbered `pid` runs on this host (true where the system
// cannot tell, so that only the age decides).
bool ProcessRuns(long pid);
// This machine's name as the system gives it; empty where it does not.
std::string SystemHostName();

// The file system in force: the system's unless a test installed another.
// What it returns forwards every call to the one in force at that moment,
// so an object that keeps it sees a file system installed later.
SettingsFileSystem& SettingsFiles();
// Installs `files` (not owned); nullptr restores the system's file system.
void SetSettingsFileSystem(SettingsFileSystem* files);

}  // namespace taz
