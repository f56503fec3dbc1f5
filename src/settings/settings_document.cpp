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

// Calls `visit(line, endsWithCrLf)` for each line of `text` as Parse reads
// it, line ends left out: each ends at CR LF, and after the last CR LF at
// each LF and at the end of the text. A text without any CR LF has no lines.
// Stops early when `visit` returns false.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  const std::size_t last = text.rfind(LineBreak);
  if (last == std::string_view::npos) return;
  std::size_t start = 0;
  while (start <= last) {
    const std::size_t end = text.find(LineBreak, start);
    if (!visit(text.substr(start, end - start), true)) return;
    start = end + LineBreak.size();
  }
  std::string_view rest = text.substr(start);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (!visit(rest.substr(0, end), false)) return;
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
}

// One line of a text parsed on its own, as Parse takes it; false when it
// makes the text invalid.
bool ParseOneLine(std::string_view raw, bool endsWithCrLf, SettingsLine& record) {
  const std::string expanded = ExpandTabs(raw);
  record = SettingsLine{};
  if (ParseLine(expanded, record)) return true;
  if (endsWithCrLf) return false;
  record = KeptAsComment(raw, expanded);
  return true;
}

// Packing: each count as a variable-length number, 7 bits a byte.
void PackNumber(std::string& out, std::uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<char>((value & 0x7F) | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

std::uint64_t UnpackNumber(const std::string& in, std::size_t& at) {
  std::uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(in[at++]);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
}

// Counts may be negative only by a caller's choice; kept as they were.
std::uint64_t Signed(int value) {
  return value < 0 ? (static_cast<std::uint64_t>(-static_cast<std::int64_t>(value)) << 1) | 1
                   : static_cast<std::uint64_t>(value) << 1;
}

int Unsigned(std::uint64_t packed) {
  const auto magnitude = static_cast<std::int64_t>(packed >> 1);
  return static_cast<int>((packed & 1) != 0 ? -magnitude : magnitude);
}

// A line packed: one byte saying which parts differ from a blank line's,
// then those parts in order, so a blank line takes one byte.
enum PackedPart : unsigned {
  kPackedKey = 1U << 0,
  kPackedIndent = 1U << 1,
  kPackedBefore = 1U << 2,
  kPackedAfter = 1U << 3,
  kPackedColumn = 1U << 4,
  kPackedValue = 1U << 5,
  kPackedComment = 1U << 6,
};

void Pack(std::string& out, const SettingsLine& line) {
  unsigned parts = 0;
  if (line.KeyIndex != -1) parts |= kPackedKey;
  if (line.Indent != 0) parts |= kPackedIndent;
  if (line.SpacesBeforeEqual != 0) parts |= kPackedBefore;
  if (line.SpacesAfterEqual != 0) parts |= kPackedAfter;
  if (line.CommentColumn != 0) parts |= kPackedColumn;
  if (!line.Value.empty()) parts |= kPackedValue;
  if (!line.Comment.empty()) parts |= kPackedComment;
  out.push_back(static_cast<char>(parts));
  if ((parts & kPackedKey) != 0) PackNumber(out, Signed(line.KeyIndex));
  if ((parts & kPackedIndent) != 0) PackNumber(out, Signed(line.Indent));
  if ((parts & kPackedBefore) != 0) PackNumber(out, Signed(line.SpacesBeforeEqual));
  if ((parts & kPackedAfter) != 0) PackNumber(out, Signed(line.SpacesAfterEqual));
  if ((parts & kPackedColumn) != 0) PackNumber(out, Signed(line.CommentColumn));
  if ((parts & kPackedValue) != 0) {
    PackNumber(out, line.Value.size());
    out += line.Value;
  }
  if ((parts & kPackedComment) != 0) {
    PackNumber(out, line.Comment.size());
    out += line.Comment;
  }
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

// The text of `line`, CR LF included; a comment its text has reached moves
// to one blank after that text, and the line keeps the new column.
std::string FormatRecord(SettingsLine& line) {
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

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  return text;
}

}  // namespace

SettingsLine SettingsDocument::Line(std::size_t index) const {
  std::size_t at = offsets_.at(index);
  const auto parts = static_cast<unsigned char>(packed_[at++]);
  SettingsLine line;
  const auto number = [&](unsigned part) {
    return (parts & part) != 0 ? Unsigned(UnpackNumber(packed_, at)) : 0;
  };
  const auto text = [&](unsigned part, std::string& into) {
    if ((parts & part) == 0) return;
    const auto size = static_cast<std::size_t>(UnpackNumber(packed_, at));
    into.assign(packed_, at, size);
    at += size;
  };
  line.KeyIndex = (parts & kPackedKey) != 0 ? static_cast<std::int16_t>(number(kPackedKey)) : -1;
  line.Indent = number(kPackedIndent);
  line.SpacesBeforeEqual = number(kPackedBefore);
  line.SpacesAfterEqual = number(kPackedAfter);
  line.CommentColumn = number(kPackedColumn);
  text(kPackedValue, line.Value);
  text(kPackedComment, line.Comment);
  return line;
}

std::int16_t SettingsDocument::KeyAt(std::size_t index) const {
  std::size_t at = offsets_[index];
  const auto parts = static_cast<unsigned char>(packed_[at++]);
  if ((parts & kPackedKey) == 0) return -1;
  return static_cast<std::int16_t>(Unsigned(UnpackNumber(packed_, at)));
}

void SettingsDocument::SetLine(std::size_t index, const SettingsLine& line) {
  offsets_.at(index) = static_cast<std::uint32_t>(packed_.size());
  Pack(packed_, line);
}

void SettingsDocument::AppendLine(const SettingsLine& line) {
  offsets_.push_back(static_cast<std::uint32_t>(packed_.size()));
  Pack(packed_, line);
}

void SettingsDocument::RemoveLastLine() {
  offsets_.pop_back();
}

std::optional<std::size_t> SettingsDocument::UppermostLineWith(std::int16_t keyIndex) const {
  for (std::size_t i = 0; i < offsets_.size(); ++i) {
    if (KeyAt(i) == keyIndex) return i;
  }
  return std::nullopt;
}

void SettingsDocument::AddTemplateLine(std::int16_t keyIndex, std::string value,
                                       std::string comment, std::optional<int> commentColumn) {
  if (commentColumn) lastTemplateColumn_ = *commentColumn;
  SettingsLine line;
  line.KeyIndex = keyIndex;
  line.Value = std::move(value);
  line.CommentColumn = lastTemplateColumn_;
  line.Comment = std::move(comment);
  AppendLine(line);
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
  SettingsLine line = Line(lineIndex);
  const int column = line.CommentColumn;
  std::string text = FormatRecord(line);
  if (line.CommentColumn != column) SetLine(lineIndex, line);
  return text;
}

std::string SettingsDocument::Format() {
  std::string text(byteOrderMark_ ? kByteOrderMark : std::string_view{});
  for (std::size_t i = 0; i < offsets_.size(); ++i) text += FormatLine(i);
  return text;
}

SettingsResult SettingsDocument::Parse(std::string_view text) {
  // The room of the last text goes: a document parsed again is as small as
  // its new text.
  std::string().swap(packed_);
  std::vector<std::uint32_t>().swap(offsets_);
  byteOrderMark_ = text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  text = WithoutByteOrderMark(text);
  // After the last CR LF a line that would make the text invalid is kept,
  // so that one added with a plain line feed, or none, does not cost the
  // file. A text without any CR LF is no settings file at all.
  // Room reserved once: a line's counts take a byte each, or little more.
  std::size_t lines = 0;
  for (std::size_t at = text.find('\n'); at != std::string_view::npos;
       at = text.find('\n', at + 1)) {
    ++lines;
  }
  offsets_.reserve(lines + 1);
  packed_.reserve(text.size() + 4 * (lines + 1));
  bool valid = true;
  SettingsLine record;
  ForEachLine(text, [&](std::string_view raw, bool endsWithCrLf) {
    if (!ParseOneLine(raw, endsWithCrLf, record)) return valid = false;
    AppendLine(record);
    return true;
  });
  if (!valid) return kSettingsFailed;
  return Get(kKeyVersion) == kSettingsVersionMarker ? kSettingsDone : kSettingsFailed;
}

std::string SettingsDocument::Get(std::int16_t keyIndex) const {
  if (!IsRecognisedKey(keyIndex)) return {};
  const std::optional<std::size_t> index = UppermostLineWith(keyIndex);
  if (!index) return {};
  std::string value = Line(*index).Value;
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

bool SettingsDocument::Has(std::int16_t keyIndex) const {
  return IsRecognisedKey(keyIndex) && UppermostLineWith(keyIndex).has_value();
}

void SettingsDocument::Set(std::int16_t keyIndex, std::string value) {
  if (!IsRecognisedKey(keyIndex)) return;
  if (const std::optional<std::size_t> index = UppermostLineWith(keyIndex)) {
    SettingsLine line = Line(*index);
    if (line.Value == value) return;
    line.Value = std::move(value);
    SetLine(*index, line);
    return;
  }
  SettingsLine line;
  line.KeyIndex = keyIndex;
  line.Value = std::move(value);
  AppendLine(line);
}

bool IsSettingsText(std::string_view text) {
  text = WithoutByteOrderMark(text);
  bool valid = true;
  std::optional<std::string> version;
  SettingsLine record;
  ForEachLine(text, [&](std::string_view raw, bool endsWithCrLf) {
    if (!ParseOneLine(raw, endsWithCrLf, record)) return valid = false;
    if (!version && record.KeyIndex == kKeyVersion) version = record.Value;
    return true;
  });
  if (!valid || !version) return false;
  std::string_view value = *version;
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return value == kSettingsVersionMarker;
}

bool LosesTypedText(std::string_view text, SettingsDocument& written) {
  text = WithoutByteOrderMark(text);
  bool loses = false;
  std::size_t i = 0;
  SettingsLine read;
  ForEachLine(text, [&](std::string_view raw, bool endsWithCrLf) {
    if (!ParseOneLine(raw, endsWithCrLf, read)) return false;
    const std::string value = read.Value;
    if (!KeepsCharactersOf(raw, FormatRecord(read))) return !(loses = true);
    if (i < written.LineCount() && HoldsControlCharacter(value) && written.Line(i).Value != value) {
      return !(loses = true);
    }
    ++i;
    return true;
  });
  return loses;
}

std::string SettingNumberText(float value) {
  std::string text = NormalizeNumberText(RenderResultValue(value)).value;
  // Positional text of a single value cannot fail; the general text is the
  // safe fallback should it ever do so.
  return text.empty() ? RenderResultValue(value) : text;
}

}  // namespace taz
