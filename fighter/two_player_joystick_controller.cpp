/*
 * Shows and hides the two on-screen sticks as fingers come and go. start resolves each side's
 * stick and handle from its background image; fixedUpdate then passes the step's touches to
 * handleTouch. The half of the screen where a touch begins decides its side, and the stored finger
 * id ties the end of the touch to that side. Each side's always-visible flag sets how its stick
 * looks at rest.
 */
#include "core/run_order.h"
#include "fighter/two_player_joystick_controller.h"

#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene/screen.h"
#include "engine/ui/graphic.h"
#include "fighter/joystick.h"

namespace qv {

int TwoPlayerJoystickController::executionOrder() const { return order::kJoystick; }

namespace {

// Takes the stick behaviour from its background image's object and shows the stick as the side's
// flag says.
template <class Stick>
void setUpSide(Graphic* background, bool alwaysVisible, Ref<Stick>& stick, Ref<Graphic>& handle, const char* noStick,
               const char* noHandle) {
  // A side without a background is skipped quietly, and its stick and handle stay unset.
  if (!background) return;
  GameObject& o = background->object();
  stick = o.get<Stick>();
  if (!stick) {
    logError(noStick);
  } else {
    background->shown = alwaysVisible;
  }
  // Child order matters: child 0 is the glow and child 1 the knob. Without a graphic on child 0
  // the knob isn't looked up either, so the handle stays unset.
  GameObject* glow = o.childCount() > 0 ? o.child(0) : nullptr;
  if (!glow || !glow->get<Graphic>()) {
    logError(noHandle);
    return;
  }
  GameObject* knob = o.childCount() > 1 ? o.child(1) : nullptr;
  handle = knob ? knob->get<Graphic>() : nullptr;
  if (handle) handle->shown = alwaysVisible;
}

}  // namespace

void TwoPlayerJoystickController::start() {
  setUpSide(leftJoystickBackgroundImage.get(), leftJoystickAlwaysVisible, leftJoystick, leftJoystickHandleImage,
            "There is no LeftJoystick script attached to the Left Joystick game object.",
            "There is no left joystick handle image attached to this script.");
  setUpSide(rightJoystickBackgroundImage.get(), rightJoystickAlwaysVisible, rightJoystick, rightJoystickHandleImage,
            "There is no RightJoystick script attached to Right Joystick game object.",
            "There is no right joystick handle attached to this script.");
}

void TwoPlayerJoystickController::fixedUpdate() { handleTouches(engine().input().stepTouches()); }

void TwoPlayerJoystickController::handleTouches(std::span<const Touch> touches) {
  for (const Touch& touch : touches) {
    // Moving and resting touches both stay Held, which handleTouch ignores; only the start and end
    // of a touch change what is shown.
    Phase phase = Phase::Held;
    if (touch.phase == TouchPhase::Began) phase = Phase::Began;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) phase = Phase::Ended;
    handleTouch(phase, touch.fingerId, touch.position);
  }
}

void TwoPlayerJoystickController::showStick(Graphic* background, Graphic* handle, bool shown) {
  if (background) {
    background->shown = shown;
    // The pressed look (the glow, child 0) ends with the touch.
    GameObject* glowObject = background->object().childCount() > 0 ? background->object().child(0) : nullptr;
    if (Graphic* glow = glowObject ? glowObject->get<Graphic>() : nullptr) glow->shown = false;
  }
  // Callers pass the always-visible flag, so a permanent stick stays on screen and loses only its
  // glow, while the other kind disappears.
  if (handle) handle->shown = shown;
}

void TwoPlayerJoystickController::touchBegan(Joystick& stick, Graphic& background, Vec2 position) {
  if (stick.joystickStaysInFixedPosition) {
    // A fixed stick reacts only to a touch on it; one that misses leaves its look unchanged.
    if (!stick.covers(position)) return;
  } else {
    // A floating stick moves under the finger first, so a touch anywhere on its half of the screen
    // takes hold of it.
    stick.centreUnder(position);
  }
  background.shown = true;
  GameObject* glowObject = background.object().childCount() > 0 ? background.object().child(0) : nullptr;
  if (Graphic* glow = glowObject ? glowObject->get<Graphic>() : nullptr) glow->shown = true;
}

void TwoPlayerJoystickController::handleTouch(Phase phase, int finger, Vec2 position) {
  float middle = static_cast<float>(Screen::width() / 2);
  if (phase == Phase::Began) {
    // On a screen 1280 wide the middle is 640: 639 goes left, 641 goes right, and a touch at
    // exactly 640 claims neither side.
    if (position.x < middle) {
      // The newest finger takes over the side. If a second one lands on the same half, lifting the
      // first no longer hides the stick.
      leftSideFingerID = finger;
      if (leftJoystick && leftJoystickBackgroundImage) touchBegan(*leftJoystick, *leftJoystickBackgroundImage, position);
    } else if (position.x > middle) {
      rightSideFingerID = finger;
      if (rightJoystick && rightJoystickBackgroundImage)
        touchBegan(*rightJoystick, *rightJoystickBackgroundImage, position);
    }
  } else if (phase == Phase::Ended) {
    // Matched by finger, not position, so a finger that slid across the middle still releases the
    // stick it began on.
    if (finger == leftSideFingerID)
      showStick(leftJoystickBackgroundImage.get(), leftJoystickHandleImage.get(), leftJoystickAlwaysVisible);
    if (finger == rightSideFingerID)
      showStick(rightJoystickBackgroundImage.get(), rightJoystickHandleImage.get(), rightJoystickAlwaysVisible);
  }
}

}  // namespace qv
