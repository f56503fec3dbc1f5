// What the engine, the number texts and the conversion command give back: a
// value, or the error number of the failure that kept it from being made.
// They report nothing themselves; the window and the companion turn an error
// number into a report where they show their results. (The settings throw
// Failure instead and report through the error dispatcher: see
// settings_store.h.) Never includes Qt.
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
