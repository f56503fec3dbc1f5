/*
 * Shows plain-text captions and passes left double-clicks to the handler, if one is set.
 */
#include "ui/toolkit/label.h"

#include <QMouseEvent>

namespace taz {

Label::Label(QWidget* parent) : QLabel(parent) {
  // Otherwise QLabel guesses the format and may render a caption as markup.
  setTextFormat(Qt::PlainText);
}

void Label::SetCaption(std::string_view utf8) {
  setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && dblClick_) {
    event->accept();
    dblClick_();
    return;
  }
  QLabel::mouseDoubleClickEvent(event);
}

}  // namespace taz
