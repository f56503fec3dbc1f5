#include "ui/toolkit/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/toolkit/utf8_text.h"

namespace taz {

MessageResult QtMessageBox::Show(std::string_view text, std::string_view title,
                                 MessageButtons buttons) {
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Warning, FromUtf8(title), FromUtf8(CarriageReturnsToNewlines(text)),
                  QMessageBox::NoButton, owner);
  // A path or a value may hold "<b>" or "&": it is shown as typed.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  if (buttons == MessageButtons::kOk) {
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return MessageResult::kOk;
  }
  box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
  box.setDefaultButton(QMessageBox::Retry);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  // Closing the box in any other way than with Retry counts as Cancel.
  return box.clickedButton() == box.button(QMessageBox::Retry) ? MessageResult::kRetry
                                                               : MessageResult::kCancel;
}

}  // namespace taz
