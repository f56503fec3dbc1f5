// A top-level window's outer position and size in twips, frame included,
// and its minimum outer size.
//
// Qt sizes a window by its client area and learns the frame only once the
// window system has framed the shown window (the offscreen platform and
// window managers add one only then). So that an outer size set before the
// window is shown is the outer size it has afterwards, the client area is
// refitted whenever the frame changes while the window is in the normal
// state (for a window being shown, right after the showing, from the event
// loop); the frame's top-left corner stays where it was placed. A value read
// back while the window still has the pixels it was asked for returns the
// twips it was given, so a saved geometry comes back unchanged run after run
// even where it is no whole number of pixels.
#pragma once

#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QSize>
#include <QWidget>
#include <array>

namespace taz {

// Whether a window on the Qt platform `platformName` can place itself. Under
// Wayland the compositor places every window and a position asked for is
// ignored.
bool WindowsPlaceThemselves(const QString& platformName);

class OuterGeometry : public QObject {
  Q_OBJECT

 public:
  // Watches `window` for its lifetime (it becomes the parent). Where windows
  // cannot place themselves (`placesWindow` false; by default decided by the
  // running platform), a position set is kept and read back as given but
  // never applied, and the window's real position is never read.
  explicit OuterGeometry(
      QWidget& window, bool placesWindow = WindowsPlaceThemselves(QGuiApplication::platformName()));

  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;
  // A value that is not finite, a position or size beyond 32767 pixels, or a
  // negative size fails with Failure(380) and changes nothing.
  void SetLeft(float twips);
  void SetTop(float twips);
  void SetWidth(float twips);
  void SetHeight(float twips);

  // Kept as the window's minimum client size for the frame it has, so the
  // window system itself never shrinks the window below it.
  void SetMinimumSize(float widthTwips, float heightTwips);

  // Neither minimised, maximised nor full screen.
  bool IsNormalState() const;
  // The frame the window system has added, in pixels (none before showing).
  QMargins Frame() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum Part { kLeft, kTop, kWidth, kHeight };
  struct Given {
    float twips = 0;
    int pixels = 0;
    bool valid = false;
  };

  float Read(Part part) const;
  int OuterPixels(Part part) const;
  void Remember(Part part, float twips, int pixels);
  void FollowFrame();
  void ApplyMinimum();

  QWidget& window_;
  bool placesWindow_;
  QMargins frame_;
  QSize minimumOuter_;  // pixels; invalid while none is set
  std::array<Given, 4> given_;
};

}  // namespace taz
