// The menu's camera on tall and narrow windows: the view keeps at least the menu's width, so the
// title and the mode buttons are not cut at the sides (the height grows instead).
#pragma once

#include "engine/component.h"

namespace qv {

class MenuCameraFit : public Behaviour {
 public:
  MenuCameraFit(float halfHeight, float halfWidth) : halfHeight_(halfHeight), halfWidth_(halfWidth) {}
  const char* typeName() const override { return "MenuCameraFit"; }
  void start() override { fit(); }
  void update() override { fit(); }

 private:
  void fit();
  float halfHeight_, halfWidth_;
};

}  // namespace qv
