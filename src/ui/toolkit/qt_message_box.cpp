#include "ui/toolkit/qt_message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "app/texts.h"
#include "ui/toolkit/utf8_text.h"

namespace taz {
namespace {

// Gives the focus back to the control that had it before the box, once the
// box has closed: a screen reader then says where the user is again.
class FocusReturn {
 public:
  FocusReturn() : control_(QApplication::focusWidget()) {}
  ~FocusReturn() {
    if (!control_ || !control_->isVisible()) return;
    control_->activateWindow();
    control_->setFocus(Qt::OtherFocusReason);
  }
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> control_;
};

// The captions come from the program's catalogue, whatever translation Qt
// has loaded.
void SetButtonText(QMessageBox& box, QMessageBox::StandardButton which, TextKey text,
                   int language) {
  if (QAbstractButton* button = box.button(which)) {
    button->setText(UiText(text, language));
  }
}

}  // namespace

MessageResult QtMessageBox::Show(std::string_view text, std::string_view title,
                                 MessageButtons buttons) {
  const FocusReturn focusReturn;
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Warning, FromUtf8(title), FromUtf8(CarriageReturnsToNewlines(text)),
                  QMessageBox::NoButton, owner);
  // A path or a value may hold "<b>" or "&": it is shown as typed.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  if (buttons == MessageButtons::kOk) {
    box.setStandardButtons(QMessageBox::Ok);
    SetButtonText(box, QMessageBox::Ok, TextKey::ButtonOk, Language());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return MessageResult::kOk;
  }
  box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
  SetButtonText(box, QMessageBox::Retry, TextKey::ButtonRetry, Language());
  SetButtonText(box, QMessageBox::Cancel, TextKey::ButtonCancel, Language());
  box.setDefaultButton(QMessageBox::Retry);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  // Closing the box in any other way than with Retry counts as Cancel.
  return box.clickedButton() == box.button(QMessageBox::Retry) ? MessageResult::kRetry
                                                               : MessageResult::kCancel;
}

}  // namespace taz
