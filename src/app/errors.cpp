/*
 * Turns failures into the program's error numbers and those numbers into text. Inside a catch
 * block, ErrorNumberOfCurrentException rethrows the exception to sort it by type; a system_error
 * goes on through ErrorNumberFromErrorCode to ErrorNumberFromErrno. ErrorDescription looks a
 * number up in a fixed table and fetches its wording in the asked language. A system_error holding
 * ENOSPC, for example, becomes 61, whose row gives ErrDiskFull.
 */
#include "app/errors.h"

#include <cerrno>
#include <new>

#include "app/texts.h"

namespace taz {

const char* Failure::what() const noexcept {
  return "Tazmerin run-time failure";
}

namespace {

struct Description {
  int number;
  TextKey text;
};

// Some rows, such as 3, 10 and 35, have no ErrorNumber; they can be reached because
// ErrorDescription takes a plain int. Keep one row per number, as the search stops at the first
// match.
constexpr Description kDescriptions[] = {
    {3, TextKey::ErrReturnWithoutGoSub},
    {5, TextKey::ErrInvalidCall},
    {6, TextKey::ErrOverflow},
    {7, TextKey::ErrOutOfMemory},
    {9, TextKey::ErrSubscriptOutOfRange},
    {10, TextKey::ErrDuplicateDefinition},
    {11, TextKey::ErrDivisionByZero},
    {13, TextKey::ErrTypeMismatch},
    {14, TextKey::ErrOutOfStringSpace},
    {28, TextKey::ErrOutOfStack},
    {35, TextKey::ErrProcedureNotDefined},
    {48, TextKey::ErrLibraryLoading},
    {51, TextKey::ErrInternal},
    {52, TextKey::ErrBadFileName},
    {53, TextKey::ErrFileNotFound},
    {54, TextKey::ErrBadFileMode},
    {55, TextKey::ErrFileAlreadyOpen},
    {57, TextKey::ErrDeviceIo},
    {58, TextKey::ErrFileExists},
    {59, TextKey::ErrBadRecordLength},
    {61, TextKey::ErrDiskFull},
    {62, TextKey::ErrInputPastEnd},
    {63, TextKey::ErrBadRecordNumber},
    {64, TextKey::ErrInvalidFileName},
    {67, TextKey::ErrTooManyFiles},
    {68, TextKey::ErrDeviceUnavailable},
    {70, TextKey::ErrPermissionDenied},
    {71, TextKey::ErrDiskNotReady},
    {74, TextKey::ErrRenameAcrossDisks},
    {75, TextKey::ErrPathFileAccess},
    {76, TextKey::ErrPathNotFound},
    {380, TextKey::ErrInvalidPropertyValue},
};

}  // namespace

std::string ErrorDescription(int number, int language) {
  // Stays in force when no row matches, as for 0 or 4.
  TextKey text = TextKey::ErrUnknown;
  for (const Description& row : kDescriptions) {
    if (row.number == number) {
      text = row.text;
      break;
    }
  }
  return std::string(Text(text, language));
}

std::string ErrorDescription(int number) {
  return ErrorDescription(number, 0);
}

ErrorNumber ErrorNumberFromErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case ELOOP:  // a loop of symbolic links is a name that leads nowhere
    case ENAMETOOLONG:
    case EINVAL:
    case EBADF:
      return kErrBadFileName;
    case EACCES:
    case EPERM:
    case EROFS:
      return kErrPermissionDenied;
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines this one, hence the guard; a used-up quota counts as a full disk.
    case EDQUOT:
#endif
    case EFBIG:
      return kErrDiskFull;
    case EIO:
      return kErrDeviceIo;
    case ENXIO:
    case ENODEV:
      return kErrDeviceUnavailable;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
      return kErrDiskNotReady;
#endif
    case EAGAIN:
      return kErrDiskNotReady;
    case ENOMEM:
      return kErrOutOfMemory;
    case EMFILE:
    case ENFILE:
      return kErrTooManyFiles;
    case EEXIST:
      return kErrFileExists;
    case EXDEV:
      return kErrRenameAcrossDisks;
    default:
      return kErrPathFileAccess;  // EISDIR, EBUSY, ETXTBSY and the rest
  }
}

ErrorNumber ErrorNumberFromErrorCode(const std::error_code& code) {
  // Only values of these two categories are read as errno; the same value in another category,
  // such as iostream's, means something else and gives 75.
  if (code.category() == std::generic_category() || code.category() == std::system_category()) {
    return ErrorNumberFromErrno(code.value());
  }
  return kErrPathFileAccess;
}

ErrorNumber ErrorNumberOfCurrentException() noexcept {
  try {
    // With no exception being handled, this rethrow would end the program through std::terminate
    // instead of reaching a handler below.
    throw;
  } catch (const Failure& failure) {
    return failure.number();
  } catch (const std::bad_alloc&) {
    return kErrOutOfMemory;
  } catch (const std::system_error& error) {
    return ErrorNumberFromErrorCode(error.code());
  } catch (...) {
    return kErrInternal;
  }
}

}  // namespace taz
