// What a run of the companion printed: temporary files stand in for stdout
// and stderr, and are read back whole.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace taz::testing {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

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
