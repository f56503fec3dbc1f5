// The main window's layout and language run as lists of steps: a failed step
// is reported, Retry runs it again, anything else goes on with the next one.
#pragma once

#include <initializer_list>

#include "app/report.h"
#include "app/trap.h"

namespace taz {

inline ActionCode ReportAndGoOn(int number) {
  return ReportError(number) == ActionRetry ? ActionRetry : ActionContinue;
}

inline void RunEachStep(std::initializer_list<Step> steps) {
  RunTrapped(steps, ReportAndGoOn);
}

}  // namespace taz
