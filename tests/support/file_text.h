// Whole files as bytes, and the settings fixtures of tests/data/settings.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "version.h"

namespace taz::testing {

// The bytes of the file at `path`; empty when it cannot be read.
inline std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

#ifdef TAZ_TEST_DATA_DIR
// A file of tests/data/settings, e.g. "first_start.ini", with the version the
// program shows put for each "@TAZ_PRODUCT_VERSION@" (the first-start file's
// banner names it).
inline std::string SettingsFixture(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(TAZ_TEST_DATA_DIR) / "settings" / name;
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << name;
  std::string bytes = ReadFileBytes(path);
  constexpr std::string_view kVersion = "@TAZ_PRODUCT_VERSION@";
  for (std::size_t at = bytes.find(kVersion); at != std::string::npos;
       at = bytes.find(kVersion, at)) {
    bytes.replace(at, kVersion.size(), kProductVersion);
    at += kProductVersion.size();
  }
  return bytes;
}
#endif

}  // namespace taz::testing
