// Text from outside the program (a path, a name typed) as a report shows it:
// nothing in it may reorder, hide or break the lines of the report.
#pragma once

#include <string>
#include <string_view>

namespace taz {

// A character that is not seen but acts on the text around it: Unicode's
// format characters (Cf: bidirectional embeddings, overrides and isolates,
// zero-width characters, the soft hyphen, the byte order mark, tags) and
// the line and paragraph separators.
bool IsInvisibleControl(char32_t c);

// `text` with every byte that is not part of a UTF-8 character and every
// control character written as an escape ("\x1b", "\x0d"), C1 controls and
// the invisible controls as "\u202e" or "\U000e0041"; everything else,
// backslashes included, as it is.
std::string ShownText(std::string_view text);

}  // namespace taz
