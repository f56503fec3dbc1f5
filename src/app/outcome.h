// What the core gives back: a value, or the error number of the failure
// that kept it from being made. The core reports nothing itself; the window
// and the companion turn an error number into a report where they show
// their results. Never includes Qt.
#pragma once

#include "app/errors.h"

namespace taz {

// Never dropped unread: a caller that ignores an outcome ignores its failure.
template <class T>
struct [[nodiscard]] Outcome {
  // The result; after a failure, what the function says it gives then (the
  // engine the input value, a text function the empty text).
  T value{};
  ErrorNumber error = kErrNone;  // kErrNone: no failure; else the failure's number

  bool ok() const noexcept { return error == kErrNone; }
};

}  // namespace taz
