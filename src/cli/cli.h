// tazmerin-convert as a function: the whole program on given streams, so it
// can be tested without starting a process.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace taz {

inline constexpr int kExitOk = 0;
inline constexpr int kExitConversionFailed = 1;  // also: any batch line failed
inline constexpr int kExitUsage = 2;             // bad arguments, unit or dimension not found

// Runs the program with `args` (the arguments after the program name):
// installs a message box that writes to `err` in the language of --lang for
// the duration. Returns the
// exit status.
int RunCli(std::span<const std::string_view> args, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace taz
