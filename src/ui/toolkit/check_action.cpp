#include "ui/toolkit/check_action.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QPointer>

namespace taz {
namespace {

// The menu as the parent of a check item. Qt's object for a menu finds
// only menu items among its children, so a reader would take the check item
// for one that has gone; this one answers for the menu and finds it.
class MenuAsParent : public QAccessibleInterface {
 public:
  // `own` is Qt's object for `menu`, asked for before this one is
  // registered: from then on this one answers for the menu.
  MenuAsParent(QMenu* menu, QAccessibleInterface* own) : menu_(menu), own_(own) {}

  bool isValid() const override { return Own() != nullptr; }
  QObject* object() const override { return menu_; }
  QWindow* window() const override { return Own() ? Own()->window() : nullptr; }
  QAccessibleInterface* parent() const override { return Own() ? Own()->parent() : nullptr; }
  QAccessibleInterface* child(int index) const override {
    return Own() ? Own()->child(index) : nullptr;
  }
  int childCount() const override { return Own() ? Own()->childCount() : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!menu_ || !child) return -1;
    return static_cast<int>(menu_->actions().indexOf(qobject_cast<QAction*>(child->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return Own() ? Own()->childAt(x, y) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    return Own() ? Own()->focusChild() : nullptr;
  }
  QString text(QAccessible::Text kind) const override {
    return Own() ? Own()->text(kind) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return Own() ? Own()->rect() : QRect(); }
  QAccessible::Role role() const override { return Own() ? Own()->role() : QAccessible::PopupMenu; }
  QAccessible::State state() const override {
    if (Own()) return Own()->state();
    QAccessible::State state;
    state.invalid = true;
    return state;
  }

 private:
  QAccessibleInterface* Own() const { return menu_ ? own_ : nullptr; }

  QPointer<QMenu> menu_;
  QAccessibleInterface* own_;
};

// The menu item of a CheckAction in whichever menu shows it. A check box to
// AT-SPI, which carries its checked state; Qt's own object for a menu item
// has the menu-item role and no "checkable" state, so a reader never says
// whether the item is on.
class CheckItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit CheckItem(CheckAction* action) : action_(action) {}

  bool isValid() const override { return !action_.isNull(); }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    QMenu* menu = Menu();
    return menu ? menu->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    QMenu* menu = Menu();
    if (!menu) return nullptr;
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(menu);
    if (current && dynamic_cast<MenuAsParent*>(current)) return current;
    auto* parent = new MenuAsParent(menu, current);
    QAccessible::registerAccessibleInterface(parent);
    return parent;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!action_ || kind != QAccessible::Name) return {};
    QString name = action_->text();
    // "&&" is a shown "&"; a lone "&" marks the access key.
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return name;
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QMenu* menu = Menu();
    if (!menu || !action_) return {};
    const QRect place = menu->actionGeometry(action_);
    return QRect(menu->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!action_) {
      state.invalid = true;
      return state;
    }
    QMenu* menu = Menu();
    state.focusable = true;
    state.checkable = true;
    state.checked = action_->isChecked();
    state.disabled = !action_->isEnabled();
    if (menu && menu->activeAction() == action_) state.focused = true;
    if (!menu) state.invisible = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& name) override {
    if (action_ && name == toggleAction()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The visible menu that holds the action, else any that does.
  QMenu* Menu() const {
    if (!action_) return nullptr;
    QMenu* any = nullptr;
    for (QObject* object : action_->associatedObjects()) {
      auto* menu = qobject_cast<QMenu*>(object);
      if (!menu) continue;
      if (menu->isVisible()) return menu;
      any = menu;
    }
    return any;
  }

  QPointer<CheckAction> action_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className != QLatin1String("taz::CheckAction")) return nullptr;
  auto* action = qobject_cast<CheckAction*>(object);
  return action ? new CheckItem(action) : nullptr;
}

}  // namespace

CheckAction::CheckAction(QObject* parent) : QAction(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  setCheckable(true);
  // A reader hears the new state when the item is toggled while it shows.
  connect(this, &QAction::toggled, this, [this](bool) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  });
}

}  // namespace taz
