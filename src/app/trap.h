// The trap every handler that does real work installs: run its steps in
// order; when a step fails, report the failure and obey the action code.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "app/report.h"

namespace taz {

using Step = std::function<void()>;
// Reports a failure by error number and returns the action code to obey.
using Reporter = std::function<ActionCode(int errorNumber)>;

// ReportError without a path, or with `path`.
Reporter ReportTo(std::optional<std::string_view> path = std::nullopt);

// Runs `steps` in order. A step that throws is reported through `report`;
// ActionRetry runs that step again, ActionContinue (or any code other than
// Cancel/Abandon) goes on with the next step, ActionCancel and ActionAbandon
// stop and are returned. Returns std::nullopt when every step was run.
std::optional<ActionCode> RunTrapped(std::initializer_list<Step> steps, const Reporter& report);

// One step under the same rules.
std::optional<ActionCode> RunTrappedStep(const Step& step, const Reporter& report);

// A step that tells its failure by error number (0: none), as a function of
// the core gives it in its Outcome, under the same rules: the number (or the
// failure of a step that throws) is reported through `report`, Retry runs
// the step again, Cancel and Abandon are returned, anything else goes on.
using CheckedStep = std::function<int()>;
std::optional<ActionCode> RunReportedStep(const CheckedStep& step, const Reporter& report);

}  // namespace taz
