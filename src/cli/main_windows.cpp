// tazmerin-convert on Windows: the same program as main.cpp, with the
// arguments taken from the wide command line (so Japanese arguments arrive
// whatever the ANSI code page is) as UTF-8, the console set to UTF-8, and
// the standard streams in binary mode, so that a script gets the very bytes
// the Linux program writes (LF line ends) and --batch input may end its
// lines in CR LF or LF alike.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/wide_text.h"
#include "cli/cli.h"

int wmain(int argc, wchar_t** argv) {
  try {
    ::SetConsoleOutputCP(CP_UTF8);
    ::SetConsoleCP(CP_UTF8);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> texts;
    for (int i = 1; i < argc; ++i) texts.push_back(taz::Narrowed(argv[i]));
    const std::vector<std::string_view> args(texts.begin(), texts.end());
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
