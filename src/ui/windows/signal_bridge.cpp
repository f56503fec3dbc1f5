#include "ui/windows/signal_bridge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace taz {
namespace {

void Dismiss(QWidget* modal);

// A window that refuses to close does not keep the program from closing.
constexpr int kMaxModalAttempts = 100;

}  // namespace

void SignalBridge::Arm() {
  armed_ = true;
  if (qApp) qApp->removeEventFilter(this);
  if (pending_ == 0) return;
  const int number = pending_;
  pending_ = 0;
  emit terminationRequested(number);
}

void SignalBridge::Receive(int signalNumber) {
  if (!armed_) {
    if (pending_ == 0) Hold(signalNumber);
    return;
  }
  emit terminationRequested(signalNumber);
}

void SignalBridge::Hold(int signalNumber) {
  pending_ = signalNumber;
  if (!qApp) return;
  qApp->installEventFilter(this);
  DismissModalWindows(0);
}

void SignalBridge::DismissModalWindows(int attempts) {
  QWidget* modal = QApplication::activeModalWidget();
  if (armed_ || !modal || attempts >= kMaxModalAttempts) return;
  Dismiss(modal);
  // The one below it once its loop has returned.
  QTimer::singleShot(0, this, [this, attempts] { DismissModalWindows(attempts + 1); });
}

bool SignalBridge::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && !armed_ && pending_ != 0) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog && dialog->isWindow() && dialog->isModal()) {
      // From inside its own loop, once that runs.
      QTimer::singleShot(0, dialog, [dialog] { Dismiss(dialog); });
    }
  }
  return QObject::eventFilter(watched, event);
}

namespace {

// Closes one modal window the way its user could: a message box by its
// Cancel button (or its only way out), any other dialog by rejecting it.
void Dismiss(QWidget* modal) {
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* way = box->button(QMessageBox::Cancel);
    if (!way) way = box->escapeButton();
    if (!way) way = box->button(QMessageBox::Ok);
    if (way) {
      way->click();
      return;
    }
  }
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
    if (!dialog->isVisible()) return;
  }
  modal->close();
}

void CloseAfterModalWindows(QPointer<QWidget> target, int attempts) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && attempts < kMaxModalAttempts) {
    Dismiss(modal);
    // Its own event loop has to return before the window below it can
    // close; go on from the loop that runs then.
    QTimer::singleShot(0, qApp,
                       [target, attempts] { CloseAfterModalWindows(target, attempts + 1); });
    return;
  }
  if (target) target->close();
}

}  // namespace

void CloseAfterModalWindows(QWidget* window) {
  CloseAfterModalWindows(QPointer<QWidget>(window), 0);
}

void AnswerModalWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) Dismiss(modal);
}

}  // namespace taz
