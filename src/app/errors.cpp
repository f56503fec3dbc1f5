#include "app/errors.h"

#include <cerrno>
#include <new>
#include <string_view>

#include "app/language.h"

namespace taz {

const char* Failure::what() const noexcept {
  return "Tazmerin run-time failure";
}

namespace {

struct Description {
  int number;
  std::string_view english;
  std::string_view japanese;
};

// clang-format off
constexpr Description kDescriptions[] = {
    {3,   "Return without GoSub",                        "Return に対応する GoSub がありません。"},
    {5,   "Invalid procedure call",                      "プロシージャの呼び出し、または引数が不正です。"},
    {6,   "Overflow",                                    "オーバーフローしました。"},
    {7,   "Out of memory",                               "メモリが不足しています。"},
    {9,   "Subscript out of range",                      "インデックスが有効範囲にありません。"},
    {10,  "Duplicate definition",                        "名前が重複しています。"},
    {11,  "Division by zero",                            "0 で除算しました。"},
    {13,  "Type mismatch",                               "型が一致しません。"},
    {14,  "Out of string space",                         "文字列領域が不足しています。"},
    {28,  "Out of stack space",                          "スタック領域が不足しています。"},
    {35,  "Sub or Function not defined",                 "Sub または Function が定義されていません。"},
    {48,  "Error in loading DLL",                        "DLL 読み込み時のエラーです。"},
    {51,  "Internal error",                              "内部エラーです。"},
    {52,  "Bad file name or number",                     "ファイル名または番号が不正です。"},
    {53,  "File not found",                              "ファイルが見つかりません。"},
    {54,  "Bad file mode",                               "ファイル モードが不正です。"},
    {55,  "File already open",                           "ファイルは既に開かれています。"},
    {57,  "Device I/O error",                            "デバイス I/O エラーです。"},
    {58,  "File already exists",                         "既に同名のファイルが存在しています。"},
    {59,  "Bad record length",                           "レコード長が一致しません。"},
    {61,  "Disk full",                                   "ディスクの空き容量が不足しています。"},
    {62,  "Input past end of file",                      "ファイルにこれ以上データがありません。"},
    {63,  "Bad record number",                           "レコード番号が不正です。"},
    {64,  "Bad file name",                               "ファイル名が不正です。"},
    {67,  "Too many files",                              "ファイルが多すぎます。"},
    {68,  "Device unavailable",                          "デバイスが準備されていません。"},
    {70,  "Permission denied",                           "書き込みできません。"},
    {71,  "Disk not ready",                              "ディスクが準備されていません。"},
    {74,  "Can't rename with different drive",           "ほかのドライブを指定してファイル名を変更することはできません。"},
    {75,  "Path/File access error",                      "パス名が無効です。"},
    {76,  "Path not found",                              "パスが見つかりません。"},
    {380, "Invalid property value",                      "プロパティの値が不正です。"},
};
// clang-format on

constexpr Description kUnknownNumber = {0, "Application-defined or object-defined error",
                                        "アプリケーション定義またはオブジェクト定義のエラーです。"};

}  // namespace

std::string ErrorDescription(int number, int language) {
  const Description* found = &kUnknownNumber;
  for (const Description& row : kDescriptions) {
    if (row.number == number) {
      found = &row;
      break;
    }
  }
  return std::string(language == kLanguageJapanese ? found->japanese : found->english);
}

std::string ErrorDescription(int number) {
  return ErrorDescription(number, 0);
}

int ErrorNumberFromErrno(int errnoValue) {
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
