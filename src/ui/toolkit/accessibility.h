// What screen readers get beyond names and descriptions: controls left out of
// the accessible tree, and a label that reads its text as its value.
//
// Both change the accessible object Qt makes for a widget, so call them when
// the widgets are created, before a screen reader has had a reason to ask.
// The widget changed (the parent, for a widget left out) must be of one of
// the program's own classes (with Q_OBJECT): for Qt's own classes Qt's
// objects answer first.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class QAccessibleEvent;
class QLabel;
class QMenu;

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

// A read-only rich text (a QTextBrowser, which Qt gives a label's role) as
// a document: a reader then presents the line at the caret when it gets
// the focus, not the whole text, and reads on line by line. Everything
// but the role is Qt's own object. Call it when the widget is created.
void ExposeAsDocument(QWidget& text);

// A text box whose text a reader reads whole: its text interface reports
// the text as one run of attributes, where Qt 6.4 reports empty runs that
// make Orca 43 leave out the last character. Everything else is Qt's own
// object. Call it when the widget is created.
void ReadTextAsOneRun(QWidget& textBox);

// For a menu that is deleted when closed but shows actions that live on:
// Qt keeps each action's accessible object, tied to the first menu that
// showed it, and a reader gets nothing from it in any later menu. Call it
// once the menu holds its actions; their objects go with the menu.
void ForgetMenuItemsWithMenu(QMenu& menu);

// Qt's bridge to AT-SPI connects once the event loop gets the bus's
// address; on a busy machine the first window may be shown and active by
// then, and Qt tells a reader of an activation only while connected: the
// reader would not know the window until the focus moved. From this call
// on, once the bridge connects, the active window's activation and its
// focus are told again. Call it before a window that matters is shown.
void RetellActiveWindowWhenReaderConnects();

// While it lives, a screen reader is told nothing of the lists given, nor of
// anything inside them (their open lists' entries); everything else goes
// through as before. When it ends, the reader is told once of each list
// that it holds new entries, the text it shows now and its description.
// Refilling a list entry by entry tells a reader of every entry, and a
// reader that gets too many changes at once drops those that follow (Orca
// 43 drops a notification's showing once it holds more than 50), so what is
// spoken after a refill would go unheard. Held updates nest: an inner one's
// closing changes are held by an outer one that holds the same lists.
class HeldAccessibleUpdates {
 public:
  explicit HeldAccessibleUpdates(std::vector<QWidget*> lists);
  ~HeldAccessibleUpdates();
  HeldAccessibleUpdates(const HeldAccessibleUpdates&) = delete;
  HeldAccessibleUpdates& operator=(const HeldAccessibleUpdates&) = delete;

 private:
  static void Filter(QAccessibleEvent* event);
  bool Holds(const QObject* object) const;

  std::vector<QPointer<QWidget>> lists_;
  void (*previousHandler_)(QAccessibleEvent*) = nullptr;
  HeldAccessibleUpdates* outer_ = nullptr;
};

}  // namespace taz
