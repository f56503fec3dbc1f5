/*
 * Converts text and paths between the program's UTF-8 and Windows' UTF-16, reads environment
 * variables through the wide call and maps Windows errors to errno values. The path functions and
 * the variable reader build on Widened and Narrowed, which ask Windows for the needed length first
 * and convert in a second call.
 */
#include "app/wide_text.h"

#include <windows.h>

#include <cerrno>

namespace taz {

std::wstring Widened(std::string_view text) {
  // Windows treats a length of 0 as an error, so empty text is answered before the call.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // Without a buffer the call returns the length needed. As the size is passed explicitly, no
  // terminating null is counted and the result holds the text alone.
  const int count = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(count), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), count);
  return wide;
}

std::string Narrowed(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int count =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(count), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), count, nullptr, nullptr);
  return narrow;
}

std::wstring WindowsPath(std::string_view path) {
  std::wstring wide = Widened(path);
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  return wide;
}

std::string ProgramPath(std::wstring_view path) {
  std::string narrow = Narrowed(path);
  // Working byte by byte cannot damage a character: in UTF-8 every byte of a multibyte character
  // is 0x80 or above, so none equals a backslash.
  for (char& c : narrow) {
    if (c == '\\') c = '/';
  }
  return narrow;
}

std::optional<std::string> WideEnvironmentVariable(const wchar_t* name) {
  std::wstring value(256, L'\0');
  for (;;) {
    ::SetLastError(ERROR_SUCCESS);
    // The count excludes the terminating null when the value fits and includes it when the buffer
    // is too small. A value of 300 characters first gives 301, and the second round then gives
    // 300. It is a loop because the value may grow between two calls.
    const DWORD count =
        ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    // Zero can mean an unset variable or an empty one; the last error, cleared before the call,
    // tells them apart.
    if (count == 0) {
      if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    if (count < value.size()) {
      value.resize(count);
      return Narrowed(value);
    }
    value.resize(count);
  }
}

// Several Windows errors share one errno value, so the mapping cannot be reversed. Any error not
// listed becomes EIO, so even 0 gives a failure.
int ErrnoFromWindowsError(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_PRIVILEGE_NOT_HELD:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    case ERROR_CANT_RESOLVE_FILENAME:
      return ELOOP;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_SUPPORTED:
    case ERROR_CALL_NOT_IMPLEMENTED:
      return ENOSYS;
    case ERROR_NOT_READY:
      return EAGAIN;
    default:
      return EIO;
  }
}

}  // namespace taz
