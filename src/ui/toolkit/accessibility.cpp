#include "ui/toolkit/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace taz {
namespace {

constexpr char kLeftOutProperty[] = "tazLeftOutOfAccessibleTree";
constexpr char kHasLeftOutProperty[] = "tazHasChildrenLeftOut";
constexpr char kTextAsValueProperty[] = "tazTextAsAccessibleValue";
constexpr char kWindowProperty[] = "tazAccessibleWindow";

// A widget whose accessible children skip the ones left out. Qt's own object
// for such a plain widget has the client role; a window keeps the window
// role, which AT-SPI readers know as the application's frame.
class FilteredChildren : public QAccessibleWidget {
 public:
  explicit FilteredChildren(QWidget* widget)
      : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client) {}

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QWidgetList children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // The child widgets Qt itself would list, less those left out.
  QWidgetList Children() const {
    QWidgetList children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (!child || child->isWindow() || qobject_cast<QMenu*>(child)) continue;
      if (child->property(kLeftOutProperty).toBool()) continue;
      children.append(child);
    }
    return children;
  }
};

// AT-SPI carries no text value: a reader there gets the shown text from the
// label's text interface, read only, with no caret and no selection.
class TextAsValue : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextAsValue(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(int startOffset, int endOffset) const override {
    return Shown().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

  QString text(QAccessible::Text kind) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    switch (kind) {
      case QAccessible::Name:
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
      case QAccessible::Value:
        return label->text();
      default:
        return QAccessibleWidget::text(kind);
    }
  }

 private:
  QString Shown() const { return static_cast<const QLabel*>(widget())->text(); }
};

// Qt's own object for a widget under another role. Registered for the
// widget, it answers in Qt's place from then on.
class WithRole : public QAccessibleInterface {
 public:
  WithRole(QAccessibleInterface* own, QAccessible::Role role) : own_(own), role_(role) {}
  ~WithRole() override {
    if (own_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(own_));
  }

  bool isValid() const override { return own_->isValid(); }
  QObject* object() const override { return own_->object(); }
  QWindow* window() const override { return own_->window(); }
  QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return own_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return own_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return own_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return own_->parent(); }
  QAccessibleInterface* child(int index) const override { return own_->child(index); }
  int childCount() const override { return own_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return own_->indexOfChild(child);
  }
  QString text(QAccessible::Text kind) const override { return own_->text(kind); }
  void setText(QAccessible::Text kind, const QString& text) override { own_->setText(kind, text); }
  QRect rect() const override { return own_->rect(); }
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override { return own_->state(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return own_->interface_cast(type);
  }

 private:
  QAccessibleInterface* own_;
  QAccessible::Role role_;
};

// Qt's own object for a text box, whose text interface reports the whole
// text as one run of attributes. Qt 6.4 answers a reader's question for the
// run at an offset with an empty run there; Orca 43 then reads a box that
// gets the focus from its first character to the one before the last.
class WholeTextRun : public WithRole, public QAccessibleTextInterface {
 public:
  explicit WholeTextRun(QAccessibleInterface* own) : WithRole(own, own->role()) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return Own() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
    return WithRole::interface_cast(type);
  }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    Own()->selection(selectionIndex, startOffset, endOffset);
  }
  int selectionCount() const override { return Own()->selectionCount(); }
  void addSelection(int startOffset, int endOffset) override {
    Own()->addSelection(startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override { Own()->removeSelection(selectionIndex); }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    Own()->setSelection(selectionIndex, startOffset, endOffset);
  }
  int cursorPosition() const override { return Own()->cursorPosition(); }
  void setCursorPosition(int position) override { Own()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    return Own()->text(startOffset, endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override {
    return Own()->textBeforeOffset(offset, boundaryType, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override {
    return Own()->textAfterOffset(offset, boundaryType, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override {
    return Own()->textAtOffset(offset, boundaryType, startOffset, endOffset);
  }
  int characterCount() const override { return Own()->characterCount(); }
  QRect characterRect(int offset) const override { return Own()->characterRect(offset); }
  int offsetAtPoint(const QPoint& point) const override { return Own()->offsetAtPoint(point); }
  void scrollToSubstring(int startIndex, int endIndex) override {
    Own()->scrollToSubstring(startIndex, endIndex);
  }
  // No attributes, from the first character to the end.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = Own()->characterCount();
    return {};
  }

  using WithRole::text;

 private:
  QAccessibleTextInterface* Own() const {
    return static_cast<QAccessibleTextInterface*>(
        const_cast<WholeTextRun*>(this)->WithRole::interface_cast(QAccessible::TextInterface));
  }
};

// A top-level window, a frame to AT-SPI.
class WindowObject : public QAccessibleWidget {
 public:
  explicit WindowObject(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// Asked for each class of an object from the most derived one up; only the
// object's own class is answered, so Qt's objects serve everything else.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (widget->property(kWindowProperty).toBool()) {
    return new WindowObject(widget);
  }
  if (widget->property(kTextAsValueProperty).toBool()) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return new TextAsValue(label);
  }
  if (widget->property(kHasLeftOutProperty).toBool()) return new FilteredChildren(widget);
  return nullptr;
}

// Installs the factory once and drops the object Qt may already have made
// for `widget`, so the next question gets one from the factory.
void RenewAccessibleObject(QWidget& widget) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&widget);
  if (existing && !dynamic_cast<FilteredChildren*>(existing) &&
      !dynamic_cast<TextAsValue*>(existing) && !dynamic_cast<WindowObject*>(existing)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
  }
}

// Once the bridge connects, tells it of the window that is active by then
// and of its focus, as Qt does when a window becomes active.
class ActiveWindowTeller : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    // Qt makes the bridge's objects after telling observers: the events go
    // once it is done.
    QTimer::singleShot(0, qApp, [] {
      QWidget* window = QApplication::activeWindow();
      QAccessibleInterface* object =
          window ? QAccessible::queryAccessibleInterface(window) : nullptr;
      // Qt tells AT-SPI of the activation of a window role only.
      if (!object || object->role() != QAccessible::Window) return;
      QAccessible::State changed;
      changed.active = true;
      QAccessibleStateChangeEvent activated(window, changed);
      QAccessible::updateAccessibility(&activated);
      if (QWidget* focus = QApplication::focusWidget()) {
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
      }
    });
  }
};

}  // namespace

void LeaveOutOfAccessibleTree(QWidget& widget) {
  widget.setProperty(kLeftOutProperty, true);
  QWidget* parent = widget.parentWidget();
  if (!parent || parent->property(kHasLeftOutProperty).toBool()) return;
  parent->setProperty(kHasLeftOutProperty, true);
  RenewAccessibleObject(*parent);
}

void ExposeAsWindow(QWidget& window) {
  window.setProperty(kWindowProperty, true);
  RenewAccessibleObject(window);
}

void ExposeAsDocument(QWidget& text) {
  QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&text);
  if (!own || dynamic_cast<WithRole*>(own)) return;
  QAccessible::registerAccessibleInterface(new WithRole(own, QAccessible::Document));
}

void ReadTextAsOneRun(QWidget& textBox) {
  QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&textBox);
  if (!own || dynamic_cast<WithRole*>(own) || !own->textInterface()) return;
  QAccessible::registerAccessibleInterface(new WholeTextRun(own));
}

void ForgetMenuItemsWithMenu(QMenu& menu) {
  QList<QPointer<QAction>> actions;
  for (QAction* action : menu.actions()) actions.append(action);
  QObject::connect(&menu, &QObject::destroyed, [actions] {
    for (const QPointer<QAction>& action : actions) {
      if (!action || action->metaObject() != &QAction::staticMetaObject) continue;
      if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action.data())) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
      }
    }
  });
}

void RetellActiveWindowWhenReaderConnects() {
  static ActiveWindowTeller teller;
  static const bool installed = [] {
    QAccessible::installActivationObserver(&teller);
    return true;
  }();
  (void)installed;
}

void ReadTextAsAccessibleValue(QLabel& label) {
  label.setProperty(kTextAsValueProperty, true);
  RenewAccessibleObject(label);
}

namespace {
// The innermost held updates in force: Qt's update handler is a plain
// function, so it reaches them here.
HeldAccessibleUpdates* heldUpdates = nullptr;
}  // namespace

HeldAccessibleUpdates::HeldAccessibleUpdates(std::vector<QWidget*> lists)
    : lists_(lists.begin(), lists.end()), outer_(heldUpdates) {
  heldUpdates = this;
  previousHandler_ = QAccessible::installUpdateHandler(&HeldAccessibleUpdates::Filter);
}

HeldAccessibleUpdates::~HeldAccessibleUpdates() {
  QAccessible::installUpdateHandler(previousHandler_);
  heldUpdates = outer_;
  if (!QAccessible::isActive()) return;
  for (const QPointer<QWidget>& list : lists_) {
    if (!list) continue;
    // The open list's entries are new, then the text the list shows: a
    // list's value change is told over AT-SPI as a change of its name and
    // of its selection, which makes a reader ask again.
    if (auto* combo = qobject_cast<QComboBox*>(list.data())) {
      QAccessibleTableModelChangeEvent reset(combo->view(),
                                             QAccessibleTableModelChangeEvent::ModelReset);
      QAccessible::updateAccessibility(&reset);
      QAccessibleValueChangeEvent value(combo, combo->currentText());
      QAccessible::updateAccessibility(&value);
    } else {
      QAccessibleEvent changed(list.data(), QAccessible::NameChanged);
      QAccessible::updateAccessibility(&changed);
    }
    // A description set while held (a list's describes its entry).
    QAccessibleEvent described(list.data(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
  }
}

bool HeldAccessibleUpdates::Holds(const QObject* object) const {
  for (; object; object = object->parent()) {
    for (const QPointer<QWidget>& list : lists_) {
      if (list && list.data() == object) return true;
    }
  }
  return false;
}

void HeldAccessibleUpdates::Filter(QAccessibleEvent* event) {
  HeldAccessibleUpdates* held = heldUpdates;
  if (!held) return;
  if (held->Holds(event->object())) return;
  if (held->previousHandler_) {
    held->previousHandler_(event);
    return;
  }
  // Qt's own handling (its bridge to the reader) runs while no handler is
  // installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&HeldAccessibleUpdates::Filter);
}

}  // namespace taz
