// A square push button that shows a picture and no caption. The picture is
// drawn at its own size, centred, and clipped to the inside of the bevel
// when the button is smaller, as a 32 x 32 icon shows on a small button.
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace taz {

class IconButton : public QPushButton {
  Q_OBJECT

 public:
  explicit IconButton(QWidget* parent = nullptr);

  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace taz
