// The --batch loop: lines VALUE<TAB>FROM<TAB>TO in, one line out for each.
#pragma once

#include <cstdio>

#include "catalogue/unit_lookup.h"
#include "cli/output.h"

namespace taz {

// Converts every line of `in` and writes exactly one line per input line to
// `out`: the result text, or an empty line when the line is malformed, its
// units cannot be resolved or the conversion fails. The reason goes to
// `err` with the line number; nothing is reported through a message box. A
// final line without a line break counts; a carriage return before
// the line feed is dropped. Reads the descriptor of `in` directly (nothing
// may have been read from it through stdio) and writes out what it has
// whenever the input pauses, so it can serve as a coprocess. Returns true
// when every line converted and `in` could be read. With `precise`, every
// line converts as ConvertText converts with it.
bool RunBatch(const UnitLookup& lookup, std::FILE* in, OutputBuffer& out, OutputBuffer& err,
              int language, bool precise = false);

}  // namespace taz
