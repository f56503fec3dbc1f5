// The main window's decisions without the window: which value box is the
// input, what converts when (live conversion and its pause before speaking
// included), what the all-units window lists, and what a screen reader is
// told. The window hands it what its controls hold with each event and shows
// what it gives back; the presenter keeps only the direction and the input
// the all-units window shows, and reads the options and the language from
// the settings in force.
//
// The input is the box whose text the user changed last, or where Enter was
// pressed: clicking into the other box, selecting or copying its text never
// turns it. A blank first box makes the second the input whatever the
// direction says.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/language.h"
#include "app/settings_record.h"

namespace taz {

// What the window's conversion controls hold when an event comes.
struct ConversionFields {
  int dimension = -1;  // the dimension list's position; -1: none
  // The language the unit lists were filled in: what unit a position means.
  int listLanguage = kLanguageJapanese;
  std::array<int, 2> units{-1, -1};  // the unit lists' positions; -1: none
  std::array<std::string, 2> texts;  // the value boxes' texts
};

// Live speech's pause: what becomes of the timer that speaks once typing has
// paused for ConversionPresenter::kLiveSpeechPauseMs.
enum class SpeechPause {
  kLeave,    // as it is
  kRestart,  // (re)started: it ends kLiveSpeechPauseMs from now
  kStop,     // stopped: what it would say is said now, or is stale
};

// What the window shows after an event, in this order: the unit lists'
// positions, the boxes' texts, the focus, the tips, the all-units window,
// the speech. A part left at its default changes nothing.
struct ConversionDisplay {
  std::array<std::optional<int>, 2> units;          // the new position of unit list i
  std::array<std::optional<std::string>, 2> texts;  // the new text of value box i
  int focusBox = -1;  // select this box's text and give it the focus; -1: none
  // The controls' tips back to their own texts; then, where `reasonBox` is
  // not -1, that box's tip becomes `reason`: why it shows no result.
  bool resetTips = false;
  int reasonBox = -1;
  std::string reason;
  bool allUnitsChanged = false;  // the all-units window asks for its rows again
  SpeechPause speechPause = SpeechPause::kLeave;
  std::string announcement;  // spoken now; empty: nothing is said

  bool operator==(const ConversionDisplay&) const = default;
};

// One row of the all-units window.
struct AllUnitsRow {
  std::string value;   // empty when there is none
  std::string unit;    // the unit's name in the language in force
  std::string reason;  // why a value is missing, or empty
};

// The all-units window's rows: `count` rows, each made by `row` when the
// window shows it. Without a dimension there are none and `row` is empty.
struct AllUnitsRows {
  int count = 0;
  std::function<AllUnitsRow(int row)> row;
};

// The all-units window as it opens: what it says it lists ("5 miles in
// every unit of LENGTH") and the row it starts on, the output's unit.
struct AllUnitsOpening {
  std::string announcement;
  int row = -1;  // -1: none

  bool operator==(const AllUnitsOpening&) const = default;
};

// A unit list to set to a position.
struct UnitChoice {
  int box = 0;
  int position = 0;

  bool operator==(const UnitChoice&) const = default;
};

class ConversionPresenter {
 public:
  // With live conversion on, the result (or why there is none) is spoken
  // once typing has paused this long.
  static constexpr int kLiveSpeechPauseMs = 500;

  // Reads the language, live conversion, the precise mode and the unit
  // pairs from `settings`, which must outlive it; changes only the precise
  // mode and the unit pairs.
  explicit ConversionPresenter(SettingsRecord& settings) : settings_(settings) {}

  // Whether the second box is the input (while the first is not blank).
  bool ReverseDirection() const { return reverseDirection_; }
  void SetReverseDirection(bool reverse) { reverseDirection_ = reverse; }
  // The box the next conversion converts from, and the other one.
  int InputBox(const ConversionFields& fields) const;
  int OutputBox(const ConversionFields& fields) const { return 1 - InputBox(fields); }

  // The user changed the text of `box` (typed, pasted, deleted, cut, undone,
  // an input method's text): it becomes the input, and with live conversion
  // on the other box shows its result at once. A blank box leaves the
  // direction alone under live conversion and empties the other box.
  ConversionDisplay TextEdited(int box, const ConversionFields& fields);
  // Enter in `box`: it becomes the input and is converted; the box keeps
  // the focus, its text selected.
  ConversionDisplay EnterPressed(int box, const ConversionFields& fields);
  // The convert button, or Enter in a unit list: converts the input into
  // the output box and speaks the result; the focus stays where it is. A
  // failure is reported (Retry converts again, Continue shows "0" and
  // speaks nothing more, Cancel and Abandon show nothing).
  ConversionDisplay Convert(const ConversionFields& fields);
  // The user picked a unit in `box`'s list: with live conversion on, the
  // input converts again.
  ConversionDisplay UnitPicked(int box, const ConversionFields& fields);
  // Another dimension was chosen (its unit lists already refilled): both
  // boxes are emptied, the all-units window has no input, and the lists
  // show the pair last used in that dimension (SettingsRecord::UnitPairs);
  // a dimension never changed keeps its first units.
  ConversionDisplay DimensionChanged(const ConversionFields& fields);
  // The user chose the units the lists show now (a pick, a swap, a row of
  // the all-units window): they become the dimension's pair.
  void RememberUnitPair(const ConversionFields& fields);
  // The two units and the two texts change places and the input moves with
  // its text, so the direction flips; nothing is converted and the new
  // output is spoken. With both boxes empty only the units change places.
  ConversionDisplay Swap(const ConversionFields& fields);
  // The precise mode turned on or off: what live conversion and the
  // all-units window show converts again; a result of Convert stays. The
  // new mode (ModeText) is spoken.
  ConversionDisplay PreciseChanged(bool on, const ConversionFields& fields);
  // Live speech's pause has ended: with live conversion on, the result of
  // the input, or why it has none, is spoken.
  ConversionDisplay LiveSpeechPauseEnded(const ConversionFields& fields) const;

  // The all-units window's rows: the input last converted (with live
  // conversion on, what is typed) in every unit of the dimension, in the
  // language in force.
  AllUnitsRows AllUnitsList(const ConversionFields& fields) const;
  // What the all-units window says as it opens, and the row it starts on.
  AllUnitsOpening AllUnitsOpened(const ConversionFields& fields) const;
  // A row picked in the all-units window: that unit in the output's list
  // (then the window converts); none when the list does not hold it.
  std::optional<UnitChoice> AllUnitsRowChosen(int row, const ConversionFields& fields) const;

  // "8046.72 m(meter)": the box's text and its unit's name; "" when the
  // box is empty, the text alone when its list has no unit.
  static std::string TextWithUnit(int box, const ConversionFields& fields);
  // "language US", "言語 JP": what is said when the language switched.
  std::string LanguageAnnouncement() const;
  // "7 digits", "15桁表示": the digits of the results in the mode in
  // force, in the language in force, as the window shows them.
  std::string ModeText() const;

 private:
  // Converts the input box into the other without a report.
  ConversionDisplay LiveConvert(int inputBox, const ConversionFields& fields);
  // The input the all-units window shows from now on: box `inputBox`.
  void RecordAllUnitsInput(int inputBox, const ConversionFields& fields);

  SettingsRecord& settings_;
  bool reverseDirection_ = false;
  std::string allUnitsText_;
  int allUnitsUnit_ = 0;  // a position of the unit lists; -1: none
};

}  // namespace taz
