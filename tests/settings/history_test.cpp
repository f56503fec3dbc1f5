/*
 * Checks the conversion history from the text of a single line up to the file on disk. The first
 * test turns entries into text and back with no file involved. The others drive `HistoryStore` on
 * a real file in a temporary folder, where `Add` and `Remove` save at once, so a test can read the
 * file straight after a call and compare it with the entries in memory. Several stores on one path
 * stand for several running programs, and an injected file system supplies failures and edits at
 * chosen steps.
 */
#include "settings/history.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "settings/injecting_file_system.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

namespace taz {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;
namespace fs = std::filesystem;

// Only the time and the text vary, so the tests tell entries apart by `text`; the last field is a
// fixed string that does not follow from it.
HistoryEntry Entry(const std::string& time, const std::string& text) {
  return {time, 0, "107", "101", 7, text, "8.04672"};
}

// Takes 0 to 59. The padding keeps text order equal to time order: 2 gives "21:59:02.000Z", which
// sorts before "21:59:10.000Z".
std::string Time(int second) {
  return "2027-01-03T21:59:" + std::string(second < 10 ? "0" : "") + std::to_string(second) +
         ".000Z";
}

TEST(HistoryLine, KeepsWhatWasTypedThroughTheFileAndRefusesWhatIsNoEntry) {
  const HistoryEntry typed{
      "2027-01-03T21:59:00.123Z", 11, "1205", "1200", 15, "a\tb\\n\nc\r", "745.699871582"};
  // The typed backslash is doubled, so backslash and "n" come out as `\\n` while a real line break
  // comes out as `\n`; without that the two would read back alike.
  EXPECT_EQ(HistoryLine(typed),
            "2027-01-03T21:59:00.123Z\t11\t1205\t1200\t15\ta\\tb\\\\n\\nc\\r\t745.699871582");
  EXPECT_EQ(ParseHistoryLine(HistoryLine(typed)), typed);
  // After the empty line, each case spoils one thing: a missing last field, a space for the "T", a
  // negative number, 8 where 7 belongs, an empty third field, an unknown escape.
  for (const char* line : {"", "2027-01-03T21:59:00.123Z\t0\t107\t101\t7\t5",
                           "2027-01-03 21:59:00.123Z\t0\t107\t101\t7\t5\t8",
                           "2027-01-03T21:59:00.123Z\t-1\t107\t101\t7\t5\t8",
                           "2027-01-03T21:59:00.123Z\t0\t107\t101\t8\t5\t8",
                           "2027-01-03T21:59:00.123Z\t0\t\t101\t7\t5\t8",
                           "2027-01-03T21:59:00.123Z\t0\t107\t101\t7\t5\\x\t8"}) {
    EXPECT_FALSE(ParseHistoryLine(line)) << line;
  }
  EXPECT_FALSE(ParseHistoryText(""));
  EXPECT_FALSE(ParseHistoryText("TAZMERIN HISTORY 2\n"));
  // One stray byte after the last line refuses the whole text; the entry before it is not returned
  // alone.
  EXPECT_FALSE(ParseHistoryText(HistoryText({typed}) + "x"));
  EXPECT_EQ(ParseHistoryText(HistoryText({typed})), std::vector<HistoryEntry>{typed});
}

class HistoryStoreTest : public ::testing::Test {
 protected:
  std::string Path() const { return dir.path().string() + "/Tazmerin.history"; }
  // Names of everything in the folder, so a comparison also catches temporary files and backups
  // left behind.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  testing::TempDir dir;
};

// Two instances closing one after the other keep both histories, newest
// first, and what one removed stays removed.
TEST_F(HistoryStoreTest, TwoInstancesKeepBothHistories) {
  HistoryStore first(Path());
  ASSERT_TRUE(first.Add(Entry(Time(1), "1")));
  HistoryStore second(Path());
  second.Load();
  ASSERT_EQ(second.Entries().size(), 1u);
  ASSERT_TRUE(first.Add(Entry(Time(3), "3")));
  ASSERT_TRUE(second.Add(Entry(Time(2), "2")));
  ASSERT_TRUE(first.Add(Entry(Time(4), "4")));
  std::vector<std::string> texts;
  for (const HistoryEntry& e : first.Entries()) texts.push_back(e.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"4", "3", "2", "1"}));
  // The second holds "3", "2", "1" since its save; it removes "1".
  ASSERT_TRUE(second.Remove({2}));
  HistoryStore third(Path());
  third.Load();
  texts.clear();
  for (const HistoryEntry& e : third.Entries()) texts.push_back(e.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"4", "3", "2"}));
  // `first` still held "1" from its own earlier save, yet this save must not bring it back: the
  // file ends with "5", "4", "3", "2".
  ASSERT_TRUE(first.Add(Entry(Time(5), "5")));
  EXPECT_EQ(ParseHistoryText(ReadFileBytes(Path()))->size(), 4u) << "the removal stays";
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.history"});
}

// An entry written by another instance in the moment of a save is merged in.
TEST_F(HistoryStoreTest, AnEntryWrittenInTheMomentOfTheSaveIsKept) {
  testing::InjectingFileSystem files;
  HistoryStore store(Path(), files);
  ASSERT_TRUE(store.Add(Entry(Time(1), "1")));
  // Set up after the first `Add`, so the edit lands in the second one, and only once.
  files.Before(testing::FileOp::kExchange, [&] {
    WriteFileBytes(Path(), HistoryText({Entry(Time(2), "other"), Entry(Time(1), "1")}));
  });
  ASSERT_TRUE(store.Add(Entry(Time(3), "3")));
  const auto onDisk = ParseHistoryText(ReadFileBytes(Path()));
  ASSERT_TRUE(onDisk);
  // "1" is both in the store and in the other program's text but counts once.
  ASSERT_EQ(onDisk->size(), 3u);
  EXPECT_EQ((*onDisk)[1].text, "other");
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.history"});
}

// A file that is no history is kept whole as a backup, and never read past
// the limit; the oldest entries go past a thousand.
TEST_F(HistoryStoreTest, AForeignFileIsKeptAndTheHistoryHoldsAThousand) {
  WriteFileBytes(Path(), "my notes\n");
  HistoryStore store(Path());
  store.Load();
  EXPECT_TRUE(store.Entries().empty());
  ASSERT_TRUE(store.Add(Entry(Time(0), "0")));
  EXPECT_EQ(ReadFileBytes(Path() + ".bak"), "my notes\n");
  // Replaces the saved history with a second foreign file; ".bak" is taken by now, so this one
  // must go to ".bak.1" and leave the first backup alone.
  WriteFileBytes(Path(), "also mine\n");
  ASSERT_TRUE(store.Add(Entry(Time(1), "1")));
  EXPECT_EQ(ReadFileBytes(Path() + ".bak.1"), "also mine\n");
  std::vector<HistoryEntry> full;
  for (int i = 0; i < static_cast<int>(kMaxHistoryEntries); ++i) {
    char time[32];
    // One entry a minute, newest first: i = 0 gives 23:59 and i = 999 gives 07:20, all on the day
    // after the `Time` entries.
    std::snprintf(time, sizeof time, "2027-01-04T%02d:%02d:00.000Z", 23 - i / 60, 59 - i % 60);
    full.push_back(Entry(time, std::to_string(i)));
  }
  WriteFileBytes(Path(), HistoryText(full));
  store.Load();
  ASSERT_TRUE(store.Add(Entry("2027-01-05T00:00:00.000Z", "newest")));
  EXPECT_EQ(store.Entries().size(), kMaxHistoryEntries);
  EXPECT_EQ(store.Entries().front().text, "newest");
  // "newest" takes one of the thousand places, leaving 0 to 998 of the numbered entries; 999, the
  // oldest of them, drops out.
  EXPECT_EQ(store.Entries().back().text, std::to_string(kMaxHistoryEntries - 2));
  EXPECT_EQ(ParseHistoryText(ReadFileBytes(Path()))->size(), kMaxHistoryEntries);
  EXPECT_TRUE(store.DeleteFile());
  EXPECT_FALSE(fs::exists(Path()));
}

// A file that cannot be read is not written over, and what the run
// recorded meanwhile is written by the next save.
TEST_F(HistoryStoreTest, AFileThatCannotBeReadIsLeftAndNothingRecordedIsLost) {
  testing::InjectingFileSystem files;
  HistoryStore store(Path(), files);
  ASSERT_TRUE(store.Add(Entry(Time(1), "1")));
  const std::string before = ReadFileBytes(Path());
  files.FailNext(testing::FileOp::kReadFileUpTo, EACCES);
  EXPECT_FALSE(store.Add(Entry(Time(2), "2")));
  EXPECT_NE(store.LastFailure().find("Tazmerin.history"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(Path()), before);
  // Here the read succeeds and the write fails, so the old file must stay intact until the new
  // text is complete.
  files.FailNext(testing::FileOp::kWrite, ENOSPC);
  EXPECT_FALSE(store.Add(Entry(Time(3), "3")));
  EXPECT_EQ(ReadFileBytes(Path()), before);
  // Both planned failures are used up, so this save goes through and carries "2" and "3" from the
  // failed ones along with "1" and "4".
  ASSERT_TRUE(store.Add(Entry(Time(4), "4")));
  EXPECT_EQ(ParseHistoryText(ReadFileBytes(Path()))->size(), 4u);
  EXPECT_EQ(Entries(), std::set<std::string>{"Tazmerin.history"});
}

}  // namespace
}  // namespace taz
