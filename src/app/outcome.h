// What the core gives back: a value, or the error number of the failure
// that kept it from being made. The core reports nothing itself; the window
// and the companion turn an error number into a report where they show
// their results. Never includes Qt.
#pragma once

namespace taz {

template <class T>
struct Outcome {
  // The result; after a failure, what the function says it gives then (the
  // engine the input value, a text function the empty text).
  T value{};
  int error = 0;  // 0: no failure; else the error number (see errors.h)

  bool ok() const noexcept { return error == 0; }
};

}  // namespace taz
