// Help context numbers the main window's controls carry: F1 opens the help
// at the topic of the focused control.
#pragma once

namespace taz {

inline constexpr int kHelpTopicContents = 1000;    // the help button
inline constexpr int kHelpTopicConversion = 3000;  // the lists, value boxes and convert button
inline constexpr int kHelpTopicVersion = 4000;     // the version button
inline constexpr int kHelpTopicAllUnits = 5000;    // the all-units button and window

}  // namespace taz
