#include "settings/file_replacement.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <vector>

#include "app/errors.h"

namespace taz {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows before ELOOP
constexpr int kTemporaryNameAttempts = 100;
constexpr std::string_view kTemporarySuffix = ".tmp";
// A replacement takes moments; a temporary file this old is nobody's any more.
constexpr std::int64_t kLeftoverAgeSeconds = 60 * 60;

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Joined(const std::string& directory, const std::string& name) {
  return directory.back() == '/' ? directory + name : directory + "/" + name;
}

bool DirectoryExists(SettingsFileSystem& files, const std::string& directory) {
  FileInfo info;
  return files.Stat(directory, info) == 0 && info.isDirectory;
}

[[noreturn]] void Fail(SettingsFileSystem& files, int errnoValue, const std::string& path) {
  throw Failure(FileErrorNumber(files, errnoValue, path));
}

// The file a write to `path` would reach: symbolic links followed to the
// end, the last one possibly dangling.
std::string ResolveLinks(SettingsFileSystem& files, const std::string& path) {
  std::string target = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    FileInfo info;
    const int failure = files.LinkStat(target, info);
    if (failure == ENOENT) return target;
    if (failure != 0) Fail(files, failure, target);
    if (!info.isSymlink) return target;
    std::string link;
    if (const int e = files.ReadLink(target, link)) Fail(files, e, target);
    if (link.empty()) throw Failure(kErrPathFileAccess);
    target = link.front() == '/' ? link : Joined(DirectoryOf(target), link);
  }
  Fail(files, ELOOP, path);
}

// Hidden, in the target's own directory (a rename cannot cross file
// systems), and unique to this process on this host.
std::string TemporaryNameFor(const std::string& target, int attempt) {
  static const std::string host = ThisHostName();
  return Joined(DirectoryOf(target),
                TemporaryFileName(NameOf(target), host, static_cast<long>(::getpid()), attempt));
}

bool AllDigits(std::string_view text) {
  if (text.empty() || text.size() > 18) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

struct TemporaryNameParts {
  std::string host;  // empty in names made before they carried the host
  long pid = 0;
};

// The host and process of a temporary file name made for `fileName`.
std::optional<TemporaryNameParts> PartsOfTemporaryName(std::string_view name,
                                                       std::string_view fileName) {
  const std::string prefix = "." + std::string(fileName) + ".";
  if (name.size() <= prefix.size() + kTemporarySuffix.size() ||
      name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - kTemporarySuffix.size()) != kTemporarySuffix) {
    return std::nullopt;
  }
  std::string_view middle =
      name.substr(prefix.size(), name.size() - prefix.size() - kTemporarySuffix.size());
  const std::size_t dash = middle.rfind('-');
  if (dash == std::string_view::npos || !AllDigits(middle.substr(dash + 1))) return std::nullopt;
  middle = middle.substr(0, dash);
  TemporaryNameParts parts;
  const std::size_t dot = middle.rfind('.');
  if (dot != std::string_view::npos) {
    parts.host = std::string(middle.substr(0, dot));
    middle = middle.substr(dot + 1);
    // Host names carry no dot, so another file's temporary name (the
    // backup's, ".Tazmerin.ini.bak.<host>...") is not taken for this one's.
    if (parts.host.empty() || parts.host.find('.') != std::string::npos) return std::nullopt;
  }
  if (!AllDigits(middle)) return std::nullopt;
  parts.pid = std::stol(std::string(middle));
  return parts;
}

bool ProcessRuns(long pid) {
  // No process number of this system: leave it to the age.
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

int WriteSized(SettingsFileSystem& files, int handle, std::string_view bytes) {
  int failure = files.Write(handle, bytes);
  if (failure == 0) failure = files.Truncate(handle, bytes.size());
  if (failure == 0) failure = files.Sync(handle);
  return failure;
}

// The fallback when the directory takes no new file. Without a temporary
// file the old bytes are the only way back, so they are read first and put
// back should the write fail half-way. Permission bits asked for are given
// before anything is written.
void WriteInPlace(SettingsFileSystem& files, const std::string& target, std::string_view bytes,
                  const FileInfo* permissions) {
  std::string old;
  if (const int e = files.ReadFile(target, old)) Fail(files, e, target);
  int handle = -1;
  if (const int e = files.OpenExisting(target, handle)) Fail(files, e, target);
  if (permissions != nullptr) {
    if (const int e = files.CopyPermissions(handle, *permissions)) {
      files.Close(handle);
      Fail(files, e, target);
    }
  }
  int failure = WriteSized(files, handle, bytes);
  const int closeFailure = files.Close(handle);
  if (failure == 0) failure = closeFailure;
  if (failure == 0) return;
  if (files.OpenExisting(target, handle) == 0) {
    WriteSized(files, handle, old);
    files.Close(handle);
  }
  Fail(files, failure, target);
}

}  // namespace

std::string ThisHostName() {
  char buffer[256] = {};
  std::string host;
  if (::gethostname(buffer, sizeof buffer - 1) == 0) host = buffer;
  for (char& c : host) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
    if (!plain) c = '_';
  }
  return host.empty() ? "localhost" : host;
}

std::string TemporaryFileName(std::string_view fileName, std::string_view host, long pid,
                              int attempt) {
  return "." + std::string(fileName) + "." + std::string(host) + "." + std::to_string(pid) + "-" +
         std::to_string(attempt) + std::string(kTemporarySuffix);
}

void RemoveLeftoverTemporaryFiles(SettingsFileSystem& files, const std::string& path) {
  const std::string directory = DirectoryOf(path);
  const std::string fileName = NameOf(path);
  std::vector<std::string> names;
  if (files.ListDirectory(directory, names) != 0) return;
  const std::string host = ThisHostName();
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  for (const std::string& name : names) {
    const std::optional<TemporaryNameParts> parts = PartsOfTemporaryName(name, fileName);
    if (!parts) continue;
    const std::string leftover = Joined(directory, name);
    FileInfo info;
    if (files.LinkStat(leftover, info) != 0 || !info.isRegular) continue;
    const bool gone = parts->host == host && !ProcessRuns(parts->pid);
    const bool old = now - info.modified > kLeftoverAgeSeconds;
    if (gone || old) files.Remove(leftover);
  }
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

ErrorNumber FileErrorNumber(SettingsFileSystem& files, int errnoValue, const std::string& path) {
  if (errnoValue == ENOENT && !DirectoryExists(files, DirectoryOf(path))) {
    return kErrPathNotFound;
  }
  return ErrorNumberFromErrno(errnoValue);
}

std::string ReadWholeFile(SettingsFileSystem& files, const std::string& path) {
  std::string bytes;
  if (const int e = files.ReadFile(path, bytes)) Fail(files, e, path);
  return bytes;
}

void ReplaceFileContents(SettingsFileSystem& files, const std::string& path, std::string_view bytes,
                         const ReplacementOptions& options) {
  const std::string target = options.followLinks ? ResolveLinks(files, path) : path;
  RemoveLeftoverTemporaryFiles(files, target);
  FileInfo info;
  const int statFailure =
      options.followLinks ? files.Stat(target, info) : files.LinkStat(target, info);
  const bool exists = statFailure == 0;
  // A link that is not followed is replaced as a whole: nothing of it is
  // written, so only the directory decides.
  const bool link = exists && info.isSymlink;
  if (!exists) {
    if (statFailure != ENOENT) Fail(files, statFailure, target);
    if (!DirectoryExists(files, DirectoryOf(target))) throw Failure(kErrPathNotFound);
  } else if (!link) {
    if (!info.isRegular) throw Failure(kErrPathFileAccess);
    // Renaming needs only the directory's permission; the file's own must
    // still decide, as it would for a plain write.
    if (const int e = files.CheckWritable(target)) Fail(files, e, target);
  }
  const bool replacesFile = exists && !link;
  const FileInfo* permissions = options.permissions != nullptr ? options.permissions
                                : replacesFile                 ? &info
                                                               : nullptr;

  // Never readable by anyone the final bits leave out, not even while it
  // is written; a new file's default otherwise.
  const unsigned createMode = permissions != nullptr ? (permissions->mode & 0666U) : 0666U;
  std::string temporary;
  int handle = -1;
  int failure = EEXIST;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && failure == EEXIST; ++attempt) {
    temporary = TemporaryNameFor(target, attempt);
    failure = files.CreateNew(temporary, createMode, handle);
  }
  if (failure != 0) {
    if (replacesFile && (failure == EACCES || failure == EPERM)) {
      WriteInPlace(files, target, bytes, options.permissions);
      return;
    }
    Fail(files, failure, target);
  }

  if (permissions != nullptr) failure = files.CopyPermissions(handle, *permissions);
  if (failure == 0) failure = files.Write(handle, bytes);
  if (failure == 0) failure = files.Sync(handle);
  const int closeFailure = files.Close(handle);
  if (failure == 0) failure = closeFailure;
  if (failure == 0) failure = files.Rename(temporary, target);
  if (failure != 0) {
    files.Remove(temporary);
    Fail(files, failure, target);
  }
  files.SyncDirectory(DirectoryOf(target));
}

}  // namespace taz
