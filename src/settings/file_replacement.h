// Reading and replacing a whole file through the settings file system,
// failures thrown as Failure with the error number the user is shown.
// Never includes Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The file a write to `path` would reach: symbolic links followed to the
// end, the last one possibly dangling. Throws Failure (52 for a loop, ...).
std::string ResolveLinks(SettingsFileSystem& files, const std::string& path);

// The largest file written in place (ReplaceFileContents' fallback).
inline constexpr std::uint64_t kMaxInPlaceBytes = 16 * 1024 * 1024;

// `text` (whole lines ending in CR LF) followed, when it is shorter than
// `length`, by one comment line of blanks that makes it exactly `length`
// long, or 3 bytes longer than it where no shorter line fits ("'" CR LF).
std::string PaddedToLength(std::string_view text, std::size_t length);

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

// The files that replacements of the file at `path` cut short by a kill took
// out of its place (".<name>.<host>.<pid>-<attempt>.swap" of a process that
// no longer runs, or older than an hour): each holds either a file that was
// replaced or a whole new text that was about to replace it. The caller
// decides what to keep.
std::vector<std::string> LeftoverReplacedFiles(SettingsFileSystem& files, const std::string& path);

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

// What PlaceUnderFreeName puts in place.
struct NewFileContents {
  std::string_view bytes;                 // the file's bytes, or the link's target
  bool isLink = false;                    // a symbolic link holding `bytes`
  const FileInfo* permissions = nullptr;  // the file's bits; 0666 less the umask without
};

// Makes a new file (or link) whole under a temporary name beside it, named
// for `temporaryFor`, then gives it the first name `nameFor(n)`, n =
// `first`, `first` + 1, ..., that nothing stands at, in one step that never
// replaces anything (RenameNoReplace). Returns the name taken. Throws
// Failure with the number of the failed operation; the temporary file never
// outlives a failure.
std::string PlaceUnderFreeName(SettingsFileSystem& files, const std::string& temporaryFor,
                               const std::function<std::string(int)>& nameFor, int first,
                               const NewFileContents& contents);

// What a replacement did with the file it replaced.
struct Replacement {
  // Where the file that stood at the path is now, whole, as it was at the
  // moment it was replaced (a link there: the link itself). The caller reads
  // it and removes it. None when there was no file, when it was written in
  // place, and where the system cannot exchange two files (`exchanged`).
  std::optional<std::string> previous;
  bool inPlace = false;
  bool exchanged = true;
};

// Replaces the file at `path` by `bytes`, or creates it, so that a failure
// at any point leaves the previous file as it was.
//
// The bytes go to a new file beside the file replaced, which is synced and
// then exchanged with it in one step (renameat2 RENAME_EXCHANGE): what stood
// at the path comes out whole, with every byte written into it until that
// moment, and is handed back in `previous`. Where the system has no
// exchange, the new file is renamed over the old one instead, which is as
// atomic but leaves no old file to compare. The temporary file never outlives a failure,
// never has permission bits the file it replaces lacks, and the leftovers
// of earlier runs are removed first. A symbolic link is followed and its
// target replaced unless `options` say otherwise; the replaced file keeps
// its permission bits (and, where allowed, its owner). Where no new file
// can be made in the directory (no permission) but the file itself is
// writable, the file is written in place, in one write of the new text
// padded (PaddedToLength) to the old length so that nothing is cut, and,
// should that fail, given its old bytes back; a link that is not followed
// cannot be written in place.
//
// Throws Failure: 75 when a directory or another non-regular file stands at
// `path`, 70 when the existing file may not be written (checked before
// anything is replaced), 76 when the directory does not exist, and the
// number of the failed operation otherwise (61 disk full, 57 I/O error, ...).
Replacement ReplaceFileContents(SettingsFileSystem& files, const std::string& path,
                                std::string_view bytes, const ReplacementOptions& options = {});

}  // namespace taz
