#include "settings/file_replacement.h"

#include <unistd.h>

#include <cerrno>

#include "app/errors.h"

namespace taz {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows before ELOOP
constexpr int kTemporaryNameAttempts = 100;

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
// systems), and unique to this process.
std::string TemporaryNameFor(const std::string& target, int attempt) {
  return Joined(DirectoryOf(target), "." + NameOf(target) + "." +
                                         std::to_string(static_cast<long>(::getpid())) + "-" +
                                         std::to_string(attempt) + ".tmp");
}

int WriteSized(SettingsFileSystem& files, int handle, std::string_view bytes) {
  int failure = files.Write(handle, bytes);
  if (failure == 0) failure = files.Truncate(handle, bytes.size());
  if (failure == 0) failure = files.Sync(handle);
  return failure;
}

// The fallback when the directory takes no new file. Without a temporary
// file the old bytes are the only way back, so they are read first and put
// back should the write fail half-way.
void WriteInPlace(SettingsFileSystem& files, const std::string& target, std::string_view bytes) {
  std::string old;
  if (const int e = files.ReadFile(target, old)) Fail(files, e, target);
  int handle = -1;
  if (const int e = files.OpenExisting(target, handle)) Fail(files, e, target);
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

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

int FileErrorNumber(SettingsFileSystem& files, int errnoValue, const std::string& path) {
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

void ReplaceFileContents(SettingsFileSystem& files, const std::string& path,
                         std::string_view bytes) {
  const std::string target = ResolveLinks(files, path);
  FileInfo info;
  const int statFailure = files.Stat(target, info);
  const bool exists = statFailure == 0;
  if (!exists) {
    if (statFailure != ENOENT) Fail(files, statFailure, target);
    if (!DirectoryExists(files, DirectoryOf(target))) throw Failure(kErrPathNotFound);
  } else {
    if (!info.isRegular) throw Failure(kErrPathFileAccess);
    // Renaming needs only the directory's permission; the file's own must
    // still decide, as it would for a plain write.
    if (const int e = files.CheckWritable(target)) Fail(files, e, target);
  }

  std::string temporary;
  int handle = -1;
  int failure = EEXIST;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && failure == EEXIST; ++attempt) {
    temporary = TemporaryNameFor(target, attempt);
    failure = files.CreateNew(temporary, handle);
  }
  if (failure != 0) {
    if (exists && (failure == EACCES || failure == EPERM)) {
      WriteInPlace(files, target, bytes);
      return;
    }
    Fail(files, failure, target);
  }

  if (exists) failure = files.CopyPermissions(handle, info);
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
