/*
 * Checks how failures turn into the program's error numbers and which English wording a number
 * has. Each errno pair goes through both the errno and the error_code entry point, so the two must
 * agree. Thrown objects go through NumberOf, which gives back the number found while the exception
 * is being handled.
 */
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
      {ENOENT, 53},    {ENOTDIR, 76}, {ENAMETOOLONG, 52}, {ELOOP, 52}, {EACCES, 70},
      {EPERM, 70},     {EROFS, 70},   {ENOSPC, 61},       {EIO, 57},   {ENXIO, 68},
      {ENODEV, 68},    {ENOMEM, 7},   {EISDIR, 75},       {EBUSY, 75},
  // Windows' C library has no such numbers.
#ifdef EDQUOT
      {EDQUOT, 61},
#endif
#ifdef ENOMEDIUM
      {ENOMEDIUM, 71},
#endif
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorNumberFromErrno(c.errnoValue), c.number) << c.errnoValue;
    EXPECT_EQ(ErrorNumberFromErrorCode(std::error_code(c.errnoValue, std::generic_category())),
              c.number);
  }
}

TEST(ErrorNumbers, PlatformWording) {
  EXPECT_EQ(ErrorDescription(6), "Overflow");
  EXPECT_EQ(ErrorDescription(53), "File not found");
  EXPECT_EQ(ErrorDescription(70), "Permission denied");
  EXPECT_EQ(ErrorDescription(380), "Invalid property value");
  EXPECT_FALSE(ErrorDescription(12345).empty());
}

// ErrorNumberOfCurrentException takes no argument and depends on the exception being handled, so
// it is called inside the catch block. A thrower that returns normally gives 0, which matches no
// expected number and so fails the test.
int NumberOf(const std::function<void()>& thrower) {
  try {
    thrower();
  } catch (...) {
    return ErrorNumberOfCurrentException();
  }
  return 0;
}

TEST(ErrorNumbers, OfTheExceptionBeingHandled) {
  EXPECT_EQ(NumberOf([] { throw Failure(kErrInvalidPropertyValue); }), 380);
  EXPECT_EQ(NumberOf([] { throw std::bad_alloc(); }), 7);
  EXPECT_EQ(NumberOf([] {
              // The exception carries an error_code equal to ENOSPC, hence 61 as in the table
              // above.
              throw std::filesystem::filesystem_error(
                  "x", std::make_error_code(std::errc::no_space_on_device));
            }),
            61);
  EXPECT_EQ(NumberOf([] { throw 42; }), 51);
}

}  // namespace
}  // namespace taz
