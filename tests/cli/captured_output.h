// What a run of the companion printed: temporary files stand in for stdout
// and stderr, and are read back whole.
#pragma once

#ifdef _WIN32
#include <process.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace taz::testing {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A temporary file for binary reading and writing, removed when closed.
// Windows' tmpfile makes it in the root of the drive, where a user may not
// write: there it is made in the user's temporary folder.
inline std::FILE* TemporaryFile() {
#ifdef _WIN32
  static int count = 0;
  const char* folder = std::getenv("TEMP");
  const std::string path = std::string(folder ? folder : ".") + "\\taz-capture-" +
                           std::to_string(_getpid()) + "-" + std::to_string(++count);
  // "D": deleted when closed; "T": kept in memory where it can be.
  return std::fopen(path.c_str(), "w+bTD");
#else
  return std::tmpfile();
#endif
}

inline std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char chunk[4096];
  while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file)) text.append(chunk, got);
  return text;
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

}  // namespace taz::testing
