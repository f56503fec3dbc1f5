// A top-level window's outer position and size in twips, frame included,
// and its minimum outer size: what the settings read and set of the main
// window (MainWindowGeometry).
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
#include <functional>

#include "settings/main_window_geometry.h"

namespace taz {

// Whether a window on the Qt platform `platformName` can place itself. Under
// Wayland the compositor places every window and a position asked for is
// ignored.
bool WindowsPlaceThemselves(const QString& platformName);

class OuterGeometry : public QObject, public MainWindowGeometry {
  Q_OBJECT

 public:
  // Watches `window` for its lifetime (it becomes the parent). Where windows
  // cannot place themselves (`placesWindow` false; by default decided by the
  // running platform), a position set is kept and read back as given but
  // never applied, and the window's real position is never read.
  explicit OuterGeometry(
      QWidget& window, bool placesWindow = WindowsPlaceThemselves(QGuiApplication::platformName()));

  float Left() const override;
  float Top() const override;
  float Width() const override;
  float Height() const override;
  // A value that is not finite, a position or size beyond 32767 pixels, or a
  // negative size fails with Failure(380) and changes nothing.
  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void SetWidth(float twips) override;
  void SetHeight(float twips) override;
  // A hidden window gets no resize event: `handler` runs after each size set
  // while the window is hidden.
  void OnSizeSetWhileHidden(std::function<void()> handler) {
    sizeSetWhileHidden_ = std::move(handler);
  }

  // Kept as the window's minimum client size for the frame it has, so the
  // window system itself never shrinks the window below it.
  void SetMinimumSize(float widthTwips, float heightTwips);

  // Neither minimised, maximised nor full screen.
  bool IsNormalState() const override;
  // Keeps the geometry as it is now as the normal geometry, while the window
  // is in the normal state (the window's layout calls it each time it runs).
  void KeepNormalGeometry();
  // The geometry last kept; the first placement (WindowGeometry's defaults)
  // until then.
  WindowGeometry NormalGeometry() const override { return normalGeometry_; }
  float TwipsPerPixelX() const override;
  float TwipsPerPixelY() const override;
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
  WindowGeometry normalGeometry_;
  std::function<void()> sizeSetWhileHidden_;
};

}  // namespace taz
