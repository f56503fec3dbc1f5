/*
 * Brings both ways of selecting an entry to one stored handler: a user's pick arrives through the
 * activated signal, a position set by the program through a direct call.
 */
#include "ui/toolkit/drop_down_list.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "app/errors.h"

namespace taz {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setInsertPolicy(QComboBox::InsertAtBottom);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(1);
  connect(this, &QComboBox::activated, this, [this](int) { RunClick(); });
}

void DropDownList::Clear() {
  const QSignalBlocker blocker(this);
  clear();
}

void DropDownList::AddItem(std::string_view utf8) {
  const QSignalBlocker blocker(this);
  // Qt selects the first entry added to an empty list, so the -1 is noted before the append and
  // restored after.
  const bool noSelection = currentIndex() < 0;
  addItem(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  if (noSelection) setCurrentIndex(-1);
}

void DropDownList::SetListIndex(int position) {
  if (position < -1 || position >= count()) throw Failure(kErrInvalidPropertyValue);
  setCurrentIndex(position);
  // setCurrentIndex does not emit activated, so the handler needs this direct call.
  RunClick();
}

void DropDownList::PickByUser(int position) {
  if (position < 0 || position >= count()) return;
  setCurrentIndex(position);
  // The constructor's connection runs the handler from here; calling RunClick as well would run it
  // twice.
  emit activated(position);
}

void DropDownList::RunClick() {
  if (click_) click_();
}

void DropDownList::showPopup() {
  QAbstractItemView& list = *view();
  int width = list.sizeHintForColumn(modelColumn()) + 2 * list.frameWidth();
  // A list that scrolls loses this width to its scroll bar.
  if (count() > maxVisibleItems()) width += list.verticalScrollBar()->sizeHint().width();
  if (const QScreen* shown = screen()) width = std::min(width, shown->availableGeometry().width());
  list.setMinimumWidth(width);
  QComboBox::showPopup();
}

void DropDownList::keyPressEvent(QKeyEvent* event) {
  DispatchKeyPress(event, keyPress_, [this](QKeyEvent* e) { QComboBox::keyPressEvent(e); });
}

}  // namespace taz
