// The main window: a dimension list, two value boxes each with a unit list,
// the convert button, the language panel and the version and help buttons.
//
// Every control carries its name as its object name ("ValText(1)") and, in
// the property "helpTopic", the help topic F1 opens for it, and a tooltip in
// the language in force naming its key (a unit list's: its unit's full
// name). The window's outer geometry is in twips, kept by its OuterGeometry
// (Geometry(), what the settings read and set); everything inside it is in
// pixels. The load steps are public so that start-up can run them in its own
// order; until they have run the lists are empty.
//
// The window keeps the widgets; its ConversionPresenter (Presenter(), in the
// core) keeps the decisions: which box is the input, what converts when,
// what the all-units window lists and what a screen reader is told. Each
// event of the value boxes, the unit lists, the convert, swap and precise
// controls and the dimension list goes to it with what the controls hold
// (Fields()), and the window shows the ConversionDisplay it gives back.
//
// What the names mean. Windows end in Form: MainForm this window, RunForm
// the splash shown while it loads, VZForm the version window, AllUnitsForm
// the list of every unit. Controls end in their kind or name their purpose:
//   ExpLabel(0)   the dimension list's caption ("&DIMENSION"), an array of one
//   DimCombo      the dimension list
//   ValText(i)    the two value boxes; UnitCombo(i) the unit list of each
//   Conversion    the convert button
//   HideLabel(i)  invisible labels under the value boxes, there only for the
//                 access keys Alt+1 and Alt+2 (UnitLabel(i) likewise give the
//                 unit lists their accessible names)
//   LagPanel      the language panel, "US" or "JP"; a double-click switches
//   LagFrame(i)   the two lines of the etched frame around LagPanel
//   VerInfo       the version button (opens VZForm); HelpAlias the help button
//   Swap, AllUnits the swap and all-units buttons
//   ModeLabel     the digits of the results in the mode in force ("7 digits",
//                 "15 digits"), at the left of the bottom row
// In the splash: OutLabel(i) its two texts, OffIcons(i) and OnIcons(i) the
// unlit and lit progress lamps, AppIcons(i) decoration. In the version
// window: vzLNo the product number shown, vzAName and vzAVer the name and
// version, VZSymbol(i) the maker's symbol that zooms in, trdMark the small
// mark beside it, vzRight(i) the notice line, LibIcon(i) and LibExp(i) the
// icon and picture of product i, Decision the OK button. InterfaceFont()
// is the interface font chosen at start-up;
// SettingsInForce() is the record of the language, the dimension and the
// options that start-up owns and the window shows, MessageCatalogue the error
// reports' and captions' texts of each language, a view of the program's
// text catalogue (app/texts.h).
//
// The class is one, its implementation split by job: main_form.cpp
// (construction, geometry, events), main_form_layout.cpp, main_form_texts.cpp
// (the catalogue's texts put on the controls), main_form_language.cpp,
// main_form_conversion.cpp (the presenter's events and what it shows),
// main_form_features.cpp and main_form_speech.cpp.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/language.h"
#include "app/settings_record.h"
#include "catalogue/conversion_presenter.h"
#include "ui/help_topics.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/icon_button.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/outer_geometry.h"
#include "ui/toolkit/platform_version.h"
#include "ui/toolkit/rectangle_shape.h"
#include "ui/toolkit/text_box.h"
#include "ui/ui_font.h"

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace taz {

class AllUnitsForm;
class Announcer;
class HistoryForm;
class HistoryStore;
class UnitListSearch;

// Help topics stored on the controls.
inline constexpr const char* kHelpTopicProperty = "helpTopic";

class MainForm : public QWidget {
  Q_OBJECT

 public:
  // Hidden, at its first position (WindowGeometry's) with its design size,
  // controls at their design places holding their placeholder texts. The window shows and
  // changes `settings` (the language, the dimension, live conversion), which
  // must outlive it.
  // `interfaceFace`, when not empty, is the face ChooseUiFont is expected to
  // choose (ExpectedUiFace): the window is built in it at the chosen size, so
  // that its controls do not lay their texts out again when it is chosen.
  explicit MainForm(SettingsRecord& settings, const std::string& interfaceFace = {});
  ~MainForm() override;

  // The settings in force that the window shows.
  SettingsRecord& SettingsInForce() { return settings_; }
  const SettingsRecord& SettingsInForce() const { return settings_; }
  // The language of the window's texts now (LanguageOf the settings).
  int ShownLanguage() const { return LanguageOf(settings_); }

  // Controls.
  Label& ExpLabel(int index);  // an array of one: index 0
  DropDownList& DimCombo() { return *dimCombo_; }
  TextBox& ValText(int index) { return *valText_.at(static_cast<std::size_t>(index)); }
  DropDownList& UnitCombo(int index) { return *unitCombo_.at(static_cast<std::size_t>(index)); }
  QPushButton& Conversion() { return *conversion_; }
  Label& HideLabel(int index) { return *hideLabel_.at(static_cast<std::size_t>(index)); }
  Label& LagPanel() { return *lagPanel_; }
  RectangleShape& LagFrame(int index) { return *lagFrame_.at(static_cast<std::size_t>(index)); }
  IconButton& VerInfo() { return *verInfo_; }
  IconButton& HelpAlias() { return *helpAlias_; }
  IconButton& Swap() { return *swap_; }
  IconButton& AllUnits() { return *allUnits_; }
  Label& ModeLabel() { return *modeLabel_; }
  UnitListSearch& UnitSearch(int index) { return *unitSearch_.at(static_cast<std::size_t>(index)); }
  // The all-units window, or nullptr until it is first opened.
  AllUnitsForm* AllUnitsWindow() const;
  // The window's outer geometry in twips: what the settings read and set.
  OuterGeometry& Geometry() { return *geometry_; }
  const OuterGeometry& Geometry() const { return *geometry_; }
  // The decisions about converting, and what the controls hold for it now.
  ConversionPresenter& Presenter() { return presenter_; }
  ConversionFields Fields() const;

  // Load steps.
  // Tries the candidate faces on the window until one is accepted and keeps
  // it as the interface font; the first candidate depends on `platform`.
  void ChooseUiFont(const PlatformVersionRecord& platform);
  // The face ChooseUiFont will choose on `platform` with the fonts installed
  // now, or an empty text when that is the application's own face. Asks the
  // font database as ChooseUiFont does, and reports nothing.
  static std::string ExpectedUiFace(const PlatformVersionRecord& platform);
  // The interface font chosen by ChooseUiFont (empty until a face was
  // accepted).
  const UiFont& InterfaceFont() const { return uiFont_; }
  // MinWindowWidth and MinWindowHeight from the control sizes, kept as the
  // window's minimum size.
  void ComputeMinimumSize();
  // The interface font's face and size onto the caption, the lists, the value boxes,
  // the convert button and the mode label; with no face chosen they keep their
  // own fonts.
  void ApplyUiFontToControls();
  void FixLagPanelSizes();
  // Puts SettingsInForce().Language on the window (any index but 1 becomes 0).
  // Full: captions and the dimension list as well, then the selection of
  // SettingsInForce().Dimension (clamped to the last dimension), which runs
  // DimCombo_Click. Always: refills the unit lists for the selected
  // dimension, then the accessible names, the tooltips and Qt's own texts
  // (its Japanese catalogue while the language is Japanese). Each failing
  // step is reported and the rest goes on.
  void ApplyLanguage(bool full = true);
  void ClearValueBoxes();
  void SetHiddenLabelCaptions();

  // Handlers.
  void LayOutMainWindow();
  void DimCombo_Click();
  void ValText_GotFocus(int index);
  void ValText_KeyPress(int index, int& keyAscii);
  void UnitCombo_KeyPress(int index, int& keyAscii);
  void LagPanel_DblClick();
  void Conversion_Click();
  // Run their callbacks under the hourglass.
  void VerInfo_Click();
  void HelpAlias_Click();

  // Swap (Alt+S): ConversionPresenter::Swap.
  void Swap_Click();
  // All units (Alt+A): opens the all-units window, or brings it to the
  // front. It shows the last conversion's input (with live conversion on,
  // what is typed) in every unit of the dimension.
  void AllUnits_Click();
  void CloseAllUnitsWindow();
  // Puts "8046.72 m(meter)", the box's text and its unit's name, on the
  // clipboard (Ctrl+Shift+C: the output box); nothing when the box is empty.
  void CopyWithUnit(int box);
  // Live conversion: the user's edits and unit picks convert at once, with
  // no report; a failure empties the output and puts the reason in its
  // tooltip. Kept in SettingsInForce().LiveConversion.
  bool LiveConversion() const;
  void SetLiveConversion(bool on);
  // The precise mode: Convert, live conversion and the all-units window
  // read the value in double precision, convert from the exact definitions
  // and show up to 15 digits. Kept in the settings record's Precise. Turning it
  // on or off converts again what live conversion shows and what the
  // all-units window shows; a result of Convert stays until the next one.
  // ModeLabel shows the mode in force, and a change is spoken.
  bool Precise() const;
  void SetPrecise(bool on);
  // The history of conversions (Alt+H opens its window), kept in the file
  // at `path` while SettingsInForce().History is on. Each conversion the
  // user makes is recorded: Enter, the convert button, a swap, an all-units
  // pick, and live conversion once typing has paused.
  void UseHistory(std::string path);
  HistoryStore* History() { return history_.get(); }
  void History_Click();
  HistoryForm* HistoryWindow() const;
  // Puts entry `row` back: its dimension, units and typed text, converted
  // again in the mode in force (said when it is not the entry's).
  void RestoreHistoryEntry(int row);
  bool KeepHistory() const;
  // Turning it off offers to delete what is kept (`ask`, when set, answers
  // in place of the question box).
  void SetKeepHistory(bool on);
  void OnAskDeleteHistory(std::function<bool()> ask) { askDeleteHistory_ = std::move(ask); }

  // Opens the context menu at `globalPosition`: a value box's own items
  // followed by the window's (box 0 or 1), or the window's alone (-1). The
  // menu deletes itself when closed.
  QMenu* ShowContextMenu(int box, const QPoint& globalPosition);

  // Screen readers hear what the presenter announces (the result of every
  // conversion the user asks for, and of a swap, as "6.61157 平方ﾒｰﾄﾙ"; with
  // live conversion on, the result or the reason it has none once typing
  // has paused). Alt+L switches the language as a double-click on the
  // language panel does, and the switch is spoken.
  Announcer& Speech() { return *announcer_; }
  void SwitchLanguage();

  // State.
  bool DimensionChanged() const { return dimensionChanged_; }
  void SetDimensionChanged(bool changed) { dimensionChanged_ = changed; }
  float MinWindowWidth() const { return minWindowWidth_; }    // twips
  float MinWindowHeight() const { return minWindowHeight_; }  // twips

  // What start-up plugs in. The close request never cancels the close.
  void OnCloseRequested(std::function<void()> handler) { closeRequested_ = std::move(handler); }
  void OnVerInfoClicked(std::function<void()> handler) { verInfoClicked_ = std::move(handler); }
  void OnHelpAliasClicked(std::function<void()> handler) { helpAliasClicked_ = std::move(handler); }
  // F1, with the help topic of the focused control (0 when it has none).
  void OnHelpRequested(std::function<void(int topic)> handler) {
    helpRequested_ = std::move(handler);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildInInterfaceFace(const std::string& face);
  // main_form.cpp
  int HelpTopicOfFocus() const;

  // main_form_layout.cpp
  void CreateControls();
  // Screen readers: captions by relation, hidden labels left out, the
  // language panel's state as its value.
  void SetUpAccessibility();
  // The swap and all-units buttons, the window's actions, the context menu's
  // keys, live conversion's signals and the unit lists' search.
  void CreateFeatureControls();
  void CreateSpeechControls();  // main_form_speech.cpp

  // main_form_texts.cpp
  void SetAccessibleNames(int language);
  void SetToolTips(int language);
  void UpdateUnitToolTip(int index);
  void ApplyLanguageToFeatures(int language);
  void ShowMode();  // the mode in force on ModeLabel
  void ApplyLanguageToSpeech(int language);

  // main_form_language.cpp
  // The code of the unit at `position` of the unit lists; -1 for none. A
  // position means a unit of the language the lists were filled in (the
  // English list leaves out the Japanese-only units).
  int UnitCodeAtPosition(int position) const;

  // main_form_conversion.cpp
  // What the presenter decided, put on the controls.
  void Show(const ConversionDisplay& display);
  void UnitCombo_UserPick(int index);
  void ValText_Edited(int index);
  void PreciseToggled(bool on);
  // The all-units window's rows as the presenter lists them.
  void RefreshAllUnits();
  void ChooseAllUnitsRow(int row);

  // main_form_history.cpp
  void RecordHistory();
  void RefreshHistory();

  // main_form_features.cpp
  void ShowContextMenuForFocus();
  // "8046.72 m(meter)": ConversionPresenter::TextWithUnit of the box now.
  std::string TextWithUnit(int box) const;

  // main_form_speech.cpp
  void AddSpeechMenuItems(QMenu& menu);
  void SpeakLanguage();
  // "Live conversion on", 「入力中に換算 オフ」: an option the user toggled.
  void SpeakOptionState(const QAction& option);
  void DescribeListSelection(DropDownList& list);

  SettingsRecord& settings_;
  ConversionPresenter presenter_{settings_};
  OuterGeometry* geometry_ = nullptr;
  Label* expLabel_ = nullptr;
  DropDownList* dimCombo_ = nullptr;
  std::array<TextBox*, 2> valText_{};
  std::array<DropDownList*, 2> unitCombo_{};
  QPushButton* conversion_ = nullptr;
  std::array<Label*, 2> hideLabel_{};
  std::array<Label*, 2> unitLabel_{};  // hidden captions of the unit lists
  Label* lagPanel_ = nullptr;
  std::array<RectangleShape*, 2> lagFrame_{};
  IconButton* verInfo_ = nullptr;
  IconButton* helpAlias_ = nullptr;
  IconButton* swap_ = nullptr;
  IconButton* allUnits_ = nullptr;
  Label* modeLabel_ = nullptr;
  std::array<UnitListSearch*, 2> unitSearch_{};
  QAction* swapAction_ = nullptr;
  QAction* allUnitsAction_ = nullptr;
  QAction* copyWithUnitAction_ = nullptr;
  QAction* liveConversionAction_ = nullptr;
  QAction* preciseAction_ = nullptr;
  AllUnitsForm* allUnitsForm_ = nullptr;
  QAction* historyAction_ = nullptr;
  QAction* keepHistoryAction_ = nullptr;
  HistoryForm* historyForm_ = nullptr;
  std::unique_ptr<HistoryStore> history_;
  std::function<bool()> askDeleteHistory_;
  bool historyWritten_ = true;  // the last save of the history succeeded
  Announcer* announcer_ = nullptr;
  QTimer* liveSpeechTimer_ = nullptr;
  QAction* languageAction_ = nullptr;
  QAction* versionAction_ = nullptr;
  bool dimensionChanged_ = false;
  // While a switch of language refills every list: the dimension list's
  // click, which refills the unit lists, leaves the texts of the window to
  // the switch, which puts them on once.
  bool switchingLanguage_ = false;
  int unitListLanguage_ = kLanguageJapanese;  // the language the unit lists were filled in
  UiFont uiFont_;
  float minWindowWidth_ = 0;
  float minWindowHeight_ = 0;

  std::function<void()> closeRequested_;
  std::function<void()> verInfoClicked_;
  std::function<void()> helpAliasClicked_;
  std::function<void(int)> helpRequested_;
};

}  // namespace taz
