// What the settings need of the main window: its outer geometry in twips,
// its state and the screen's twips per pixel. The main window's
// OuterGeometry implements it; tests use a plain fake.
#pragma once

namespace taz {

// A window's outer position and size in twips (1440 per inch), frame
// included. The defaults are the main window's first placement, the one
// place it is written.
struct WindowGeometry {
  float Width = 6225;
  float Height = 2850;
  float Left = 1005;
  float Top = 1215;

  bool operator==(const WindowGeometry&) const = default;
};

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
  // The geometry the window's layout last saw in the normal state; the
  // defaults until it was laid out in that state. What is kept of a window
  // closed minimised or maximised.
  virtual WindowGeometry NormalGeometry() const = 0;

  virtual float TwipsPerPixelX() const = 0;
  virtual float TwipsPerPixelY() const = 0;

  // Left, Top, Width and Height as they are now.
  WindowGeometry CurrentGeometry() const { return {Width(), Height(), Left(), Top()}; }
};

}  // namespace taz
