#include "app/texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/errors.h"
#include "app/messages.h"

namespace taz {
namespace {

// A few texts of each layer in both languages, as the program shows them.
TEST(TextCatalogue, TextsOfEveryLayerInBothLanguages) {
  const struct {
    TextKey key;
    std::string_view english;
    std::string_view japanese;
  } cases[] = {
      // error reports and captions
      {TextKey::CapDimension, "&DIMENSION", "次元(&D)"},
      {TextKey::CapVersionInfo, "Version Information", "ﾊﾞｰｼﾞｮﾝ情報"},
      {TextKey::MsgInsertDisk, "   Inser the current disk to this drive.",
       "　上記ﾄﾞﾗｲｳﾞにﾃﾞｨｽｸが挿入されていません。正しいﾃﾞｨｽｸを挿入して、\"再試行\"を押してくだ"
       "さい。"},
      {TextKey::ErrOverflow, "Overflow", "オーバーフローしました。"},
      // the companion
      {TextKey::CliLinePrefix, "line %1: ", "%1 行目: "},
      {TextKey::CliTryHelp, "; try --help", "(--help で使い方を表示します)"},
      // the windows
      {TextKey::LanguagePanel, "US", "JP"},
      {TextKey::MenuOtherLanguage, "日本語(&J)", "English(&E)"},
      {TextKey::MenuPrecise, "&Precise (15 digits)", "有効数字15桁(&P)"},
      {TextKey::ModeSevenDigits, "7 digits", "7桁表示"},
      {TextKey::ModeFifteenDigits, "15 digits", "15桁表示"},
      {TextKey::AllUnitsTableHint,
       "Enter: use this unit for the output; Ctrl+C: copy the selected rows",
       "Enter: この単位に換算します。Ctrl+C: 選んだ行をコピーします"},
      {TextKey::ButtonRetry, "Retry", "再試行"},
      {TextKey::NoticeLanguages, "English / 日本語", "English / 日本語"},
  };
  for (const auto& c : cases) {
    const auto row = static_cast<int>(c.key);
    EXPECT_EQ(Text(c.key, kLanguageEnglish), c.english) << "row " << row;
    EXPECT_EQ(Text(c.key, kLanguageJapanese), c.japanese) << "row " << row;
  }
}

TEST(TextCatalogue, AnyIndexButJapaneseReadsEnglish) {
  // The index is briefly 2 while the language panel switches.
  for (const int language : {-1, 2, 7}) {
    EXPECT_EQ(Text(TextKey::CapConvert, language), "&CONVERT") << language;
    EXPECT_EQ(ErrorDescription(53, language), "File not found") << language;
  }
  EXPECT_EQ(ErrorDescription(53, kLanguageJapanese), "ファイルが見つかりません。");
  // A number without a description falls back to the general text, in the language asked for.
  EXPECT_EQ(ErrorDescription(12345, kLanguageJapanese), Text(TextKey::ErrUnknown, 1));
}

// Each field of the error reports' records reads the text of its own key.
TEST(TextCatalogue, MessageRecordsAreTheCatalogueByFieldName) {
  // A pointer to member stands for the field, so one loop can read each of them from either
  // language's record.
  const struct {
    std::string_view MessageTexts::*field;
    TextKey key;
  } fields[] = {
      {&MessageTexts::MsgWarningTitle, TextKey::MsgWarningTitle},
      {&MessageTexts::CapDimension, TextKey::CapDimension},
      {&MessageTexts::CapConvert, TextKey::CapConvert},
      {&MessageTexts::CapVersionInfo, TextKey::CapVersionInfo},
      {&MessageTexts::MsgSystemUnstable, TextKey::MsgSystemUnstable},
      {&MessageTexts::MsgErrorMessage, TextKey::MsgErrorMessage},
      {&MessageTexts::MsgCurrentDrive, TextKey::MsgCurrentDrive},
      {&MessageTexts::MsgOutOfMemory, TextKey::MsgOutOfMemory},
      {&MessageTexts::MsgFileNotFound, TextKey::MsgFileNotFound},
      {&MessageTexts::MsgBadFileName, TextKey::MsgBadFileName},
      {&MessageTexts::MsgDriveNotFound, TextKey::MsgDriveNotFound},
      {&MessageTexts::MsgDiskFull, TextKey::MsgDiskFull},
      {&MessageTexts::MsgUnreadableFile, TextKey::MsgUnreadableFile},
      {&MessageTexts::MsgInsertDisk, TextKey::MsgInsertDisk},
      {&MessageTexts::MsgWriteProtected, TextKey::MsgWriteProtected},
      {&MessageTexts::MsgPathNotFound, TextKey::MsgPathNotFound},
  };
  // Fails the build when MessageTexts gains a string_view that has no row above: the size of the
  // record equals the number of rows times one string_view just while the two agree.
  static_assert(sizeof(MessageTexts) == std::size(fields) * sizeof(std::string_view));
  for (const int language : {kLanguageEnglish, kLanguageJapanese}) {
    for (const auto& f : fields) {
      // The language constant doubles as the index of its record.
      EXPECT_EQ(MessageCatalogue[static_cast<std::size_t>(language)].*(f.field),
                Text(f.key, language))
          << "row " << static_cast<int>(f.key) << ", language " << language;
    }
  }
}

// The pattern is read once from left to right. In "open %1 (%2)" the first argument brings in
// "%2.ini"; a second reading would replace that %2 as well and give "open b.ini (b)". A file name
// with a percent sign thus stays intact.
TEST(TextCatalogue, PlaceholdersFilledInOnePass) {
  const struct {
    std::string_view pattern;
    std::initializer_list<std::string_view> arguments;
    std::string_view expected;
  } cases[] = {
      {"%2 of %1", {"a", "b"}, "b of a"},
      {"%1%1", {"x"}, "xx"},
      // what an argument brings in is not read again
      {"open %1 (%2)", {"%2.ini", "b"}, "open %2.ini (b)"},
      // without its argument, and any other "%", as written
      {"%1 and %2", {"a"}, "a and %2"},
      {"100% %0 %", {"a"}, "100% %0 %"},
      {"", {"a"}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatText(c.pattern, c.arguments), c.expected) << c.pattern;
  }
  // Each language puts the arguments where its sentence needs them.
  EXPECT_EQ(Text(TextKey::CliIgnoredPart, kLanguageEnglish, {"\"12abc\"", "\"abc\""}),
            "warning: ignored \"abc\" of the value \"12abc\"");
  // The arguments come in the same order as for English, but the Japanese pattern starts with %1,
  // the whole value, where the English one starts with %2, the ignored part.
  EXPECT_EQ(Text(TextKey::CliIgnoredPart, kLanguageJapanese, {"\"12abc\"", "\"abc\""}),
            "警告: 値 \"12abc\" のうち \"abc\" は読まずに変換しました");
}

// What the compile-time check of the rows looks for.
static_assert(text_checks::Placeholders("%2 of the value %1") == 3);
static_assert(text_checks::Placeholders("%2 only") != text_checks::Placeholders("%1 and %2"));
static_assert(text_checks::Placeholders("100% done, %0") == 0);
static_assert(text_checks::HasAccessKey("&Swap") && text_checks::HasAccessKey("入替(&S)"));
static_assert(!text_checks::HasAccessKey("Fish && chips") && !text_checks::HasAccessKey("a&"));
// A translated row whose Japanese is its English is a translation left out;
// the same text is sound only in a row that says it is alike.
static_assert(!text_checks::IsSoundRow({TextKey::MenuSwap, "&Swap", "&Swap", false}));
static_assert(text_checks::IsSoundRow({TextKey::ButtonOk, "OK", "OK", true}));
static_assert(text_checks::IsSoundRow({TextKey::MenuSwap, "&Swap", "入替(&S)", false}));
static_assert(!text_checks::IsSoundRow({TextKey::MenuSwap, "&Swap", "入替", false}));
static_assert(!text_checks::IsSoundRow({TextKey::MenuSwap, "%1 left", "残り", false}));
static_assert(AlikeText(TextKey::SplashWait) == "Wait a moment... Now Loading.");

}  // namespace
}  // namespace taz
