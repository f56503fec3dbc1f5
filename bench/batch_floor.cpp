// The floor of a batch conversion, for bench/batch_throughput.sh: reads
// VALUE<TAB>... lines from standard input, multiplies each value by one
// constant and writes it with 7 significant digits (std::to_chars), one
// line each. No unit lookup, no exact arithmetic, no positional form: what
// any converter of a line must at least do.
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <vector>

int main() {
  constexpr double kFactor = 1609.344;
  std::vector<char> in(1 << 20), out(1 << 21);
  std::size_t held = 0, written = 0;
  const auto flush = [&] {
    for (std::size_t done = 0; done < written;) {
      const ssize_t n = ::write(1, out.data() + done, written - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
    written = 0;
  };
  for (;;) {
    const ssize_t got = ::read(0, in.data() + held, in.size() - held);
    const std::size_t size = held + (got > 0 ? static_cast<std::size_t>(got) : 0);
    std::size_t start = 0;
    while (start < size) {
      const char* line = in.data() + start;
      const void* found = std::memchr(line, '\n', size - start);
      if (found == nullptr) break;
      const char* end = static_cast<const char*>(found);
      const char* tab = static_cast<const char*>(std::memchr(line, '\t', end - line));
      double value = 0;
      std::from_chars(line, tab != nullptr ? tab : end, value);
      if (out.size() - written < 64) flush();
      char* p = out.data() + written;
      p = std::to_chars(p, p + 48, value * kFactor, std::chars_format::general, 7).ptr;
      *p++ = '\n';
      written = static_cast<std::size_t>(p - out.data());
      start = static_cast<std::size_t>(end - in.data()) + 1;
    }
    held = size - start;
    std::memmove(in.data(), in.data() + start, held);
    if (got <= 0) break;
  }
  flush();
  return 0;
}
