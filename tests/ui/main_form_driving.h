// What the GUI suites do to the main window as a user would: pick units by
// their shown names, type into a value box.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <string_view>

#include "ui/main_form.h"
#include "ui/toolkit/utf8_text.h"

namespace taz::testing {

inline QString Q(std::string_view utf8) {
  return FromUtf8(utf8);
}

// Picks `first` in the first unit list and `second` in the other.
inline void ChooseUnits(MainForm& form, const char* first, const char* second) {
  for (int i = 0; i < 2; ++i) {
    DropDownList& list = form.UnitCombo(i);
    const int position = list.findText(Q(i == 0 ? first : second));
    ASSERT_GE(position, 0) << (i == 0 ? first : second);
    list.SetListIndex(position);
  }
}

// Focuses the box (which selects its text) and types over it.
inline void TypeInto(MainForm& form, int box, const char* text) {
  form.ValText(box).setFocus();
  QTest::keyClicks(&form.ValText(box), Q(text));
}

}  // namespace taz::testing
