// Windows only: the conversions between the program's UTF-8 text and the
// UTF-16 text of Windows' wide calls, and the paths between the program's
// form (UTF-8, "/" between the parts) and Windows' own ("\").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace taz {

// UTF-8 to UTF-16; invalid bytes become U+FFFD.
std::wstring Widened(std::string_view text);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Narrowed(std::wstring_view text);

// A path of the program's (UTF-8, "/" or "\") as Windows takes it: UTF-16
// with "\" between the parts.
std::wstring WindowsPath(std::string_view path);
// A path Windows gave as the program writes it: UTF-8 with "/".
std::string ProgramPath(std::wstring_view path);

// The environment variable `name` as UTF-8, read through the wide
// environment (the narrow one is in the ANSI code page, which cannot hold a
// Japanese name on most systems); none when it is not set.
std::optional<std::string> WideEnvironmentVariable(const wchar_t* name);

// The errno value closest to the Windows error `error` (GetLastError).
int ErrnoFromWindowsError(unsigned long error);

}  // namespace taz
