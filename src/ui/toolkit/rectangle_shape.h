// A rectangle outline without fill, its border one pixel wide in a colour of
// the palette (so it follows the system colours). It takes no mouse input:
// clicks go to what lies beneath.
#pragma once

#include <QPalette>
#include <QWidget>

namespace taz {

class RectangleShape : public QWidget {
  Q_OBJECT

 public:
  explicit RectangleShape(QPalette::ColorRole border, QWidget* parent = nullptr);

  QPalette::ColorRole BorderRole() const { return border_; }
  QColor BorderColor() const { return palette().color(border_); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPalette::ColorRole border_;
};

}  // namespace taz
