// A settings file's text as the tests read and edit it: the line of one key,
// and a value replaced in a copy of a fixture.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace taz::testing {

// `text` with its first `from` replaced by `to`; a `from` that is not there
// fails the test and leaves the text as it was.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// `text` with each pair's first text replaced by its second, in order.
inline std::string Replaced(std::string text,
                            std::initializer_list<std::pair<std::string, std::string>> changes) {
  for (const auto& [from, to] : changes) text = Replaced(std::move(text), from, to);
  return text;
}

// Whether a line after the first (the section line) starts with `start`.
inline bool HasSettingLine(const std::string& text, const std::string& start) {
  return text.find("\r\n" + start) != std::string::npos;
}

// The line of `key`, as "KEY=value" without the padding after the value;
// "no KEY" when the text has none.
inline std::string SettingLine(const std::string& text, const std::string& key) {
  const std::size_t at = text.find("\r\n" + key + "=");
  if (at == std::string::npos) return "no " + key;
  const std::size_t start = at + 2;
  return text.substr(start, text.find_first_of(" \r", start) - start);
}

}  // namespace taz::testing
