// A checkable action whose menu item a screen reader announces as a check
// item with its state ("checked", "not checked"): Qt 6.4's own menu items
// do not tell AT-SPI that they can be checked.
#pragma once

#include <QAction>

namespace taz {

class CheckAction : public QAction {
  Q_OBJECT

 public:
  explicit CheckAction(QObject* parent = nullptr);
};

}  // namespace taz
