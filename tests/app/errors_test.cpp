#include "app/errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <new>

namespace taz {
namespace {

TEST(ErrorNumbers, FromOperatingSystemFailures) {
  const struct {
    int errnoValue;
    int number;
  } cases[] = {
      {ENOENT, 53}, {ENOTDIR, 76},   {ENAMETOOLONG, 52}, {EACCES, 70}, {EPERM, 70},
      {EROFS, 70},  {ENOSPC, 61},    {EDQUOT, 61},       {EIO, 57},    {ENXIO, 68},
      {ENODEV, 68}, {ENOMEDIUM, 71}, {ENOMEM, 7},        {EISDIR, 75}, {EBUSY, 75},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorNumberFromErrno(c.errnoValue), c.number) << c.errnoValue;
    EXPECT_EQ(ErrorNumberFromErrorCode(std::error_code(c.errnoValue, std::generic_category())),
              c.number);
  }
}

TEST(ErrorNumbers, PlatformWordingInEachLanguage) {
  const struct {
    int number;
    const char* english;
    const char* japanese;
  } cases[] = {
      {6, "Overflow", "オーバーフローしました。"},
      {7, "Out of memory", "メモリが不足しています。"},
      {52, "Bad file name or number", "ファイル名または番号が不正です。"},
      {53, "File not found", "ファイルが見つかりません。"},
      {57, "Device I/O error", "デバイス I/O エラーです。"},
      {61, "Disk full", "ディスクの空き容量が不足しています。"},
      {70, "Permission denied", "書き込みできません。"},
      {380, "Invalid property value", "プロパティの値が不正です。"},
      {12345, "Application-defined or object-defined error",
       "アプリケーション定義またはオブジェクト定義のエラーです。"},
      {0, "Application-defined or object-defined error",
       "アプリケーション定義またはオブジェクト定義のエラーです。"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorDescription(c.number), c.english) << c.number;
    EXPECT_EQ(ErrorDescription(c.number, 0), c.english) << c.number;
    EXPECT_EQ(ErrorDescription(c.number, 1), c.japanese) << c.number;
    EXPECT_EQ(ErrorDescription(c.number, 2), c.english) << "any index but 1 is English";
  }
}

TEST(ErrorNumbers, EveryNumberTheProgramRaisesHasItsOwnWordingInBothLanguages) {
  const std::string unknownEnglish = ErrorDescription(-1, 0);
  const std::string unknownJapanese = ErrorDescription(-1, 1);
  for (int number : {5,  6,  7,  9,  11, 13, 28, 51, 52, 53, 54, 55,
                     57, 58, 61, 62, 67, 68, 70, 71, 74, 75, 76, 380}) {
    EXPECT_NE(ErrorDescription(number, 0), unknownEnglish) << number;
    EXPECT_NE(ErrorDescription(number, 1), unknownJapanese) << number;
    EXPECT_NE(ErrorDescription(number, 1), ErrorDescription(number, 0)) << number;
  }
}

int NumberOf(const std::function<void()>& thrower) {
  try {
    thrower();
  } catch (...) {
    return ErrorNumberOfCurrentException();
  }
  return 0;
}

TEST(ErrorNumbers, OfTheExceptionBeingHandled) {
  EXPECT_EQ(NumberOf([] { throw Failure(380); }), 380);
  EXPECT_EQ(NumberOf([] { throw std::bad_alloc(); }), 7);
  EXPECT_EQ(NumberOf([] {
              throw std::filesystem::filesystem_error(
                  "x", std::make_error_code(std::errc::no_space_on_device));
            }),
            61);
  EXPECT_EQ(NumberOf([] { throw 42; }), 51);
}

}  // namespace
}  // namespace taz
