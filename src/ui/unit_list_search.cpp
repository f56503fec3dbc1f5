#include "ui/unit_list_search.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <algorithm>

#include "app/texts.h"
#include "catalogue/unit_lookup.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/key_press.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {
namespace {

constexpr int kPauseMilliseconds = 1000;

// Only half-width and full-width spaces.
bool IsBlank(const QString& text) {
  for (const QChar c : text) {
    if (c != QLatin1Char(' ') && c != QChar(0x3000)) return false;
  }
  return true;
}

}  // namespace

UnitListSearch::UnitListSearch(DropDownList& list, std::function<std::vector<std::int16_t>()> codes,
                               std::function<int()> language,
                               std::function<void(const QString&)> speak)
    : QObject(&list),
      list_(list),
      view_(list.view()),
      codes_(std::move(codes)),
      language_(std::move(language)),
      speak_(std::move(speak)) {
  // A list without an edit field gets no input-method text unless it asks.
  // The open list's own view searches by first letters too.
  for (QWidget* target : {static_cast<QWidget*>(&list_), static_cast<QWidget*>(list_.view())}) {
    target->setAttribute(Qt::WA_InputMethodEnabled, true);
    target->installEventFilter(this);
  }
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMilliseconds);
  connect(&pause_, &QTimer::timeout, this, &UnitListSearch::Reset);

  field_ = new QLabel(list_.parentWidget());
  field_->setObjectName(list_.objectName() + QStringLiteral(".Search"));
  field_->setFrameShape(QFrame::Box);
  field_->setAutoFillBackground(true);
  field_->setBackgroundRole(QPalette::ToolTipBase);
  field_->setForegroundRole(QPalette::ToolTipText);
  field_->setAttribute(Qt::WA_TransparentForMouseEvents);
  field_->hide();
  // A screen reader hears what the search found as an announcement.
  LeaveOutOfAccessibleTree(*field_);
}

void UnitListSearch::Reset() {
  pause_.stop();
  text_.clear();
  startPosition_ = -1;
  if (field_) field_->hide();
}

bool UnitListSearch::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &list_ && watched != view_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return HandleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
      auto& commit = *static_cast<QInputMethodEvent*>(event);
      if (!commit.commitString().isEmpty()) Add(commit.commitString());
      commit.accept();
      return true;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
      Reset();
      return false;
    default:
      return false;
  }
}

bool UnitListSearch::HandleKey(QKeyEvent& event) {
  const bool plain =
      !(event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
  if (plain && event.key() == Qt::Key_Escape && !text_.isEmpty()) {
    Reset();
    event.accept();
    return true;
  }
  if (plain && event.key() == Qt::Key_Backspace) {
    if (!text_.isEmpty()) {
      text_.chop(1);
      if (text_.isEmpty()) {
        Reset();
      } else {
        Changed();
      }
    }
    event.accept();
    return true;
  }
  if (const QString typed = TypedText(event); !typed.isEmpty()) {
    // A blank finds nothing on its own: before any text it keeps the
    // list's meaning (Space opens it).
    if (text_.isEmpty() && IsBlank(typed)) return false;
    Add(typed);
    event.accept();
    return true;
  }
  // An Alt or Ctrl key with a character that no shortcut took would start
  // the list's own search by first letters: it goes nowhere.
  if (!plain && !event.text().isEmpty() && event.text().at(0).isPrint()) {
    event.accept();
    return true;
  }
  return false;
}

bool UnitListSearch::CoversNoControl(const QRect& place) const {
  const QWidget& window = *field_->parentWidget();
  if (!window.rect().contains(place)) return false;
  for (const QObject* child : window.children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    if (!control || control == field_ || control->isWindow() || !control->isVisibleTo(&window)) {
      continue;
    }
    if (control->geometry().intersects(place)) return false;
  }
  return true;
}

void UnitListSearch::PlaceField() {
  const QRect list = list_.geometry();
  QSize size = field_->sizeHint();
  size.setWidth(std::min(size.width(), field_->parentWidget()->width()));
  // Under the list, else above it; each at its left edge, else its right.
  const int left = list.left();
  const int right = list.right() + 1 - size.width();
  const int below = list.bottom() + 1;
  const int above = list.top() - size.height();
  for (const QPoint corner :
       {QPoint(left, below), QPoint(right, below), QPoint(left, above), QPoint(right, above)}) {
    const QRect place(corner, size);
    if (!CoversNoControl(place)) continue;
    field_->setGeometry(place);
    return;
  }
  // No room beside the list: over its right end, which keeps the start of
  // the unit found in sight.
  const int width = std::min(size.width(), list.width());
  field_->setGeometry(list.right() + 1 - width, list.top(), width, list.height());
}

void UnitListSearch::Add(const QString& text) {
  // A search does not begin with blanks.
  if (text_.isEmpty() && IsBlank(text)) return;
  if (text_.isEmpty()) {
    startPosition_ =
        list_.view()->isVisible() ? list_.view()->currentIndex().row() : list_.currentIndex();
  }
  text_ += text;
  Changed();
}

void UnitListSearch::Changed() {
  pause_.start();
  const std::vector<std::int16_t> codes = codes_();
  const ListSearchAnswer answer = SharedUnitLookup().FindInList(text_.toStdString(), codes);
  const int language = language_();
  const std::string typed = text_.toStdString();
  const auto positionOf = [&](std::int16_t code) {
    const auto at = std::find(codes.begin(), codes.end(), code);
    return at == codes.end() ? -1 : static_cast<int>(at - codes.begin());
  };
  QString shown = text_;
  QString spoken;
  if (answer.kind == ListFind::kFound && positionOf(answer.codes.front()) >= 0) {
    const int position = positionOf(answer.codes.front());
    Show(position);
    spoken = FromUtf8(
        Text(TextKey::SearchFound, language, {typed, list_.itemText(position).toStdString()}));
  } else {
    // Nothing is picked: neither what the text's beginning found
    // ("milligram" for "M", where "Mg" is no unit of the list) nor one of
    // several units the text names.
    Show(startPosition_);
    if (answer.kind == ListFind::kAmbiguous) {
      std::string names;
      for (const std::int16_t code : answer.codes) {
        const int position = positionOf(code);
        if (position < 0) continue;
        if (!names.empty()) names += Text(TextKey::SearchNameSeparator, language);
        names += list_.itemText(position).toStdString();
      }
      shown = FromUtf8(Text(TextKey::SearchAmbiguous, language, {typed, names}));
    } else {
      shown = FromUtf8(Text(TextKey::SearchNotFound, language, {typed}));
    }
    spoken = shown;
  }
  field_->setText(shown);
  PlaceField();
  field_->raise();
  field_->show();
  if (speak_) speak_(spoken);
}

void UnitListSearch::Show(int position) {
  if (position < 0 || position >= list_.count()) return;
  if (list_.view()->isVisible()) {
    // In the open list the unit is only marked; Enter or a click picks it.
    list_.view()->setCurrentIndex(list_.model()->index(position, list_.modelColumn()));
  } else if (position != list_.currentIndex()) {
    const QScopedValueRollback<bool> picking(picking_, true);
    list_.PickByUser(position);
  }
}

}  // namespace taz
