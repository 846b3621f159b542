/*
 * Forwards a finger's stroke to the stick: a press on the stick's own half records the finger's
 * id, and drags and releases from other ids are ignored.
 */
#include "fighter/joystick_touch_area.h"

#include "engine/scene/screen.h"
#include "fighter/joystick.h"

namespace qv {

bool JoystickTouchArea::onOwnHalf(float x) const {
  // The middle line belongs to neither side.
  float middle = static_cast<float>(Screen::width() / 2);
  return stick->side() == Joystick::Side::Left ? x < middle : x > middle;
}

void JoystickTouchArea::onPointerDown(const PointerEvent& event) {
  if (!stick || !onOwnHalf(event.position.x)) return;
  if (stick->joystickStaysInFixedPosition) {
    if (!stick->covers(event.position)) return;
  } else {
    // Moved before the press is forwarded, so the first reading is taken against the new place.
    stick->centreUnder(event.position);
  }
  finger_ = event.finger;
  stick->onPointerDown(event);
}

void JoystickTouchArea::onDrag(const PointerEvent& event) {
  if (stick && event.finger == finger_) stick->onDrag(event);
}

void JoystickTouchArea::onPointerUp(const PointerEvent& event) {
  if (!stick || event.finger != finger_) return;
  finger_ = -1;
  stick->onPointerUp(event);
}

}  // namespace qv
