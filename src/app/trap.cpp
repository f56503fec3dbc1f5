/*
 * Runs steps in a retry loop in which an exception and a returned error number both become one
 * number, and a reporter turns that into the action to obey. The throwing forms are adapters over
 * RunReportedStep.
 */
#include "app/trap.h"

#include "app/errors.h"

namespace taz {

Reporter ReportTo(std::optional<std::string_view> path) {
  // Captures the view, not its characters: the path's text must outlive the returned reporter.
  return [path](int number) { return ReportError(number, path); };
}

std::optional<ActionCode> RunReportedStep(const CheckedStep& step, const Reporter& report) {
  for (;;) {
    int number = 0;
    try {
      number = step();
    } catch (...) {
      number = ErrorNumberOfCurrentException();
    }
    if (number == 0) return std::nullopt;
    const ActionCode action = report(number);
    if (action == ActionRetry) continue;
    if (action == ActionCancel || action == ActionAbandon) return action;
    return std::nullopt;
  }
}

std::optional<ActionCode> RunTrappedStep(const Step& step, const Reporter& report) {
  return RunReportedStep(
      [&step] {
        step();
        return 0;
      },
      report);
}

std::optional<ActionCode> RunTrapped(std::initializer_list<Step> steps, const Reporter& report) {
  for (const Step& step : steps) {
    if (auto stop = RunTrappedStep(step, report)) return stop;
  }
  return std::nullopt;
}

}  // namespace taz
