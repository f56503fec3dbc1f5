// The main window's texts, per language (index 0 English, 1 Japanese): the
// names a screen reader announces, the tooltips, and the captions of the
// buttons and menu items. main_form_texts.cpp puts them on the controls.
#pragma once

#include <array>

namespace taz::main_form_texts {

// Names a screen reader announces, per language.
struct AccessibleTexts {
  const char* dimension;
  std::array<const char*, 2> values;
  std::array<const char*, 2> units;
  const char* convert;
  const char* language;
  const char* languageHint;
  const char* version;
  const char* help;
};

inline constexpr std::array<AccessibleTexts, 2> kAccessibleTexts{{
    {"dimension",
     {"first value", "second value"},
     {"unit of the first value", "unit of the second value"},
     "convert",
     "language",
     "double-click to switch between English and Japanese",
     "version information",
     "help"},
    {"次元",
     {"1番目の値", "2番目の値"},
     {"1番目の値の単位", "2番目の値の単位"},
     "換算",
     "言語",
     "ダブルクリックで英語と日本語を切り替えます",
     "バージョン情報",
     "ヘルプ"},
}};

// Tooltips, per language: what the control is and the key that reaches it.
// A unit list's tooltip is the full name of its unit.
struct ToolTipTexts {
  const char* dimension;
  std::array<const char*, 2> values;
  const char* convert;
  const char* language;
  const char* version;
  const char* help;
};

inline constexpr std::array<ToolTipTexts, 2> kToolTipTexts{{
    {"Dimension (Alt+D)",
     {"Value 1 (Alt+1)", "Value 2 (Alt+2)"},
     "Convert (Alt+C)",
     "Language (double-click: English / Japanese)",
     "Version information",
     "Help (F1)"},
    {"次元 (Alt+D)",
     {"1番目の値 (Alt+1)", "2番目の値 (Alt+2)"},
     "換算 (Alt+C)",
     "言語 (ダブルクリック: 英語 / 日本語)",
     "バージョン情報",
     "ヘルプ (F1)"},
}};

// The swap and all-units buttons and the context menu's items.
struct FeatureTexts {
  const char* swapToolTip;
  const char* swapName;
  const char* allUnitsToolTip;
  const char* allUnitsName;
  const char* swapItem;
  const char* allUnitsItem;
  const char* copyWithUnitItem;
  const char* liveConversionItem;
  const char* preciseItem;
};

inline constexpr std::array<FeatureTexts, 2> kFeatureTexts{{
    {"Swap (Alt+S)", "swap", "All units (Alt+A)", "all units", "&Swap", "&All units",
     "Copy &with unit", "&Live conversion", "&Precise (15 digits)"},
    {"入替 (Alt+S)", "入替", "全単位 (Alt+A)", "全単位", "入替(&S)", "全単位(&A)",
     "単位付きでコピー(&W)", "入力中に換算(&L)", "有効数字15桁(&P)"},
}};

// What the speech adds: the language panel spoken, and its menu items.
struct SpeechTexts {
  const char* language;      // what the language panel is
  const char* languageItem;  // the other language, as the menu offers it
  const char* versionItem;
};

inline constexpr std::array<SpeechTexts, 2> kSpeechTexts{{
    {"language", "日本語(&J)", "&Version…"},
    {"言語", "English(&E)", "バージョン情報(&V)"},
}};

}  // namespace taz::main_form_texts
