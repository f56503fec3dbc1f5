#include "settings/file_replacement.h"

#include <algorithm>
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
// A temporary file once it is whole and about to take the file's place; after
// the exchange it holds the file that was replaced.
constexpr std::string_view kSwapSuffix = ".swap";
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

// Hidden, in the target's own directory (a rename cannot cross file
// systems), and unique to this process on this host.
std::string TemporaryNameFor(const std::string& target, int attempt, std::string_view suffix) {
  static const std::string host = ThisHostName();
  std::string name = TemporaryFileName(NameOf(target), host, CurrentProcessId(), attempt);
  name.replace(name.size() - kTemporarySuffix.size(), kTemporarySuffix.size(), suffix);
  return Joined(DirectoryOf(target), name);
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
                                                       std::string_view fileName,
                                                       std::string_view suffix) {
  const std::string prefix = "." + std::string(fileName) + ".";
  if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - suffix.size()) != suffix) {
    return std::nullopt;
  }
  std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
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

// One write of the whole text over the file's first bytes, never cut: the
// text is at least as long as what it covers, so no old byte is left after
// it and no moment between a truncation and the write leaves the file short.
int WriteOver(SettingsFileSystem& files, int handle, std::string_view bytes) {
  int failure = files.Write(handle, bytes);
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
  if (const int e = files.ReadFileUpTo(target, kMaxInPlaceBytes, old)) Fail(files, e, target);
  const std::string text = PaddedToLength(bytes, old.size());
  int handle = -1;
  if (const int e = files.OpenExisting(target, handle)) Fail(files, e, target);
  if (permissions != nullptr) {
    if (const int e = files.CopyPermissions(handle, *permissions)) {
      files.Close(handle);
      Fail(files, e, target);
    }
  }
  int failure = WriteOver(files, handle, text);
  const int closeFailure = files.Close(handle);
  if (failure == 0) failure = closeFailure;
  if (failure == 0) return;
  if (files.OpenExisting(target, handle) == 0) {
    WriteOver(files, handle, PaddedToLength(old, text.size()));
    files.Close(handle);
  }
  Fail(files, failure, target);
}

}  // namespace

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

std::string ThisHostName() {
  std::string host = SystemHostName();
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
    const std::optional<TemporaryNameParts> parts =
        PartsOfTemporaryName(name, fileName, kTemporarySuffix);
    if (!parts) continue;
    const std::string leftover = Joined(directory, name);
    FileInfo info;
    if (files.LinkStat(leftover, info) != 0 || !info.isRegular) continue;
    const bool gone = parts->host == host && !ProcessRuns(parts->pid);
    const bool old = now - info.modified > kLeftoverAgeSeconds;
    if (gone || old) files.Remove(leftover);
  }
}

std::vector<std::string> LeftoverReplacedFiles(SettingsFileSystem& files, const std::string& path) {
  std::vector<std::string> found;
  const std::string directory = DirectoryOf(path);
  const std::string fileName = NameOf(path);
  std::vector<std::string> names;
  if (files.ListDirectory(directory, names) != 0) return found;
  const std::string host = ThisHostName();
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  for (const std::string& name : names) {
    const std::optional<TemporaryNameParts> parts =
        PartsOfTemporaryName(name, fileName, kSwapSuffix);
    if (!parts) continue;
    const std::string leftover = Joined(directory, name);
    FileInfo info;
    if (files.LinkStat(leftover, info) != 0) continue;
    const bool gone = parts->host == host && !ProcessRuns(parts->pid);
    const bool old = now - info.modified > kLeftoverAgeSeconds;
    if (gone || old) found.push_back(leftover);
  }
  return found;
}

std::string PaddedToLength(std::string_view text, std::size_t length) {
  std::string padded(text);
  if (padded.size() >= length) return padded;
  // A comment line of blanks: the shortest is the mark and its line break.
  const std::size_t line = std::max<std::size_t>(length - padded.size(), 3);
  padded += '\'';
  padded.append(line - 3, ' ');
  padded += "\r\n";
  return padded;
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

std::string PlaceUnderFreeName(SettingsFileSystem& files, const std::string& temporaryFor,
                               const std::function<std::string(int)>& nameFor, int first,
                               const NewFileContents& contents) {
  RemoveLeftoverTemporaryFiles(files, temporaryFor);
  const unsigned createMode =
      contents.permissions != nullptr ? (contents.permissions->mode & 0666U) : 0666U;
  std::string temporary;
  int failure = EEXIST;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && failure == EEXIST; ++attempt) {
    temporary = TemporaryNameFor(temporaryFor, attempt, kTemporarySuffix);
    if (contents.isLink) {
      failure = files.MakeLink(std::string(contents.bytes), temporary);
      continue;
    }
    int handle = -1;
    failure = files.CreateNew(temporary, createMode, handle);
    if (failure != 0) continue;
    if (contents.permissions != nullptr)
      failure = files.CopyPermissions(handle, *contents.permissions);
    if (failure == 0) failure = files.Write(handle, contents.bytes);
    if (failure == 0) failure = files.Sync(handle);
    const int closeFailure = files.Close(handle);
    if (failure == 0) failure = closeFailure;
    if (failure != 0) {
      files.Remove(temporary);
      Fail(files, failure, nameFor(first));
    }
  }
  if (failure != 0) Fail(files, failure, nameFor(first));
  for (int number = first;; ++number) {
    const std::string name = nameFor(number);
    failure = files.RenameNoReplace(temporary, name);
    if (failure == EEXIST && number < first + 10000) continue;
    if (failure != 0) {
      files.Remove(temporary);
      Fail(files, failure, name);
    }
    files.SyncDirectory(DirectoryOf(name));
    return name;
  }
}

Replacement ReplaceFileContents(SettingsFileSystem& files, const std::string& path,
                                std::string_view bytes, const ReplacementOptions& options) {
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
  int attempt = 0;
  int handle = -1;
  int failure = EEXIST;
  for (; attempt < kTemporaryNameAttempts && failure == EEXIST; ++attempt) {
    temporary = TemporaryNameFor(target, attempt, kTemporarySuffix);
    failure = files.CreateNew(temporary, createMode, handle);
  }
  if (failure != 0) {
    if (replacesFile && (failure == EACCES || failure == EPERM)) {
      WriteInPlace(files, target, bytes, options.permissions);
      return {std::nullopt, true};
    }
    Fail(files, failure, target);
  }

  if (permissions != nullptr) failure = files.CopyPermissions(handle, *permissions);
  if (failure == 0) failure = files.Write(handle, bytes);
  if (failure == 0) failure = files.Sync(handle);
  const int closeFailure = files.Close(handle);
  if (failure == 0) failure = closeFailure;
  // Whole and synced: only now does it take the name that says so.
  const std::string swap = TemporaryNameFor(target, attempt - 1, kSwapSuffix);
  if (failure == 0) failure = files.Rename(temporary, swap);
  if (failure != 0) {
    files.Remove(temporary);
    Fail(files, failure, target);
  }
  Replacement replacement;
  // The file's place taken in one step with what stood there coming out
  // whole, so that nothing written into the file until this moment is lost
  // unseen; a file made meanwhile where there was none is exchanged too.
  failure = exists ? files.Exchange(swap, target) : files.RenameNoReplace(swap, target);
  if (!exists && failure == EEXIST) failure = files.Exchange(swap, target);
  if (exists && failure == ENOENT) failure = files.RenameNoReplace(swap, target);
  if (failure == 0 && (exists || files.LinkStat(swap, info) == 0)) replacement.previous = swap;
  if (failure == EINVAL || failure == ENOSYS || failure == ENOTSUP) {
    // No exchange here: a plain rename, still never a file half written.
    failure = files.Rename(swap, target);
    replacement.exchanged = false;
  }
  if (failure != 0) {
    files.Remove(swap);
    Fail(files, failure, target);
  }
  files.SyncDirectory(DirectoryOf(target));
  return replacement;
}

}  // namespace taz
