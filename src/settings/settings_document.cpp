#include "settings/settings_document.h"

#include "app/report.h"
#include "format/number_text.h"
#include "version.h"

namespace taz {

namespace {

constexpr char kCommentMark = '\'';
constexpr std::string_view kProgramVersion = kProductVersion;
constexpr int kTabWidth = 8;
// Where the template's key lines put their comments.
constexpr int kTemplateCommentColumn = 32;

bool IsRecognisedKey(std::int16_t keyIndex) {
  return keyIndex >= 0 && static_cast<std::size_t>(keyIndex) < kSettingKeyNames.size();
}

// ASCII only: a key is never compared through the locale.
char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameKey(std::string_view written, std::string_view registered) {
  if (written.size() != registered.size()) return false;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (UpperAscii(written[i]) != UpperAscii(registered[i])) return false;
  }
  return true;
}

std::int16_t KeyIndexOf(std::string_view key) {
  for (std::size_t i = 0; i < kSettingKeyNames.size(); ++i) {
    if (SameKey(key, kSettingKeyNames[i])) return static_cast<std::int16_t>(i);
  }
  return -1;
}

// Each TAB before the first comment mark moves the text on to the next tab
// stop (columns 1, 9, 17, ...); TABs inside the comment stay.
std::string ExpandTabs(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  std::size_t i = 0;
  for (; i < line.size() && line[i] != kCommentMark; ++i) {
    if (line[i] == '\t') {
      out.append(kTabWidth - out.size() % kTabWidth, ' ');
    } else {
      out.push_back(line[i]);
    }
  }
  out.append(line.substr(i));
  return out;
}

// Fills `record` from one tab-expanded line; false when the line makes the
// whole text invalid.
bool ParseLine(std::string_view line, SettingsLine& record) {
  const std::size_t n = line.size();
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos) {
    record.Indent = static_cast<int>(n);
    return true;
  }
  record.Indent = static_cast<int>(i);

  std::size_t mark = i;
  if (line[i] != kCommentMark) {
    const std::size_t keyEnd = line.find_first_of("= ", i);
    if (keyEnd == std::string_view::npos) return false;
    record.KeyIndex = KeyIndexOf(line.substr(i, keyEnd - i));

    // A comment runs to the end of the line, so an "=" after a comment mark
    // belongs to the comment and does not end the key.
    const std::size_t equal = line.find_first_of("='", keyEnd);
    if (equal == std::string_view::npos || line[equal] != '=') return false;
    record.SpacesBeforeEqual = static_cast<int>(equal - keyEnd);

    const std::size_t valueStart = line.find_first_not_of(' ', equal + 1);
    if (valueStart == std::string_view::npos) return false;
    record.SpacesAfterEqual = static_cast<int>(valueStart - equal - 1);

    // The value ends at a blank or a comment mark outside double quotes, or
    // just after the quote that closes a quoted stretch.
    std::size_t valueEnd = valueStart;
    bool quoted = false;
    for (; valueEnd < n; ++valueEnd) {
      const char c = line[valueEnd];
      if (c == '"') {
        if (quoted) {
          ++valueEnd;
          break;
        }
        quoted = true;
      } else if (!quoted && (c == ' ' || c == kCommentMark)) {
        break;
      }
    }
    // "KEY= 'comment" has as little a value as "KEY=".
    if (valueEnd == valueStart) return false;
    record.Value = std::string(line.substr(valueStart, valueEnd - valueStart));
    mark = line.find(kCommentMark, valueEnd);
  }
  if (mark != std::string_view::npos && mark + 1 < n) {
    record.CommentColumn = static_cast<int>(mark + 1);
    record.Comment = std::string(line.substr(mark + 1));
  }
  return true;
}

// A line after the last CR LF that would make the text invalid (a key
// without "=" or value, a stray CR) is kept as a comment holding its text,
// in the column of its first character, so a good file stays good.
SettingsLine KeptAsComment(std::string_view raw, std::string_view expanded) {
  SettingsLine record;
  record.Indent = static_cast<int>(expanded.find_first_not_of(' '));
  record.CommentColumn = record.Indent + 1;
  record.Comment = std::string(raw.substr(raw.find_first_not_of(" \t")));
  return record;
}

// The lines of `text` as Parse reads them, line ends left out: each ends at
// CR LF, and after the last CR LF at each LF and at the end of the text.
// `crLfLines` counts those that end at a CR LF.
std::vector<std::string_view> SplitLines(std::string_view text, std::size_t& crLfLines) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(LineBreak, start);
    if (end == std::string_view::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + LineBreak.size();
  }
  crLfLines = lines.size();
  if (start == 0) return lines;  // no CR LF: no lines at all
  std::string_view rest = text.substr(start);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    lines.push_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return lines;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Every character of `line` but blanks is in `kept`, in the same order,
// letters compared without their case.
bool KeepsCharactersOf(std::string_view line, std::string_view kept) {
  std::size_t at = 0;
  for (const char c : line) {
    if (IsBlank(c)) continue;
    while (at < kept.size() && UpperAscii(kept[at]) != UpperAscii(c)) ++at;
    if (at == kept.size()) return false;
    ++at;
  }
  return true;
}

bool HoldsControlCharacter(std::string_view value) {
  for (const char c : value) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

template <typename Lines>
auto* UppermostLineWith(Lines& lines, std::int16_t keyIndex) {
  for (auto& line : lines) {
    if (line.KeyIndex == keyIndex) return &line;
  }
  return static_cast<decltype(&lines.front())>(nullptr);
}

}  // namespace

void SettingsDocument::AddTemplateLine(std::int16_t keyIndex, std::string value,
                                       std::string comment, std::optional<int> commentColumn) {
  if (commentColumn) lastTemplateColumn_ = *commentColumn;
  SettingsLine line;
  line.KeyIndex = keyIndex;
  line.Value = std::move(value);
  line.CommentColumn = lastTemplateColumn_;
  line.Comment = std::move(comment);
  lines_.push_back(std::move(line));
}

SettingsDocument SettingsDocument::Template(const MainWindowGeometry& window) {
  SettingsDocument document;
  const std::string rule(78, '-');
  document.AddTemplateLine(-1, "", rule, 0);
  document.AddTemplateLine(-1, "",
                           "Initialize file for " + std::string(kProductTitle) + "(" +
                               std::string(kProgramVersion) + ")");
  document.AddTemplateLine(-1, "", "", 0);
  document.AddTemplateLine(-1, "", "Attention! : ", 0);
  document.AddTemplateLine(
      -1, "", "    (a)If the same setting exists here, the most upper setting is priority.", 0);
  document.AddTemplateLine(
      -1, "", "    (b)Don't change or erase the line for the version of this file.", 0);
  document.AddTemplateLine(-1, "", rule, 0);
  const WindowGeometry geometry = window.CurrentGeometry();
  for (std::size_t key = 0; key < kSettingKeys.size(); ++key) {
    const SettingKeyRow& row = kSettingKeys[key];
    if (row.templateValue == nullptr) continue;
    if (row.blankLineAbove) document.AddTemplateLine(-1, "", "");
    document.AddTemplateLine(static_cast<std::int16_t>(key), row.templateValue(geometry),
                             std::string(row.comment), kTemplateCommentColumn);
  }
  return document;
}

std::string SettingsDocument::FormatLine(std::size_t lineIndex) {
  SettingsLine& line = lines_.at(lineIndex);
  std::string text;
  if (IsRecognisedKey(line.KeyIndex)) {
    text.append(static_cast<std::size_t>(line.Indent), ' ');
    text += kSettingKeyNames[static_cast<std::size_t>(line.KeyIndex)];
    text.append(static_cast<std::size_t>(line.SpacesBeforeEqual), ' ');
    text += '=';
    text.append(static_cast<std::size_t>(line.SpacesAfterEqual), ' ');
    text += line.Value;
  }
  if (line.CommentColumn >= 0 && !line.Comment.empty()) {
    const std::size_t length = text.size();
    if (length != 0 && static_cast<std::size_t>(line.CommentColumn) <= length) {
      line.CommentColumn = static_cast<int>(length + 2);
    }
    if (line.CommentColumn > 1) {
      const std::size_t before = static_cast<std::size_t>(line.CommentColumn - 1);
      if (text.size() < before) text.append(before - text.size(), ' ');
    }
    text += kCommentMark;
    text += line.Comment;
  }
  text += LineBreak;
  return text;
}

std::string SettingsDocument::Format() {
  std::string text(byteOrderMark_ ? kByteOrderMark : std::string_view{});
  for (std::size_t i = 0; i < lines_.size(); ++i) text += FormatLine(i);
  return text;
}

SettingsResult SettingsDocument::Parse(std::string_view text) {
  lines_.clear();
  byteOrderMark_ = text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  if (byteOrderMark_) text.remove_prefix(kByteOrderMark.size());
  // After the last CR LF a line that would make the text invalid is kept,
  // so that one added with a plain line feed, or none, does not cost the
  // file. A text without any CR LF is no settings file at all.
  std::size_t crLfLines = 0;
  const std::vector<std::string_view> lines = SplitLines(text, crLfLines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string expanded = ExpandTabs(lines[i]);
    SettingsLine record;
    if (!ParseLine(expanded, record)) {
      if (i < crLfLines) return kSettingsFailed;
      record = KeptAsComment(lines[i], expanded);
    }
    lines_.push_back(std::move(record));
  }
  return Get(kKeyVersion) == kSettingsVersionMarker ? kSettingsDone : kSettingsFailed;
}

std::string SettingsDocument::Get(std::int16_t keyIndex) const {
  if (!IsRecognisedKey(keyIndex)) return {};
  const SettingsLine* line = UppermostLineWith(lines_, keyIndex);
  if (line == nullptr) return {};
  const std::string& value = line->Value;
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

bool SettingsDocument::Has(std::int16_t keyIndex) const {
  return IsRecognisedKey(keyIndex) && UppermostLineWith(lines_, keyIndex) != nullptr;
}

void SettingsDocument::Set(std::int16_t keyIndex, std::string value) {
  if (!IsRecognisedKey(keyIndex)) return;
  if (SettingsLine* line = UppermostLineWith(lines_, keyIndex)) {
    line->Value = std::move(value);
    return;
  }
  SettingsLine line;
  line.KeyIndex = keyIndex;
  line.Value = std::move(value);
  lines_.push_back(std::move(line));
}

bool LosesTypedText(std::string_view text, SettingsDocument& written) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  SettingsDocument read;
  read.Parse(text);
  std::size_t crLfLines = 0;
  const std::vector<std::string_view> lines = SplitLines(text, crLfLines);
  for (std::size_t i = 0; i < lines.size() && i < read.Lines().size(); ++i) {
    if (!KeepsCharactersOf(lines[i], read.FormatLine(i))) return true;
    const std::string& value = read.Lines()[i].Value;
    if (i < written.Lines().size() && written.Lines()[i].Value != value &&
        HoldsControlCharacter(value)) {
      return true;
    }
  }
  return false;
}

std::string SettingNumberText(float value) {
  std::string text = NormalizeNumberText(RenderResultValue(value)).value;
  // Positional text of a single value cannot fail; the general text is the
  // safe fallback should it ever do so.
  return text.empty() ? RenderResultValue(value) : text;
}

}  // namespace taz
