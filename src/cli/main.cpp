// tazmerin-convert: the conversion engine of Tazmerin for scripts and quick
// use. See --help.
#include <cstdio>
#include <exception>
#include <new>
#include <string_view>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  // No failure ends the program with an uncaught exception (and status
  // 134): it is named on standard error, and the status says it failed.
  try {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return taz::RunCli(args, stdin, stdout, stderr);
  } catch (const std::bad_alloc&) {
    std::fputs("tazmerin-convert: out of memory\n", stderr);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "tazmerin-convert: %s\n", failure.what());
  } catch (...) {
    std::fputs("tazmerin-convert: stopped by an unexpected failure\n", stderr);
  }
  return 1;
}
