// RunForm, the splash window: the program's start window. It shows a loading
// text, the product name and a row of progress lamps while the main window is
// prepared, then hands over to the main window and disappears.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>

#include "app/trap.h"

class QLabel;

namespace taz {

namespace windows {
class ImageControl;
class FrameShape;
}  // namespace windows

class RunForm : public QWidget {
  Q_OBJECT

 public:
  // `labelFace` is the face of the two labels; when empty, the application
  // font's family (SetLabelFace gives the chosen face later).
  explicit RunForm(const QString& labelFace = QString(), QWidget* parent = nullptr);
  ~RunForm() override;

  // The load sequence. Lays the splash out in pixels, centres it, shows it
  // and paints it at once; then runs `loadMainForm` (which lights the lamps
  // through MarkStartupProgress), then `showMainForm`, then unloads the
  // splash. A step that fails is reported through `report`: Retry runs it
  // again, Continue goes on with the next step, Cancel and Abandon skip to
  // the unloading, so the splash always closes. Returns the code that cut
  // the sequence short, or nullopt when every step ran.
  std::optional<ActionCode> Load(const Step& loadMainForm, const Step& showMainForm,
                                 const Reporter& report = ReportTo());

  // Lights progress lamp `step` (0, 1 or 2) and lets pending events run so
  // that it is painted before the next stage starts. An index outside 0..3
  // fails with error 9.
  void MarkStartupProgress(int step);

  // Gives both labels `face` (size and weight kept) once the interface font
  // has been chosen, which happens after the splash is on screen.
  void SetLabelFace(const QString& face);

  // True from the start of Load until the splash is unloaded.
  bool IsLoaded() const { return loaded_; }

  // The controls, for the main window's loader and for tests.
  QLabel* OutLabel(int i) const { return outLabels_.at(i); }
  windows::ImageControl* OffIcons(int i) const { return offIcons_.at(i); }
  windows::ImageControl* OnIcons(int i) const { return onIcons_.at(i); }
  windows::ImageControl* AppIcons(int i) const { return appIcons_.at(i); }
  QWidget* Border() const;
  // The window's persistent image: what was drawn into it survives repaints.
  const QImage& PersistentImage() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Unload();

  bool loaded_ = false;
  QImage image_;
  windows::FrameShape* border_;
  std::array<QLabel*, 2> outLabels_{};
  std::array<windows::ImageControl*, 4> offIcons_{};
  std::array<windows::ImageControl*, 4> onIcons_{};
  std::array<windows::ImageControl*, 2> appIcons_{};
};

}  // namespace taz
