// Reporting failures to the user: the standard error report and the error
// dispatcher with its action codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "version.h"

namespace taz {

using ActionCode = std::int16_t;
inline constexpr ActionCode ActionCancel = -1;     // the user chose Cancel: give up
inline constexpr ActionCode ActionAbandon = -2;    // explained, cannot be retried: give up
inline constexpr ActionCode ActionContinue = -11;  // unexpected failure reported: go on
inline constexpr ActionCode ActionRetry = -12;     // the user chose Retry: do the step again

// "Error No. <n>\r[\r]Error Message : <description>", the description in
// `language`.
std::string ErrorReportText(int number, bool blankLine, int language);

// Shows the standard error report through MessageBox(), in its language:
// title "Tazmerin", OK only.
void ShowErrorReport(int number, bool blankLine);

// The drive line of a dispatcher message for `path`: "DRIVE : C" for a path
// with a drive letter, "DRIVE : " and the mount point the path lies under
// for a path of this platform (symbolic links of its existing part followed,
// a relative path taken from the current directory), the catalogue's
// current-drive text when no path is given or no mount point can be found.
std::string DriveLine(std::string_view path, int language);

// The two forms of the kernel's mount table: /proc/self/mountinfo (mount
// point in the fifth field) and /proc/mounts (in the second).
enum class MountTableFormat { kMountInfo, kMounts };

// The longest mount point of `table` that holds the absolute, normalised
// `path` (the path itself or a directory above it), with the table's octal
// escapes ("\040" for a blank) decoded; none when the table lists none.
std::optional<std::string> MountPointInTable(std::string_view table, MountTableFormat format,
                                             std::string_view path);

// The error dispatcher. Explains memory, file, path, drive and disk failures
// through MessageBox(), in its language, with the file path where one is given, offers
// Retry where the user can remove the cause, and returns what the caller must
// do: ActionRetry, ActionCancel, ActionAbandon or (any unrecognised number,
// after the standard error report) ActionContinue. Never throws.
ActionCode ReportError(int number, std::optional<std::string_view> path = std::nullopt);

}  // namespace taz
