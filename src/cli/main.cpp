// tazmerin-convert: the conversion engine of Tazmerin for scripts and quick
// use. See --help.
#include <string_view>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return taz::RunCli(args, stdin, stdout, stderr);
}
