// One QApplication on the offscreen platform for a whole GUI suite, created
// before the first test and pinned to the C locale for numbers. Link it into
// the suite as a source file.
#include <gtest/gtest.h>

#include "support/qt_environment.h"

namespace {

char kName[] = "tazmerin-tests";

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new taz::testing::QtEnvironment("offscreen", kName));

}  // namespace
