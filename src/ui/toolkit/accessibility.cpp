#include "ui/toolkit/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace taz {
namespace {

constexpr char kLeftOutProperty[] = "tazLeftOutOfAccessibleTree";
constexpr char kHasLeftOutProperty[] = "tazHasChildrenLeftOut";
constexpr char kTextAsValueProperty[] = "tazTextAsAccessibleValue";

// A widget whose accessible children skip the ones left out. Qt's own object
// for such a plain widget has the client role.
class FilteredChildren : public QAccessibleWidget {
 public:
  explicit FilteredChildren(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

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

class TextAsValue : public QAccessibleWidget {
 public:
  explicit TextAsValue(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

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
};

// Asked for each class of an object from the most derived one up; only the
// object's own class is answered, so Qt's objects serve everything else.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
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
      !dynamic_cast<TextAsValue*>(existing)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
  }
}

}  // namespace

void LeaveOutOfAccessibleTree(QWidget& widget) {
  widget.setProperty(kLeftOutProperty, true);
  QWidget* parent = widget.parentWidget();
  if (!parent || parent->property(kHasLeftOutProperty).toBool()) return;
  parent->setProperty(kHasLeftOutProperty, true);
  RenewAccessibleObject(*parent);
}

void ReadTextAsAccessibleValue(QLabel& label) {
  label.setProperty(kTextAsValueProperty, true);
  RenewAccessibleObject(label);
}

}  // namespace taz
