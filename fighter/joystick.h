// The two on-screen sticks. Each publishes its deflection as `inputVector` (length 0 to 0.25) and
// whether a finger is on it as `IsTouching`; the fighter controller and the weapons read both every
// physics step. The left stick lives in the bottom-left corner and the left half of the screen, the
// right one in the bottom-right corner and the right half.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui/pointer.h"

namespace qv {

class Graphic;
class RectTransform;

// A finger at `local` (in the background's rect, pivot at its bottom-right corner) of a background of
// `size`: the deflection before and after the 0.25 clamp.
struct StickReading {
  Vec3 input;
  Vec3 unNormalized;
};
StickReading readStick(Vec2 local, Vec2 size);

class Joystick : public Behaviour, public PointerHandler {
 public:
  enum class Side { Left, Right };

  int executionOrder() const override;
  void start() override;
  void onDrag(const PointerEvent& event) override;
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

  Side side() const { return side_; }
  Vec3 GetInputDirection() const { return {inputVector.x, inputVector.y, 0}; }
  // The screen x range the background's right edge may take while it follows a finger.
  void edgeRange(float width, float& lo, float& hi) const;

  bool joystickStaysInFixedPosition = false;
  int joystickHandleDistance = 4;
  Ref<Graphic> bgImage;
  Ref<Graphic> joystickKnobImage;
  Vec3 inputVector;
  Vec3 unNormalizedInput;
  std::array<Vec3, 4> fourCornersArray{};
  Vec2 bgImageStartPosition;
  bool IsTouching = false;

  // A floating stick goes back to where the scene put it, so at rest it is always in the same place.
  void returnHome();
  // Places the background's pivot (its bottom-right corner) at a screen point.
  void placeBackground(Vec2 screen);
  // Puts the background's centre under a finger, kept on this stick's half of the screen.
  void centreUnder(Vec2 screen);
  // Whether a screen point lies on the background.
  bool covers(Vec2 screen) const;
  Vec2 backgroundPosition() const;
  // The background's size in screen pixels.
  Vec2 backgroundPixels() const;

 protected:
  explicit Joystick(Side side) : side_(side) {}

 private:
  RectTransform* backgroundRect() const;
  Side side_;
  Vec2 homeAnchoredPosition_;
};

class LeftJoystick : public Joystick {
 public:
  LeftJoystick() : Joystick(Side::Left) {}
  const char* typeName() const override { return "LeftJoystick"; }
};

class RightJoystick : public Joystick {
 public:
  RightJoystick() : Joystick(Side::Right) {}
  const char* typeName() const override { return "RightJoystick"; }
};

}  // namespace qv
