#include "ui/windows/signal_bridge.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace taz {
namespace {

TEST(SignalBridgeTest, EachTerminationSignalReachesTheEventLoop) {
  SignalBridge bridge;
  bridge.Arm();
  QSignalSpy spy(&bridge, &SignalBridge::terminationRequested);
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    spy.clear();
    ASSERT_EQ(::raise(number), 0);
    EXPECT_EQ(spy.count(), 0) << "handed over, not handled inside the signal handler";
    ASSERT_TRUE(spy.wait(5000));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), number);
  }
}

TEST(SignalBridgeTest, SignalDuringStartUpTakesEffectWhenArmed) {
  SignalBridge bridge;
  QSignalSpy spy(&bridge, &SignalBridge::terminationRequested);
  ASSERT_EQ(::raise(SIGTERM), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge.PendingSignal() != 0; }, 5000));
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(bridge.PendingSignal(), SIGTERM);
  bridge.Arm();
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), SIGTERM);
  EXPECT_EQ(bridge.PendingSignal(), 0);
}

// Nobody answers a report once a signal has come during start-up: the box
// open then, and one opened later, close as Cancel; once armed, boxes stay.
TEST(SignalBridgeTest, SignalDuringStartUpAnswersTheReportsUntilArmed) {
  SignalBridge bridge;
  auto report = [](const std::function<void()>& whileOpen) {
    QMessageBox box(QMessageBox::Warning, "Tazmerin", "text",
                    QMessageBox::Retry | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Retry);
    if (whileOpen) QTimer::singleShot(0, whileOpen);
    // A box left open is closed here after a while, as Retry, so a fault
    // ends the test instead of hanging it.
    QTimer::singleShot(1000, &box, [&box] { box.button(QMessageBox::Retry)->click(); });
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Cancel) ? "Cancel" : "Retry";
  };
  EXPECT_STREQ(report([] { ::raise(SIGTERM); }), "Cancel");
  EXPECT_EQ(bridge.PendingSignal(), SIGTERM);
  QApplication::processEvents();  // whatever answered the first box is done
  EXPECT_STREQ(report(nullptr), "Cancel") << "opened after the signal";
  QSignalSpy spy(&bridge, &SignalBridge::terminationRequested);
  bridge.Arm();
  EXPECT_EQ(spy.count(), 1);
  EXPECT_STREQ(report(nullptr), "Retry") << "armed: the close answers what it finds";
}

class RecordingWindow : public QWidget {
 public:
  explicit RecordingWindow(std::vector<std::string>& events) : events_(events) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    events_.push_back("main window closes");
    QWidget::closeEvent(event);
  }

 private:
  std::vector<std::string>& events_;
};

// A signal while a dialog is open with a message box on top of it: the box
// closes as Cancel, then the dialog, then the main window the normal way.
TEST(SignalBridgeTest, ModalWindowsCloseFirstThenTheMainWindow) {
  std::vector<std::string> events;
  RecordingWindow mainWindow(events);
  mainWindow.show();
  SignalBridge bridge;
  bridge.Arm();
  QObject::connect(&bridge, &SignalBridge::terminationRequested,
                   [&] { CloseAfterModalWindows(&mainWindow); });

  QTimer::singleShot(0, [&] {
    QDialog dialog(&mainWindow);
    QTimer::singleShot(0, [&] {
      QMessageBox box(QMessageBox::Warning, "Tazmerin", "text",
                      QMessageBox::Retry | QMessageBox::Cancel, &dialog);
      box.setDefaultButton(QMessageBox::Retry);
      QTimer::singleShot(0, [] { ::raise(SIGTERM); });
      const int answer = box.exec();
      events.push_back(answer == QMessageBox::Cancel ? "box answers Cancel" : "box answers other");
    });
    const int result = dialog.exec();
    events.push_back(result == QDialog::Rejected ? "dialog rejected" : "dialog accepted");
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !mainWindow.isVisible(); }, 5000));
  const std::vector<std::string> expected = {"box answers Cancel", "dialog rejected",
                                             "main window closes"};
  EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace taz
