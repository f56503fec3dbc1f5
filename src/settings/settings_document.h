// The settings document: Tazmerin.ini held line by line, with each line's
// layout (indent, blanks around "=", comment and comment column), so the
// file written back keeps the user's layout and only the values change.
//
// The document works on bytes. Columns and lengths count bytes, and every
// byte the parser does not interpret (a comment, a value, an unrecognised
// key) is kept as it is, so a comment in UTF-8 or Shift_JIS survives a save
// unchanged. Every line the program writes itself is ASCII and ends with
// CR LF. Nothing here throws except std::bad_alloc. Never includes Qt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/main_window_geometry.h"
#include "settings/setting_keys.h"

namespace taz {

// Result codes of the settings-file operations.
using SettingsResult = std::int16_t;
inline constexpr SettingsResult kSettingsDone = 1;     // done, or a valid settings text
inline constexpr SettingsResult kSettingsFailed = -2;  // failed, or not a valid settings text

// Ends and splits the lines of the settings file.
inline constexpr std::string_view LineBreak = "\r\n";
// The UTF-8 byte order mark a file may start with.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct SettingsLine {
  int Indent = 0;              // spaces before the key
  std::int16_t KeyIndex = -1;  // -1: blank, comment-only or unrecognised key
  std::string Value;           // as written, double quotes included
  int SpacesBeforeEqual = 0;   // characters between the key and "=", written as spaces
  int SpacesAfterEqual = 0;    // spaces between "=" and the value
  int CommentColumn = 0;       // 1-based column of the comment mark "'"; 0 means column 1
  std::string Comment;         // text after the mark; empty: no comment
};

// A settings file line by line: the template, or the lines of a text last
// parsed, with the values changed since. A plain value.
class SettingsDocument {
 public:
  // The 18-line template: a header, then the template line of each key
  // that has one (kSettingKeys), the window's lines taking `window`'s
  // current width, height, left and top in twips.
  static SettingsDocument Template(const MainWindowGeometry& window);

  // Appends a template line: indent and spacing 0. Without `commentColumn`
  // the column of the previous call is taken (0 before the first call).
  void AddTemplateLine(std::int16_t keyIndex, std::string value, std::string comment,
                       std::optional<int> commentColumn = std::nullopt);

  // Replaces the lines by those of `text`. A UTF-8 byte order mark at its
  // start (some editors write one) is no part of the first line; the
  // document keeps it, and Format writes it back. Lines end at CR LF; after the
  // last CR LF each LF and the end of the text end a line too (a text
  // without any CR LF has no lines). Returns kSettingsDone when the text is
  // a settings file (its uppermost VERSION line carries "MORVEL"), else
  // kSettingsFailed. A key line without "=" before any comment mark, or with
  // an empty value, stops parsing: the text is invalid and the document
  // holds the lines before that one. After the last CR LF such a line is
  // kept as a comment holding its text instead.
  SettingsResult Parse(std::string_view text);

  // The text of one line, CR LF included. A comment whose column the text
  // before it has reached moves to one blank after that text, and the line's
  // CommentColumn keeps the new column. A line with an unrecognised key is
  // written as its comment only. `lineIndex` must be a valid index.
  std::string FormatLine(std::size_t lineIndex);

  // The whole file: every line formatted, first to last.
  std::string Format();

  // The value of the uppermost line holding the key, one pair of enclosing
  // double quotes removed; empty when no line holds it or the index is not a
  // recognised key's.
  std::string Get(std::int16_t keyIndex) const;

  // Whether a line holds the key.
  bool Has(std::int16_t keyIndex) const;

  // Stores `value` in the uppermost line holding the key, keeping its layout;
  // appends "KEY=value" at the end when no line holds it. Does nothing for an
  // index that is not a recognised key's.
  void Set(std::int16_t keyIndex, std::string value);

  std::size_t LineCount() const { return offsets_.size(); }
  // A copy of line `index`, which must be a valid index.
  SettingsLine Line(std::size_t index) const;
  void SetLine(std::size_t index, const SettingsLine& line);
  void AppendLine(const SettingsLine& line);
  void RemoveLastLine();

 private:
  // The lines are kept packed, a few bytes each beyond their texts, so that
  // a file of many short lines takes little more memory than its bytes: a
  // line's key, counts and texts one after another in `packed_`, where
  // `offsets_` says each line starts. A changed line is packed anew at the
  // end.
  std::string packed_;
  std::vector<std::uint32_t> offsets_;
  int lastTemplateColumn_ = 0;
  bool byteOrderMark_ = false;

  std::int16_t KeyAt(std::size_t index) const;
  std::optional<std::size_t> UppermostLineWith(std::int16_t keyIndex) const;
};

// Whether `text` is a valid settings text, as Parse would say, without
// keeping its lines.
bool IsSettingsText(std::string_view text);

// Whether writing `written` in place of `text` would lose characters of
// `text`. `text` is a valid settings text and `written` the document parsed
// from it, its values set since. Comments, blanks, tabs and the letter case
// of keys may change; a line that loses any other character does: a line
// with an unrecognised key, text after a value, characters between a key and
// "=", and a value holding control characters (a NUL, a lone CR or LF) that
// is replaced.
bool LosesTypedText(std::string_view text, SettingsDocument& written);

}  // namespace taz
