// Arbitrary bytes as the input of `tazmerin-convert --batch`, through the
// whole program on in-memory files. Beyond crashes and sanitizer reports it
// checks what a script reading the output relies on: exactly one line out
// for every line in, each a result or empty, and nothing else on stdout.
// The first byte picks the language of the messages.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "format/display_text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// A file in memory that the program reads through its descriptor.
std::FILE* MemoryFile(const char* name) {
  const int fd = memfd_create(name, 0);
  Check(fd >= 0);
  std::FILE* file = fdopen(fd, "w+");
  Check(file != nullptr);
  return file;
}

void Reset(std::FILE* file, std::string_view content) {
  Check(ftruncate(fileno(file), 0) == 0);
  std::rewind(file);
  Check(std::fwrite(content.data(), 1, content.size(), file) == content.size());
  Check(std::fflush(file) == 0);
  std::rewind(file);
}

std::string ReadBack(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char chunk[4096];
  while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file)) text.append(chunk, got);
  return text;
}

std::size_t CountLines(std::string_view text) {
  std::size_t lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines + (!text.empty() && text.back() != '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::FILE* const in = MemoryFile("batch-in");
  static std::FILE* const out = MemoryFile("batch-out");
  static std::FILE* const err = MemoryFile("batch-err");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool japanese = !input.empty() && (input[0] & 1) != 0;
  Reset(in, input);
  Reset(out, {});
  Reset(err, {});
  const std::string_view english[] = {"--batch"};
  const std::string_view ja[] = {"--batch", "--lang", "ja"};
  const int status = japanese ? taz::RunCli(ja, in, out, err) : taz::RunCli(english, in, out, err);
  Check(status == taz::kExitOk || status == taz::kExitConversionFailed);

  const std::string output = ReadBack(out);
  const std::string errors = ReadBack(err);
  Check(output.empty() || output.back() == '\n');
  Check(CountLines(output) == CountLines(input));
  // Each line a result text or empty; a result has no tab and no control
  // character and fits the display text.
  std::size_t start = 0;
  for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view line = std::string_view(output).substr(start, end - start);
    Check(line.size() <= taz::kDisplayTextCapacity);
    for (const char c : line) Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  }
  // A line with no result is explained on stderr.
  const bool allConverted = output.find("\n\n") == std::string::npos && !output.starts_with('\n');
  if (!allConverted) Check(status == taz::kExitConversionFailed && !errors.empty());
  return 0;
}
