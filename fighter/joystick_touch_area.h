// One half of the screen, under its stick. UI touches are resolved before the physics step that
// moves a floating stick under a new finger, so a finger that lands away from the stick lands here:
// the area brings the stick under it at once and hands the stroke to the stick.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/pointer.h"

namespace qv {

class Joystick;

class JoystickTouchArea : public Behaviour, public PointerHandler {
 public:
  const char* typeName() const override { return "JoystickTouchArea"; }
  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

  Ref<Joystick> stick;

 private:
  bool onOwnHalf(float x) const;
  int finger_ = -1;
};

}  // namespace qv
