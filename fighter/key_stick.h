// Keys and game pads as the fight's sticks. Each physics step, before the controllers read the
// sticks, this turns what is held into a stick's deflection and touching flag, so every rule that
// reads a stick (steering, the 45-step holds, the weapons' flicks) works from keys and pads unchanged.
//
// One player: the arrows or WASD and pad 1 drive the player's stick (the left one, the right one for
// a left-handed player). Two players: WASD and pad 1 drive the left stick, the arrows and pad 2 the
// right one. A held key pushes the stick all the way, two keys the diagonal; letting go of every key
// releases the stick, as a finger leaving it does. A finger on a stick comes first while it lasts.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class DeviceInput;
class LeftJoystick;
class RightJoystick;

// A pad's stick inside this radius reads as at rest: worn sticks never rest exactly at zero.
inline constexpr float kPadDeadZone = 0.2f;

// The deflection of the keys up, down, left, right (length 0 or 0.25) and of a pad's stick (-1 to 1
// per axis), past the dead zone, scaled so the zone's edge reads 0 and a full push 0.25.
Vec2 keyDeflection(bool up, bool down, bool left, bool right);
Vec2 padDeflection(Vec2 stick);

class KeyStick : public Behaviour {
 public:
  const char* typeName() const override { return "KeyStick"; }
  int executionOrder() const override;
  void fixedUpdate() override;

  Ref<LeftJoystick> leftJoystick;
  Ref<RightJoystick> rightJoystick;

 private:
  // What the keys and pads ask of each stick this step: [0] the left, [1] the right.
  std::array<Vec2, 2> wanted(const DeviceInput& devices) const;
  std::array<bool, 2> driving_{};
};

}  // namespace qv
