// A main window without a screen: geometry in twips, a normal or minimised
// state, the geometry its layout last recorded, and a setter that can be
// told to refuse its value.
#pragma once

#include <optional>

#include "app/errors.h"
#include "settings/main_window_geometry.h"

namespace taz::testing {

class FakeWindow : public MainWindowGeometry {
 public:
  float left = 1005, top = 1215, width = 6225, height = 2850;
  float twipsPerPixelX = 15, twipsPerPixelY = 15;
  bool normal = true;
  // The geometry its layout last saw in the normal state.
  WindowGeometry laidOut;
  // When set, SetTop throws this error number, as a window does with a
  // value it does not accept.
  std::optional<ErrorNumber> refuseTop;

  float Left() const override { return left; }
  float Top() const override { return top; }
  float Width() const override { return width; }
  float Height() const override { return height; }
  void SetLeft(float twips) override { left = twips; }
  void SetTop(float twips) override {
    if (refuseTop) throw Failure(*refuseTop);
    top = twips;
  }
  void SetWidth(float twips) override { width = twips; }
  void SetHeight(float twips) override { height = twips; }
  bool IsNormalState() const override { return normal; }
  WindowGeometry NormalGeometry() const override { return laidOut; }
  float TwipsPerPixelX() const override { return twipsPerPixelX; }
  float TwipsPerPixelY() const override { return twipsPerPixelY; }
};

}  // namespace taz::testing
