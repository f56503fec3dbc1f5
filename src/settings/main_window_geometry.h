// What the settings need of the main window: its outer geometry in twips,
// its state and the screen's twips per pixel. The Qt main window implements
// it; tests use a plain fake.
#pragma once

namespace taz {

class MainWindowGeometry {
 public:
  virtual ~MainWindowGeometry() = default;

  // Outer position and size in twips (1440 per inch), frame included.
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  // May throw Failure(380) when the window does not accept the value.
  virtual void SetLeft(float twips) = 0;
  virtual void SetTop(float twips) = 0;
  virtual void SetWidth(float twips) = 0;
  virtual void SetHeight(float twips) = 0;

  // Neither minimised nor maximised.
  virtual bool IsNormalState() const = 0;

  virtual float TwipsPerPixelX() const = 0;
  virtual float TwipsPerPixelY() const = 0;
};

}  // namespace taz
