// Error numbers as users see them, the failure that carries one, and the
// translation from operating-system failures. Never includes Qt.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <system_error>

namespace taz {

// The numbers the program reports. The error dispatcher explains the file,
// path, drive and memory ones in the user's language; the rest get the
// standard error report.
enum ErrorNumber : int {
  kErrNone = 0,  // no failure
  kErrInvalidCall = 5,
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrSubscriptOutOfRange = 9,
  kErrDivisionByZero = 11,
  kErrTypeMismatch = 13,
  kErrOutOfStack = 28,
  kErrInternal = 51,
  kErrBadFileName = 52,
  kErrFileNotFound = 53,
  kErrBadFileMode = 54,
  kErrFileAlreadyOpen = 55,
  kErrDeviceIo = 57,
  kErrFileExists = 58,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,
  kErrTooManyFiles = 67,
  kErrDeviceUnavailable = 68,
  kErrPermissionDenied = 70,
  kErrDiskNotReady = 71,
  kErrRenameAcrossDisks = 74,
  kErrPathFileAccess = 75,
  kErrPathNotFound = 76,
  kErrInvalidPropertyValue = 380,
};

// A run-time failure with its error number. Thrown where the failure is
// detected; caught by the handler's trap (see trap.h).
class Failure : public std::exception {
 public:
  explicit Failure(ErrorNumber number) : number_(number) {}
  ErrorNumber number() const noexcept { return number_; }
  const char* what() const noexcept override;

 private:
  ErrorNumber number_;
};

// The platform's usual wording for an error number in `language` (1
// Japanese, any other index English): "Overflow" / "オーバーフローしました。",
// "File not found" / "ファイルが見つかりません。", ... Unknown numbers get a
// generic text.
std::string ErrorDescription(int number, int language);
// The English wording.
std::string ErrorDescription(int number);

// errno value -> error number (ENOENT -> 53, ENOSPC -> 61, EACCES/EPERM/EROFS
// -> 70, EIO -> 57, ENOTDIR -> 76, ...). Unknown values give 75.
[[nodiscard]] ErrorNumber ErrorNumberFromErrno(int errnoValue);
[[nodiscard]] ErrorNumber ErrorNumberFromErrorCode(const std::error_code& code);

// The error number of the exception being handled: a Failure's own number,
// 7 for bad_alloc, the mapped errno for system_error, 51 for anything else.
// Call only inside a catch block.
[[nodiscard]] ErrorNumber ErrorNumberOfCurrentException() noexcept;

}  // namespace taz
