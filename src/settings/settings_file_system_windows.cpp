// The settings file's operations on Windows, through the wide (UTF-16)
// calls, so that a folder or user name in Japanese works whatever the ANSI
// code page is. What Windows does differently from Linux:
// - no call swaps two names (Exchange answers ENOSYS), so a save replaces
//   the file with ReplaceFileW, which keeps the replaced file's attributes
//   and security, or MoveFileExW with MOVEFILE_WRITE_THROUGH where that
//   fails; either way the file is the old one or the new one, never a mix;
// - a folder cannot be pinned: its path is used as it is;
// - symbolic links need a privilege most users lack and are followed like
//   the files they name: no link is reported, read or made;
// - permission bits are only the read-only attribute (a file is 0666, or
//   0444 when read-only; a folder 0777), and there is no owner to copy:
//   the new file takes the folder's inherited security as any new file.
#include <windows.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <vector>

#include "app/wide_text.h"
#include "settings/settings_file_system.h"

namespace taz {
namespace {

int LastErrno() {
  return ErrnoFromWindowsError(::GetLastError());
}

// Seconds since 1970 of a FILETIME (100 ns steps since 1601).
std::int64_t UnixSeconds(const FILETIME& time) {
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return static_cast<std::int64_t>(ticks / 10000000ULL) - 11644473600LL;
}

void Fill(const BY_HANDLE_FILE_INFORMATION& data, FileInfo& info) {
  const bool directory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  info.isDirectory = directory;
  info.isRegular = !directory && (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0;
  info.isSymlink = false;
  info.mode = directory ? 0777U : (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444U : 0666U;
  info.owner = 0;
  info.group = 0;
  info.modified = UnixSeconds(data.ftLastWriteTime);
  info.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The open files, by the number the interface hands out.
class HandleTable {
 public:
  int Add(HANDLE handle) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t i = 0; i < handles_.size(); ++i) {
      if (handles_[i] == INVALID_HANDLE_VALUE) {
        handles_[i] = handle;
        return static_cast<int>(i);
      }
    }
    handles_.push_back(handle);
    return static_cast<int>(handles_.size() - 1);
  }
  HANDLE Get(int number) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (number < 0 || static_cast<std::size_t>(number) >= handles_.size()) {
      return INVALID_HANDLE_VALUE;
    }
    return handles_[static_cast<std::size_t>(number)];
  }
  HANDLE Take(int number) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (number < 0 || static_cast<std::size_t>(number) >= handles_.size()) {
      return INVALID_HANDLE_VALUE;
    }
    HANDLE handle = handles_[static_cast<std::size_t>(number)];
    handles_[static_cast<std::size_t>(number)] = INVALID_HANDLE_VALUE;
    return handle;
  }

 private:
  std::mutex mutex_;
  std::vector<HANDLE> handles_;
};

HandleTable& Handles() {
  static HandleTable table;
  return table;
}

int StatPath(const std::string& path, FileInfo& info) {
  // FILE_FLAG_BACKUP_SEMANTICS opens folders too; no access right is asked.
  HANDLE handle = ::CreateFileW(WindowsPath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastErrno();
  BY_HANDLE_FILE_INFORMATION data{};
  const int failure = ::GetFileInformationByHandle(handle, &data) ? 0 : LastErrno();
  ::CloseHandle(handle);
  if (failure == 0) Fill(data, info);
  return failure;
}

int ReadAll(HANDLE handle, std::uint64_t limit, std::string& bytes) {
  char buffer[8192];
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) return LastErrno();
    if (got == 0) return 0;
    if (bytes.size() + got > limit) return EFBIG;
    bytes.append(buffer, got);
  }
}

class WindowsSettingsFileSystem final : public SettingsFileSystem {
 public:
  int Stat(const std::string& path, FileInfo& info) override { return StatPath(path, info); }
  int LinkStat(const std::string& path, FileInfo& info) override { return StatPath(path, info); }
  int ReadLink(const std::string& path, std::string& target) override {
    static_cast<void>(path);
    static_cast<void>(target);
    return EINVAL;  // nothing here is reported as a link
  }

  int CheckWritable(const std::string& path) override {
    const std::wstring wide = WindowsPath(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return LastErrno();
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return EACCES;
      HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle == INVALID_HANDLE_VALUE) return LastErrno();
      ::CloseHandle(handle);
      return 0;
    }
    // A folder's security is only known for sure by making a file in it:
    // one that the system removes as soon as it is closed.
    const std::wstring probe =
        wide + L"\\.tazmerin-write-check-" + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
    HANDLE handle = ::CreateFileW(
        probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastErrno();
    ::CloseHandle(handle);
    return 0;
  }

  int ReadFile(const std::string& path, std::string& bytes) override {
    return ReadFileUpTo(path, UINT64_MAX - 1, bytes);
  }

  int ReadFileUpTo(const std::string& path, std::uint64_t limit, std::string& bytes) override {
    bytes.clear();
    HANDLE handle = ::CreateFileW(WindowsPath(path).c_str(), GENERIC_READ, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastErrno();
    int failure = ::GetFileType(handle) == FILE_TYPE_DISK ? 0 : EINVAL;
    if (failure == 0) failure = ReadAll(handle, limit, bytes);
    ::CloseHandle(handle);
    if (failure != 0) std::string().swap(bytes);
    return failure;
  }

  int ListDirectory(const std::string& directory, std::vector<std::string>& names) override {
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW((WindowsPath(directory) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return LastErrno();
    names.clear();
    int failure = 0;
    do {
      const std::string name = Narrowed(found.cFileName);
      if (name != "." && name != "..") names.push_back(name);
    } while (::FindNextFileW(search, &found));
    if (::GetLastError() != ERROR_NO_MORE_FILES) failure = LastErrno();
    ::FindClose(search);
    return failure;
  }

  int MakeDirectory(const std::string& path, unsigned mode) override {
    static_cast<void>(mode);  // the folder inherits its parent's security
    return ::CreateDirectoryW(WindowsPath(path).c_str(), nullptr) ? 0 : LastErrno();
  }

  int CreateNew(const std::string& path, unsigned mode, int& handle) override {
    const DWORD attributes = (mode & 0200U) != 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
    HANDLE file =
        ::CreateFileW(WindowsPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                      nullptr, CREATE_NEW, attributes, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastErrno();
    handle = Handles().Add(file);
    return 0;
  }

  int OpenExisting(const std::string& path, int& handle) override {
    HANDLE file = ::CreateFileW(WindowsPath(path).c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastErrno();
    handle = Handles().Add(file);
    return 0;
  }

  int CopyPermissions(int handle, const FileInfo& like) override {
    // Only the read-only attribute is the file's own; ReplaceFileW keeps
    // the replaced file's security and attributes anyway.
    static_cast<void>(like);
    return Handles().Get(handle) == INVALID_HANDLE_VALUE ? EBADF : 0;
  }

  int Write(int handle, std::string_view bytes) override {
    HANDLE file = Handles().Get(handle);
    if (file == INVALID_HANDLE_VALUE) return EBADF;
    while (!bytes.empty()) {
      const DWORD chunk = bytes.size() > (1U << 30) ? (1U << 30) : static_cast<DWORD>(bytes.size());
      DWORD written = 0;
      if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return LastErrno();
      bytes.remove_prefix(written);
    }
    return 0;
  }

  int Truncate(int handle, std::uint64_t size) override {
    HANDLE file = Handles().Get(handle);
    if (file == INVALID_HANDLE_VALUE) return EBADF;
    LARGE_INTEGER position{};
    LARGE_INTEGER target{};
    target.QuadPart = static_cast<LONGLONG>(size);
    if (!::SetFilePointerEx(file, {}, &position, FILE_CURRENT)) return LastErrno();
    if (!::SetFilePointerEx(file, target, nullptr, FILE_BEGIN) || !::SetEndOfFile(file)) {
      return LastErrno();
    }
    return ::SetFilePointerEx(file, position, nullptr, FILE_BEGIN) ? 0 : LastErrno();
  }

  int Sync(int handle) override {
    HANDLE file = Handles().Get(handle);
    if (file == INVALID_HANDLE_VALUE) return EBADF;
    return ::FlushFileBuffers(file) ? 0 : LastErrno();
  }

  int Close(int handle) override {
    HANDLE file = Handles().Take(handle);
    if (file == INVALID_HANDLE_VALUE) return EBADF;
    return ::CloseHandle(file) ? 0 : LastErrno();
  }

  int Rename(const std::string& from, const std::string& to) override {
    const std::wstring source = WindowsPath(from);
    const std::wstring target = WindowsPath(to);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      // The replaced file's attributes, security and creation time go to
      // the new one; the old data is gone in the same step.
      if (::ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                         nullptr, nullptr)) {
        return 0;
      }
      const DWORD failure = ::GetLastError();
      // ERROR_UNABLE_TO_MOVE_REPLACEMENT(_2): the old file may be gone or
      // kept; ERROR_UNABLE_TO_REMOVE_REPLACED: nothing was changed. A
      // plain move with write-through is tried in either case.
      if (failure != ERROR_UNABLE_TO_REMOVE_REPLACED &&
          failure != ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
          failure != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 && failure != ERROR_NOT_SUPPORTED &&
          failure != ERROR_INVALID_PARAMETER) {
        return ErrnoFromWindowsError(failure);
      }
    }
    return ::MoveFileExW(source.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : LastErrno();
  }

  int Exchange(const std::string& first, const std::string& second) override {
    static_cast<void>(first);
    static_cast<void>(second);
    return ENOSYS;  // no Windows call swaps two names
  }

  int RenameNoReplace(const std::string& from, const std::string& to) override {
    // Without MOVEFILE_REPLACE_EXISTING the move refuses an existing name in
    // the same step.
    return ::MoveFileExW(WindowsPath(from).c_str(), WindowsPath(to).c_str(), MOVEFILE_WRITE_THROUGH)
               ? 0
               : LastErrno();
  }

  int MakeLink(const std::string& target, const std::string& path) override {
    static_cast<void>(target);
    static_cast<void>(path);
    return ENOSYS;
  }

  int Remove(const std::string& path) override {
    return ::DeleteFileW(WindowsPath(path).c_str()) ? 0 : LastErrno();
  }

  int PinDirectory(const std::string& directory, std::string& pinned, int& handle) override {
    pinned = directory;
    handle = -1;
    return 0;
  }

  void UnpinDirectory(int handle) override { static_cast<void>(handle); }

  void SyncDirectory(const std::string& directory) override {
    // NTFS journals the names; MOVEFILE_WRITE_THROUGH has waited for them.
    static_cast<void>(directory);
  }

  void Pause(int milliseconds) override { ::Sleep(static_cast<DWORD>(milliseconds)); }
};

}  // namespace

SettingsFileSystem& SystemSettingsFileSystem() {
  static WindowsSettingsFileSystem windows;
  return windows;
}

std::string RunningProgramDirectory() {
  std::wstring program(MAX_PATH, L'\0');
  for (;;) {
    const DWORD count =
        ::GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (count == 0) return {};
    if (count < program.size()) {
      program.resize(count);
      break;
    }
    program.resize(program.size() * 2);
  }
  std::string path = ProgramPath(program);
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // "C:/" keeps its slash; a folder below it does not.
  return slash == 2 && path[1] == ':' ? path.substr(0, 3) : path.substr(0, slash);
}

long CurrentProcessId() {
  return static_cast<long>(::GetCurrentProcessId());
}

bool ProcessRuns(long pid) {
  if (pid <= 0) return true;
  HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE,
                                 static_cast<DWORD>(pid));
  if (process == nullptr) return ::GetLastError() != ERROR_INVALID_PARAMETER;
  const bool runs = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  ::CloseHandle(process);
  return runs;
}

std::string SystemHostName() {
  wchar_t name[256] = {};
  DWORD size = 255;
  if (!::GetComputerNameExW(ComputerNameDnsHostname, name, &size)) return {};
  return Narrowed(std::wstring_view(name, size));
}

}  // namespace taz
