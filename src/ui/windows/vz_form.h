// VZForm, the version window: a small modal dialog with the application's
// name and version, the program icon, the developers' symbol growing from a
// dot to full size, a few notice lines and the icon and picture of one of
// four products. Nothing in it changes a setting. It opens over the middle
// of the window it was opened from (its parent), or of the screen without
// one.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "app/trap.h"

class QLabel;
class QPushButton;
class QTimer;

namespace taz {

namespace windows {
class ImageControl;
}

// "1.02" from major 1, minor 0, revision 2: each number in decimal, no
// separator between minor and revision.
QString VersionText(int major, int minor, int revision);
// The version of this build of the program, in that form.
QString ProgramVersionText();

class VZForm : public QDialog {
  Q_OBJECT

 public:
  // The caption is in `language`. `panelFace` is the face of the three
  // panels (the main window's interface face); when empty, the
  // application font's family.
  explicit VZForm(int language, const QString& panelFace = QString(), QWidget* parent = nullptr);

  // Fills the window's values and shows it modally; returns when it has been
  // closed. An omitted product number is 0, an omitted name the
  // application's display name, an omitted version ProgramVersionText(); a
  // product number outside 0..3 shows product 0. A failing step is reported
  // through the window's reporter; Retry repeats it, anything else goes on.
  void Action(std::optional<int> vzLNo = std::nullopt,
              std::optional<QString> vzAName = std::nullopt,
              std::optional<QString> vzAVer = std::nullopt);

  // Action without showing: the values and the load sequence. Action calls
  // both, then shows the window.
  void SetValues(std::optional<int> vzLNo, std::optional<QString> vzAName,
                 std::optional<QString> vzAVer);
  void Load();

  // The reporter of every trap in this window; ReportTo() unless replaced.
  void SetReporter(Reporter report) { report_ = std::move(report); }

  // Handlers.
  void RestartSymbolAnimation();
  void vzTimer_Timer();
  void VZSymbol_DblClick();
  void vzRight_DblClick();
  void Decision_Click();

  // Values and controls, for tests.
  int vzLNo() const { return vzLNo_; }
  const QString& vzAName() const { return vzAName_; }
  const QString& vzAVer() const { return vzAVer_; }
  float SymbolZoom() const { return symbolZoom_; }
  QLabel* AppName() const { return appName_; }
  QLabel* AppVer(int i) const { return appVer_.at(i); }
  windows::ImageControl* AppIcon() const { return appIcon_; }
  windows::ImageControl* VZSymbol(int i) const { return vzSymbol_.at(i); }
  windows::ImageControl* trdMark() const { return trdMark_; }
  windows::ImageControl* vzRight(int i) const { return vzRight_.at(i); }
  windows::ImageControl* LibIcon(int i) const { return libIcon_.at(i); }
  windows::ImageControl* LibExp(int i) const { return libExp_.at(i); }
  QPushButton* Decision() const { return decision_; }
  QTimer* vzTimer() const { return vzTimer_; }

 protected:
  void done(int result) override;

 private:
  void PlaceSymbol(int copy);

  Reporter report_;
  int language_;
  QString panelFace_;
  int vzLNo_ = 0;
  QString vzAName_;
  QString vzAVer_;
  float symbolZoom_ = 0;

  QLabel* appName_;
  std::array<QLabel*, 2> appVer_{};
  windows::ImageControl* appIcon_;
  std::array<windows::ImageControl*, 2> vzSymbol_{};
  windows::ImageControl* trdMark_;
  windows::ImageControl* vzExp_;
  windows::ImageControl* vzIcon_;
  windows::ImageControl* vzLibRgh_;
  std::array<windows::ImageControl*, 2> vzRight_{};
  windows::ImageControl* vzPlace_;
  std::array<windows::ImageControl*, 4> libIcon_{};
  std::array<windows::ImageControl*, 4> libExp_{};
  QPushButton* decision_;
  QTimer* vzTimer_;
};

// The version button's handler: hourglass on `mainWindow`, the version
// window in `language` with product 0, "Tazmerin" and "1.02", then the
// default pointer. The panels take `uiFace`, or the application font when it is empty.
void VerInfo_Click(QWidget* mainWindow, int language, const QString& uiFace = QString());

}  // namespace taz
