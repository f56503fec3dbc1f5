#include "cli/text_conversion.h"

#include "app/errors.h"
#include "app/message_box.h"
#include "app/report.h"
#include "catalogue/engine.h"
#include "format/number_reading.h"
#include "format/number_text.h"

namespace taz {
namespace {

// The engine and the formatter tell a failure only by showing a report and
// handing back a neutral value. This passes every report on to the box in
// force and counts them, for the duration of one conversion.
class ReportCounter : public MessageBoxService {
 public:
  ReportCounter() : outer_(MessageBox()) { SetMessageBoxService(this); }
  ~ReportCounter() override { SetMessageBoxService(&outer_); }
  ReportCounter(const ReportCounter&) = delete;
  ReportCounter& operator=(const ReportCounter&) = delete;

  MessageResult Show(std::string_view text, std::string_view title,
                     MessageButtons buttons) override {
    ++count_;
    return outer_.Show(text, title, buttons);
  }
  int count() const { return count_; }

 private:
  MessageBoxService& outer_;
  int count_ = 0;
};

}  // namespace

TextConversion ConvertText(std::string_view value, std::int16_t source, std::int16_t target) {
  TextConversion result;
  ReportCounter reports;
  try {
    const NumberReading reading = ReadNumberPrefix(value);
    result.ignored = IgnoredPart(value, reading);
    const float input = NarrowToSingle(reading.value);
    const float converted = ConvertValue(input, source, target);
    if (reports.count() == 0) result.text = DisplayText(converted);
  } catch (...) {
    ShowErrorReport(ErrorNumberOfCurrentException(), false);
  }
  result.converted = reports.count() == 0;
  if (!result.converted) result.text.clear();
  return result;
}

}  // namespace taz
