/*
 * Makes outside text fit for a report by writing the bytes and characters that would act on the
 * display as visible escapes. ShownText walks the text and lets DecodeAt check one UTF-8 character
 * at a time; a length of 0 marks a byte that starts none. Every round moves on by at least one
 * byte, so the walk ends on any input.
 */
#include "app/shown_text.h"

#include <utility>

namespace taz {
namespace {

// The characters of Unicode's format category (Cf, Unicode 15.1).
constexpr std::pair<char32_t, char32_t> kFormatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Writes exactly `digits` hexadecimal digits, highest first: 0x202E with 4 digits is shifted by
// 12, 8, 4 and 0 and gives "202e".
void AppendEscape(std::string& out, std::string_view prefix, char32_t value, int digits) {
  constexpr char kDigits[] = "0123456789abcdef";
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out += kDigits[(value >> shift) & 0xFU];
  }
}

// The character at `i` and its length in bytes; length 0 for a byte that
// starts no well-formed character.
char32_t DecodeAt(std::string_view text, std::size_t i, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  // Set before any test, so each refusal below can simply return 0. The length tells a refusal
  // from a real NUL, which has length 1.
  length = 0;
  std::size_t need = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    length = 1;
    return lead;
  }
  // C0 and C1 are left out because they could start only overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 2, c = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 3, c = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 4, c = lead & 0x07U;
  } else {
    return 0;
  }
  if (i + need > text.size()) return 0;
  for (std::size_t k = 1; k < need; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(k) & 0x3FU);
  }
  // Refuses overlong forms, surrogates and values past U+10FFFF: E0 80 80 decodes to 0, which is
  // below 0x800.
  if ((need == 3 && c < 0x800) || (need == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF)) {
    return 0;
  }
  length = need;
  return c;
}

}  // namespace

bool IsInvisibleControl(char32_t c) {
  // The line and paragraph separators have categories of their own, so the table does not hold
  // them.
  if (c == 0x2028 || c == 0x2029) return true;
  for (const auto& [first, last] : kFormatCharacters) {
    if (c >= first && c <= last) return true;
  }
  return false;
}

std::string ShownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 0;
    const char32_t c = DecodeAt(text, i, length);
    const auto byte = static_cast<unsigned char>(text[i]);
    // Just one byte is consumed, so the byte after a broken one is judged afresh: C3 followed by
    // "A" gives "\xc3A".
    if (length == 0 || c < 0x20 || c == 0x7F) {
      AppendEscape(out, "\\x", byte, 2);
      ++i;
      continue;
    }
    if ((c >= 0x80 && c <= 0x9F) || IsInvisibleControl(c)) {
      const bool wide = c > 0xFFFF;
      AppendEscape(out, wide ? "\\U" : "\\u", c, wide ? 8 : 4);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}

}  // namespace taz
