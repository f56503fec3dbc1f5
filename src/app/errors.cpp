#include "app/errors.h"

#include <cerrno>
#include <new>

namespace taz {

const char* Failure::what() const noexcept { return "Tazmerin run-time failure"; }

std::string ErrorDescription(int number) {
  switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 10: return "Duplicate definition";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 14: return "Out of string space";
    case 28: return "Out of stack space";
    case 35: return "Sub or Function not defined";
    case 48: return "Error in loading DLL";
    case 51: return "Internal error";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 59: return "Bad record length";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 63: return "Bad record number";
    case 64: return "Bad file name";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 74: return "Can't rename with different drive";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 380: return "Invalid property value";
    default: return "Application-defined or object-defined error";
  }
}

int ErrorNumberFromErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR: return kErrPathNotFound;
    case ELOOP:  // a loop of symbolic links is a name that leads nowhere
    case ENAMETOOLONG:
    case EINVAL:
    case EBADF: return kErrBadFileName;
    case EACCES:
    case EPERM:
    case EROFS: return kErrPermissionDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return kErrDiskFull;
    case EIO: return kErrDeviceIo;
    case ENXIO:
    case ENODEV: return kErrDeviceUnavailable;
#ifdef ENOMEDIUM
    case ENOMEDIUM: return kErrDiskNotReady;
#endif
    case EAGAIN: return kErrDiskNotReady;
    case ENOMEM: return kErrOutOfMemory;
    case EMFILE:
    case ENFILE: return kErrTooManyFiles;
    case EEXIST: return kErrFileExists;
    case EXDEV: return kErrRenameAcrossDisks;
    default: return kErrPathFileAccess;  // EISDIR, EBUSY, ETXTBSY and the rest
  }
}

int ErrorNumberFromErrorCode(const std::error_code& code) {
  if (code.category() == std::generic_category() || code.category() == std::system_category()) {
    return ErrorNumberFromErrno(code.value());
  }
  return kErrPathFileAccess;
}

int ErrorNumberOfCurrentException() noexcept {
  try {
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
