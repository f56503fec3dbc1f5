// Reading and replacing a whole file through the settings file system,
// failures thrown as Failure with the error number the user is shown.
// Never includes Qt.
#pragma once

#include <string>
#include <string_view>

#include "app/errors.h"
#include "settings/settings_file_system.h"

namespace taz {

// The error number of a failed operation on `path`: ENOENT gives 76 (path
// not found) when the directory of `path` does not exist and 53 (file not
// found) when only the file is missing; everything else as
// ErrorNumberFromErrno (ENOSPC 61, EACCES/EPERM/EROFS 70, EIO 57, ...).
[[nodiscard]] ErrorNumber FileErrorNumber(SettingsFileSystem& files, int errnoValue,
                                          const std::string& path);

// The directory part of `path` ("." for a bare name, "/" for the root).
std::string DirectoryOf(const std::string& path);

// The whole file at `path`; throws Failure (53, 76, ...).
std::string ReadWholeFile(SettingsFileSystem& files, const std::string& path);

// This machine's name as temporary file names carry it: letters, digits,
// "-" and "_" only (anything else becomes "_"), never empty.
std::string ThisHostName();

// The name of the temporary file that replacing the file `fileName` writes
// first, in the same directory: ".<fileName>.<host>.<pid>-<attempt>.tmp".
std::string TemporaryFileName(std::string_view fileName, std::string_view host, long pid,
                              int attempt);

// Removes the temporary files that earlier replacements of the file at
// `path` left behind when they were cut short (a kill, a power cut): those
// of a process of this host that no longer runs, and any older than an hour
// (the directory may be shared by several hosts). Names written before
// temporary files carried the host count as from another host. Files whose
// names are not of that form are never touched; failures are ignored.
void RemoveLeftoverTemporaryFiles(SettingsFileSystem& files, const std::string& path);

// How ReplaceFileContents treats what stands at the path.
struct ReplacementOptions {
  // A symbolic link at the path is followed and its target replaced; when
  // false, the link itself is replaced by the new file and its target left
  // as it is.
  bool followLinks = true;
  // The permission bits (and, where allowed, the owner) the new file takes;
  // without it, those of the file replaced, and a new file's default
  // (0666 less the umask) where none is replaced.
  const FileInfo* permissions = nullptr;
};

// Replaces the file at `path` by `bytes`, or creates it, so that a failure
// at any point leaves the previous file as it was.
//
// The bytes go to a new file beside the file replaced, which is flushed,
// synced and renamed over it; the temporary file never outlives a failure,
// never has permission bits the file it replaces lacks, and the leftovers
// of earlier runs are removed first. A symbolic link is followed and its
// target replaced unless `options` say otherwise; the replaced file keeps
// its permission bits (and, where allowed, its owner). Where no new file
// can be made in the directory (no permission) but the file itself is
// writable, the file is written in place and, should that fail, given its
// old bytes back; a link that is not followed cannot be written in place.
//
// Throws Failure: 75 when a directory or another non-regular file stands at
// `path`, 70 when the existing file may not be written (checked before
// anything is replaced), 76 when the directory does not exist, and the
// number of the failed operation otherwise (61 disk full, 57 I/O error, ...).
void ReplaceFileContents(SettingsFileSystem& files, const std::string& path, std::string_view bytes,
                         const ReplacementOptions& options = {});

}  // namespace taz
