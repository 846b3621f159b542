// Shows and places the two sticks under the fingers: a touch that begins on the left half of the
// screen brings the left stick there (a floating stick centres itself under the finger), one on the
// right half the right stick. A touch exactly on the middle line takes neither.
#pragma once

#include <span>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class Graphic;
struct Touch;
class Joystick;
class LeftJoystick;
class RightJoystick;

class TwoPlayerJoystickController : public Behaviour {
 public:
  enum class Phase { Began, Held, Ended };

  const char* typeName() const override { return "TwoPlayerJoyStickerController"; }
  int executionOrder() const override;
  void start() override;
  void fixedUpdate() override;

  // One touch of this step, in touch order.
  void handleTouch(Phase phase, int finger, Vec2 position);
  // Every touch of this step, from the step view of the touch input.
  void handleTouches(std::span<const Touch> touches);

  Ref<Graphic> leftJoystickBackgroundImage, rightJoystickBackgroundImage;
  bool leftJoystickAlwaysVisible = true, rightJoystickAlwaysVisible = true;
  Ref<Graphic> leftJoystickHandleImage, rightJoystickHandleImage;
  Ref<LeftJoystick> leftJoystick;
  Ref<RightJoystick> rightJoystick;
  int leftSideFingerID = -1, rightSideFingerID = -1;

 private:
  void touchBegan(Joystick& stick, Graphic& background, Vec2 position);
  void showStick(Graphic* background, Graphic* handle, bool shown);
};

}  // namespace qv
