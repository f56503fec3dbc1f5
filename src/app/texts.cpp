/*
 * Builds a display text by copying a pattern into a separate string and filling its numbered
 * placeholders, so inserted text is never scanned itself.
 */
#include "app/texts.h"

namespace taz {

std::string FormatText(std::string_view pattern,
                       std::initializer_list<std::string_view> arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < arguments.size()) {
        out += *(arguments.begin() + index);
        // Steps onto the digit; the loop's increment then passes it.
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace taz
