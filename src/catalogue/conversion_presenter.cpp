#include "catalogue/conversion_presenter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "app/errors.h"
#include "app/message_box.h"
#include "app/report.h"
#include "app/texts.h"
#include "app/trap.h"
#include "catalogue/conversion_command.h"
#include "catalogue/name_tables.h"
#include "catalogue/quantity_reading.h"
#include "format/number_reading.h"

namespace taz {
namespace {

std::size_t Slot(int box) {
  return static_cast<std::size_t>(box);
}

// The code of the unit at `position` of the fields' unit lists; -1 for none.
int CodeAt(const ConversionFields& fields, int position) {
  return UnitCodeAt(fields.listLanguage, fields.dimension, position);
}

// The name at `position` of `language`'s list of `dimension`.
std::string_view UnitNameAt(int language, int dimension, int position) {
  return UnitNames[static_cast<std::size_t>(language)][static_cast<std::size_t>(dimension)]
                  [static_cast<std::size_t>(position)];
}

// Whether `inputBox` has anything to convert: a list with no unit selected
// is refused with its reason.
bool Convertible(const ConversionFields& fields, int inputBox) {
  return !IsBlankValueText(fields.texts[Slot(inputBox)]) && fields.dimension >= 0;
}

// The input box's whole text converted into the other box's unit; a reason
// in `language` when it is refused.
Outcome<QuantityConversion> ConvertBox(const ConversionFields& fields, int inputBox, bool precise,
                                       int language) {
  return ConvertQuantity(
      fields.texts[Slot(inputBox)], fields.dimension,
      static_cast<std::int16_t>(CodeAt(fields, fields.units[Slot(inputBox)])),
      static_cast<std::int16_t>(CodeAt(fields, fields.units[Slot(1 - inputBox)])), precise,
      language);
}

// Why there is no result: the refusal's reason, or the error's wording.
std::string WhyNot(const Outcome<QuantityConversion>& result, int language) {
  if (!result.value.reason.empty()) return result.value.reason;
  return ErrorDescription(result.error, language);
}

}  // namespace

int ConversionPresenter::InputBox(const ConversionFields& fields) const {
  return reverseDirection_ || IsBlankValueText(fields.texts[0]) ? 1 : 0;
}

ConversionDisplay ConversionPresenter::TextEdited(int box, const ConversionFields& fields) {
  if (!settings_.LiveConversion) {
    reverseDirection_ = box == 1;
    return {};
  }
  // A blank box changes nothing but the output, the direction included.
  if (!IsBlankValueText(fields.texts[Slot(box)])) reverseDirection_ = box == 1;
  return LiveConvert(box, fields);
}

ConversionDisplay ConversionPresenter::EnterPressed(int box, const ConversionFields& fields) {
  reverseDirection_ = box == 1;
  ConversionDisplay display = Convert(fields);
  // The focus stays in the box, its text selected for the next value.
  if (display != ConversionDisplay{}) display.focusBox = box;
  return display;
}

ConversionDisplay ConversionPresenter::Convert(const ConversionFields& fields) {
  // An empty input converts nothing and changes nothing.
  if (IsBlankValueText(fields.texts[Slot(InputBox(fields))])) return {};
  ConversionRequest request;
  request.textLanguage = LanguageOf(settings_);
  request.dimensionPosition = fields.dimension;
  request.language = fields.listLanguage;
  request.unitPositions = fields.units;
  request.texts = fields.texts;
  request.reverseDirection = reverseDirection_;
  request.precise = settings_.Precise;
  // A failure is reported as a failing step: Retry runs the command again,
  // Continue writes its result (0), Cancel and Abandon write nothing.
  Outcome<ConversionResult> outcome;
  const auto stop = RunReportedStep(
      [&] {
        outcome = RunConversionCommand(request);
        return outcome.error;
      },
      ReportTo());
  const ConversionResult& result = outcome.value;
  reverseDirection_ = result.reverseDirection;
  if (stop) return {};

  ConversionFields shown = fields;
  shown.texts[Slot(result.outputBox)] = result.outputText;
  ConversionDisplay display;
  display.texts[Slot(result.outputBox)] = result.outputText;
  display.resetTips = true;
  RecordAllUnitsInput(result.inputBox, shown);
  display.allUnitsChanged = true;
  display.speechPause = SpeechPause::kStop;
  if (!result.reason.empty()) {
    // Refused: the reason is reported, stays in the output box's tip and
    // is spoken.
    MessageBox().Show(result.reason, kProductTitle, MessageButtons::kOk);
    display.reasonBox = result.outputBox;
    display.reason = result.reason;
    display.announcement = result.reason;
    return display;
  }
  // After a report there is no answer to speak: what is heard next is the
  // control the focus returns to.
  if (outcome.ok()) display.announcement = TextWithUnit(result.outputBox, shown);
  return display;
}

ConversionDisplay ConversionPresenter::UnitPicked(int, const ConversionFields& fields) {
  if (!settings_.LiveConversion) return {};
  return LiveConvert(InputBox(fields), fields);
}

ConversionDisplay ConversionPresenter::DimensionChanged(const ConversionFields& fields) {
  allUnitsText_.clear();
  allUnitsUnit_ = 0;
  ConversionDisplay display;
  const auto pair = settings_.UnitPairs.find(fields.dimension);
  if (pair != settings_.UnitPairs.end()) {
    // A unit the lists do not hold (a Japanese-only unit in English) leaves
    // its list without a selection, as a language switch does.
    for (int i = 0; i < 2; ++i) {
      display.units[Slot(i)] = ListPositionOf(fields.listLanguage, pair->second[Slot(i)]);
    }
  }
  display.texts = {std::string(), std::string()};
  display.allUnitsChanged = true;
  return display;
}

void ConversionPresenter::RememberUnitPair(const ConversionFields& fields) {
  if (fields.dimension < 0) return;
  const auto stored = settings_.UnitPairs.find(fields.dimension);
  std::array<std::int16_t, 2> pair{};
  for (int i = 0; i < 2; ++i) {
    int code = CodeAt(fields, fields.units[Slot(i)]);
    // A list without a selection keeps the unit it was given.
    if (code < 0 && stored != settings_.UnitPairs.end()) code = stored->second[Slot(i)];
    if (code < 0) code = CodeOf(fields.dimension, 0);
    pair[Slot(i)] = static_cast<std::int16_t>(code);
  }
  settings_.UnitPairs[fields.dimension] = pair;
}

ConversionDisplay ConversionPresenter::Swap(const ConversionFields& fields) {
  ConversionDisplay display;
  ConversionFields shown = fields;
  for (int i = 0; i < 2; ++i) {
    const int other = fields.units[Slot(1 - i)];
    if (other < 0) continue;
    shown.units[Slot(i)] = other;
    display.units[Slot(i)] = other;
  }
  if (fields.texts[0].empty() && fields.texts[1].empty()) return display;
  const int input = InputBox(fields);
  std::swap(shown.texts[0], shown.texts[1]);
  display.texts = {shown.texts[0], shown.texts[1]};
  // The input's text is now in the other box, and the input with it.
  reverseDirection_ = input == 0;
  display.resetTips = true;
  RecordAllUnitsInput(1 - input, shown);
  display.allUnitsChanged = true;
  display.speechPause = SpeechPause::kStop;
  display.announcement = TextWithUnit(OutputBox(shown), shown);
  return display;
}

ConversionDisplay ConversionPresenter::PreciseChanged(bool on, const ConversionFields& fields) {
  if (settings_.Precise == on) return {};
  settings_.Precise = on;
  // What follows the input converts again in the new mode; the result of
  // Convert stays until the next conversion.
  const int inputBox = InputBox(fields);
  ConversionDisplay display;
  if (settings_.LiveConversion && !IsBlankValueText(fields.texts[Slot(inputBox)])) {
    display = LiveConvert(inputBox, fields);
  } else {
    display.allUnitsChanged = true;
  }
  // Said now; live conversion's result follows once its pause has ended.
  display.announcement = ModeText();
  return display;
}

ConversionDisplay ConversionPresenter::LiveConvert(int inputBox, const ConversionFields& fields) {
  const int outputBox = 1 - inputBox;
  ConversionDisplay display;
  display.resetTips = true;
  if (!Convertible(fields, inputBox)) {
    display.texts[Slot(outputBox)] = std::string();
  } else {
    const int language = LanguageOf(settings_);
    const Outcome<QuantityConversion> result =
        ConvertBox(fields, inputBox, settings_.Precise, language);
    display.texts[Slot(outputBox)] = result.value.text;
    if (!result.ok() || !result.value.reason.empty()) {
      display.reasonBox = outputBox;
      display.reason = WhyNot(result, language);
    }
  }
  RecordAllUnitsInput(inputBox, fields);
  display.allUnitsChanged = true;
  // Restarted by every key, so only a pause in typing is spoken.
  display.speechPause = SpeechPause::kRestart;
  return display;
}

ConversionDisplay ConversionPresenter::LiveSpeechPauseEnded(const ConversionFields& fields) const {
  if (!settings_.LiveConversion) return {};
  const int inputBox = InputBox(fields);
  if (!Convertible(fields, inputBox)) return {};
  const int language = LanguageOf(settings_);
  const Outcome<QuantityConversion> result =
      ConvertBox(fields, inputBox, settings_.Precise, language);
  ConversionDisplay display;
  if (!result.ok() || !result.value.reason.empty()) {
    display.announcement = WhyNot(result, language);
  } else {
    display.announcement = TextWithUnit(1 - inputBox, fields);
  }
  return display;
}

void ConversionPresenter::RecordAllUnitsInput(int inputBox, const ConversionFields& fields) {
  allUnitsText_ = fields.texts[Slot(inputBox)];
  allUnitsUnit_ = fields.units[Slot(inputBox)];
}

AllUnitsRows ConversionPresenter::AllUnitsList(const ConversionFields& fields) const {
  const int language = LanguageOf(settings_);
  const int dimension = fields.dimension;
  if (dimension < 0) return {};
  const bool blank = IsBlankValueText(allUnitsText_) || allUnitsUnit_ < 0;
  const auto source = static_cast<std::int16_t>(CodeAt(fields, std::max(allUnitsUnit_, 0)));
  const bool precise = settings_.Precise;
  // A row is converted only when the window shows it.
  return {UnitCount(language, dimension),
          [language, dimension, blank, source, precise, text = allUnitsText_](int u) {
            AllUnitsRow row;
            row.unit = UnitNameAt(language, dimension, u);
            if (!blank) {
              const Outcome<QuantityConversion> result = ConvertQuantity(
                  text, dimension, source,
                  static_cast<std::int16_t>(UnitCodeAt(language, dimension, u)), precise, language);
              row.value = result.value.text;
              if (!result.ok() || !result.value.reason.empty())
                row.reason = WhyNot(result, language);
            }
            return row;
          }};
}

AllUnitsOpening ConversionPresenter::AllUnitsOpened(const ConversionFields& fields) const {
  const int language = LanguageOf(settings_);
  const int dimension = fields.dimension;
  if (dimension < 0) return {};
  AllUnitsOpening opening;
  const std::string_view dimensionName =
      DimensionNames[static_cast<std::size_t>(language)][static_cast<std::size_t>(dimension)];
  if (IsBlankValueText(allUnitsText_) || allUnitsUnit_ < 0) {
    opening.announcement = Text(TextKey::SpokenAllUnitsNoInput, language, {dimensionName});
  } else {
    opening.announcement = Text(
        TextKey::SpokenAllUnits, language,
        {allUnitsText_, UnitNameAt(fields.listLanguage, dimension, allUnitsUnit_), dimensionName});
  }
  const int output = fields.units[Slot(OutputBox(fields))];
  if (output >= 0) {
    const int row = ListPositionOf(language, CodeAt(fields, output));
    if (row >= 0 && row < UnitCount(language, dimension)) opening.row = row;
  }
  if (opening.row < 0) return opening;
  // The row as a reader reads it: its value and unit.
  const AllUnitsRow row = AllUnitsList(fields).row(opening.row);
  const std::string shown = row.value.empty() ? row.unit : row.value + " " + row.unit;
  opening.announcement = Text(TextKey::SpokenAllUnitsRow, language,
                              {opening.announcement, std::to_string(opening.row + 1), shown});
  return opening;
}

std::optional<UnitChoice> ConversionPresenter::AllUnitsRowChosen(
    int row, const ConversionFields& fields) const {
  const int code = UnitCodeAt(LanguageOf(settings_), fields.dimension, row);
  const int position = ListPositionOf(fields.listLanguage, code);
  if (position < 0 || position >= UnitCount(fields.listLanguage, fields.dimension)) {
    return std::nullopt;
  }
  return UnitChoice{OutputBox(fields), position};
}

std::string ConversionPresenter::TextWithUnit(int box, const ConversionFields& fields) {
  const std::string& text = fields.texts.at(Slot(box));
  if (text.empty()) return {};
  const int position = fields.units.at(Slot(box));
  if (position < 0) return text;
  // An expression ("5 ft 10 in", "1/3") is copied as its value in the
  // box's unit, in full (15 digits); a text that is refused as it is.
  std::string value = text;
  const auto code = static_cast<std::int16_t>(CodeAt(fields, position));
  if (!ReadPlainNumber(text)) {
    const Outcome<QuantityConversion> converted =
        ConvertQuantity(text, fields.dimension, code, code, true, fields.listLanguage);
    if (converted.ok() && !converted.value.text.empty()) value = converted.value.text;
  }
  return value + " " + std::string(UnitNameAt(fields.listLanguage, fields.dimension, position));
}

std::string ConversionPresenter::LanguageAnnouncement() const {
  const int language = LanguageOf(settings_);
  return std::string(Text(TextKey::AccessibleLanguage, language)) + " " +
         std::string(Text(TextKey::LanguagePanel, language));
}

std::string ConversionPresenter::ModeText() const {
  const TextKey key = settings_.Precise ? TextKey::ModeFifteenDigits : TextKey::ModeSevenDigits;
  return std::string(Text(key, LanguageOf(settings_)));
}

}  // namespace taz
