/*
 * Carries out the settings file operations with POSIX calls, turning a failed call into its errno
 * value. CreateNew and OpenExisting hand out the raw descriptor as the handle, and Write,
 * Truncate, Sync and CopyPermissions act on it until Close. The class holds no data, so one static
 * object serves all callers. The free functions at the end answer questions about the running
 * program, other processes and the host.
 */
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "settings/settings_file_system.h"

namespace taz {
namespace {

// Stat and LinkStat share this, but isSymlink can come out true only for lstat data, because stat
// has already followed the link.
void Fill(const struct stat& st, FileInfo& info) {
  info.isRegular = S_ISREG(st.st_mode);
  info.isDirectory = S_ISDIR(st.st_mode);
  info.isSymlink = S_ISLNK(st.st_mode);
  // Strips the file type: a regular file's 0100644 becomes 0644.
  info.mode = static_cast<unsigned>(st.st_mode & 07777);
  info.owner = static_cast<unsigned>(st.st_uid);
  info.group = static_cast<unsigned>(st.st_gid);
  info.modified = static_cast<std::int64_t>(st.st_mtime);
  info.size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

}  // namespace

int PosixSettingsFileSystem::Stat(const std::string& path, FileInfo& info) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  Fill(st, info);
  return 0;
}

int PosixSettingsFileSystem::LinkStat(const std::string& path, FileInfo& info) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno;
  Fill(st, info);
  return 0;
}

int PosixSettingsFileSystem::ReadLink(const std::string& path, std::string& target) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return errno;
    // readlink cuts a long target without saying so, so a completely full buffer counts as cut. A
    // target of exactly 256 bytes gives n == 256, and the loop tries again with 512.
    if (static_cast<std::size_t>(n) < buffer.size()) {
      target.assign(buffer.data(), static_cast<std::size_t>(n));
      return 0;
    }
    buffer.resize(buffer.size() * 2);
  }
}

int PosixSettingsFileSystem::CheckWritable(const std::string& path) {
  // The effective user decides, as it does for the write itself.
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Follows links and sets no size limit. `bytes` is left alone when the open fails, and holds the
// part already read when a later read fails.
int PosixSettingsFileSystem::ReadFile(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno;
  bytes.clear();
  char buffer[8192];
  int failure = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return failure;
}

int PosixSettingsFileSystem::ReadFileUpTo(const std::string& path, std::uint64_t limit,
                                          std::string& bytes) {
  bytes.clear();
  // O_NOFOLLOW refuses a link only as the last part of the path; links among the parent
  // directories are still followed. O_NONBLOCK keeps the open from waiting on a pipe without a
  // writer, so that the type check below is reached.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return errno;
  struct stat st {};
  int failure = ::fstat(fd, &st) != 0 ? errno : 0;
  // A pipe or a device would never end, or never be a file of text.
  if (failure == 0 && !S_ISREG(st.st_mode)) failure = EINVAL;
  // The size now decides how much room is taken; a file that grows while it
  // is read stops at the limit all the same.
  if (failure == 0 && st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) <= limit) {
    bytes.reserve(static_cast<std::size_t>(st.st_size));
  }
  char buffer[8192];
  while (failure == 0) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    if (n == 0) break;
    // Tested before appending, so `bytes` never grows past the limit. With a limit of 10000, reads
    // of 8192 and 1808 bytes pass, while 8192 and 1809 give EFBIG.
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      failure = EFBIG;
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Swapping gives the reserved memory back as well, which clear() need not do.
  if (failure != 0) std::string().swap(bytes);
  return failure;
}

int PosixSettingsFileSystem::ListDirectory(const std::string& directory,
                                           std::vector<std::string>& names) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return errno;
  names.clear();
  // readdir returns null both at the end and on failure, and only errno tells them apart. It is
  // cleared before each call because storing a name may change it.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
    errno = 0;
  }
  // Saved before closedir, which may set errno itself.
  const int failure = errno;
  ::closedir(dir);
  return failure;
}

// With a umask of 077 and a mode of 0755, mkdir leaves 0700 and chmod restores 0755. If chmod
// fails the directory stays behind, although an error is returned.
int PosixSettingsFileSystem::MakeDirectory(const std::string& path, unsigned mode) {
  if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0) return errno;
  // The bits asked for, whatever the umask says.
  return ::chmod(path.c_str(), static_cast<mode_t>(mode)) == 0 ? 0 : errno;
}

int PosixSettingsFileSystem::CreateNew(const std::string& path, unsigned mode, int& handle) {
  // O_EXCL makes any existing name fail with EEXIST, even a link that points nowhere. `handle` is
  // set only on success.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                        static_cast<mode_t>(mode & 07777));
  if (fd < 0) return errno;
  handle = fd;
  return 0;
}

// Old bytes beyond what is written stay in the file, so a caller storing shorter contents must
// also call Truncate.
int PosixSettingsFileSystem::OpenExisting(const std::string& path, int& handle) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno;
  handle = fd;
  return 0;
}

int PosixSettingsFileSystem::CopyPermissions(int handle, const FileInfo& like) {
  // Only a privileged program may hand a file to another owner; for anyone
  // else the file is theirs anyway, so a refusal here is no failure. The
  // owner goes first because changing it clears set-id bits.
  const int ownerKept = ::fchown(handle, like.owner, like.group);
  static_cast<void>(ownerKept);
  return ::fchmod(handle, like.mode) == 0 ? 0 : errno;
}

// write may take only part of the bytes: if 4 of 10 are accepted, the view shrinks to the other 6
// and the loop goes on. After a failure, a leading part may already be in the file.
int PosixSettingsFileSystem::Write(int handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(handle, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// The write position does not move, and a size beyond the end extends the file with zero bytes.
int PosixSettingsFileSystem::Truncate(int handle, std::uint64_t size) {
  return ::ftruncate(handle, static_cast<off_t>(size)) == 0 ? 0 : errno;
}

// Covers the file's contents, not its name; a new or renamed entry needs SyncDirectory too.
int PosixSettingsFileSystem::Sync(int handle) {
  return ::fsync(handle) == 0 ? 0 : errno;
}

int PosixSettingsFileSystem::Close(int handle) {
  // After EINTR the descriptor is gone all the same on Linux.
  return ::close(handle) == 0 || errno == EINTR ? 0 : errno;
}

int PosixSettingsFileSystem::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Both names must exist, otherwise the answer is ENOENT.
int PosixSettingsFileSystem::Exchange(const std::string& first, const std::string& second) {
  return ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0
             ? 0
             : errno;
}

int PosixSettingsFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int failure = errno;
  // These three values say that the flag or the call is not supported, which is the only case for
  // the fallback. Others, such as EEXIST, are final answers.
  if (failure != EINVAL && failure != ENOSYS && failure != ENOTSUP) return failure;
  // Without the flag a hard link refuses an existing name as well, in one
  // step; the old name goes after.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

int PosixSettingsFileSystem::MakeLink(const std::string& target, const std::string& path) {
  return ::symlink(target.c_str(), path.c_str()) == 0 ? 0 : errno;
}

int PosixSettingsFileSystem::Remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int PosixSettingsFileSystem::PinDirectory(const std::string& directory, std::string& pinned,
                                          int& handle) {
  // Set first, so that the return without /proc and systems other than Linux already have a usable
  // answer.
  pinned = directory;
  handle = -1;
#ifdef __linux__
  // O_PATH needs no read permission on the directory itself.
  const int fd = ::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  std::string alias = "/proc/self/fd/" + std::to_string(fd);
  struct stat st {};
  // Without /proc the directory's own path must do.
  if (::stat(alias.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    ::close(fd);
    return 0;
  }
  // Descriptor 7 gives "/proc/self/fd/7". The path works only in this process and only while the
  // descriptor is open, so the caller must finish with it before UnpinDirectory.
  pinned = std::move(alias);
  handle = fd;
#endif
  return 0;
}

void PosixSettingsFileSystem::UnpinDirectory(int handle) {
  // A handle of -1 means PinDirectory fell back to the plain path and there is nothing to close.
  if (handle >= 0) ::close(handle);
}

void PosixSettingsFileSystem::SyncDirectory(const std::string& directory) {
  // Opened for reading because fsync refuses an O_PATH descriptor.
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void PosixSettingsFileSystem::Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::string RunningProgramDirectory() {
#ifdef __linux__
  std::string program;
  if (PosixSettingsFileSystem().ReadLink("/proc/self/exe", program) != 0) return {};
  const std::size_t slash = program.rfind('/');
  if (program.empty() || program.front() != '/' || slash == std::string::npos) return {};
  // "/opt/app/run" gives "/opt/app"; "/run" has its only slash at 0 and gives "/" rather than an
  // empty string, which would mean unknown.
  return slash == 0 ? std::string("/") : program.substr(0, slash);
#else
  return {};
#endif
}

SettingsFileSystem& SystemSettingsFileSystem() {
  static PosixSettingsFileSystem posix;
  return posix;
}

long CurrentProcessId() {
  return static_cast<long>(::getpid());
}

bool ProcessRuns(long pid) {
  // No process number of this system: leave it to the age.
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return true;
  // Signal 0 delivers nothing and only checks that the process exists. EPERM means it does but
  // belongs to someone else. The range check above matters here, since kill treats 0 and negative
  // numbers as groups of processes.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string SystemHostName() {
  char buffer[256] = {};
  // The last byte is held back so that the zeroed buffer stays terminated even if a long name is
  // cut.
  if (::gethostname(buffer, sizeof buffer - 1) != 0) return {};
  return buffer;
}

}  // namespace taz
