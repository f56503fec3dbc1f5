// What screen readers get beyond names and descriptions: controls left out of
// the accessible tree, and a label that reads its text as its value.
//
// Both change the accessible object Qt makes for a widget, so call them when
// the widgets are created, before a screen reader has had a reason to ask.
// The widget changed (the parent, for a widget left out) must be of one of
// the program's own classes (with Q_OBJECT): for Qt's own classes Qt's
// objects answer first.
#pragma once

class QLabel;
class QWidget;

namespace taz {

// Leaves `widget` out of its parent's accessible children, for a label that
// only carries an access key or a caption for a screen reader. A control it
// is the buddy of keeps it as its labelled-by relation.
void LeaveOutOfAccessibleTree(QWidget& widget);

// A screen reader reads the label's accessible name as its name and the text
// it shows ("US", "JP") as its value; over AT-SPI, which has no text value,
// as its text.
void ReadTextAsAccessibleValue(QLabel& label);

// A plain top-level widget is a filler to AT-SPI; this one is a frame, named
// by its title, as readers expect a window to be. Call it before the window
// is shown.
void ExposeAsWindow(QWidget& window);

}  // namespace taz
