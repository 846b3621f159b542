// Where a weapon takes its aim from each physics step: the computer's steering direction (a quarter of
// it, the scale of a stick), or one of the two sticks by side and layout. The fighter controller picks
// its stick by the same rule.
#pragma once

#include "engine/math.h"

namespace qv {

class GameManager;
class GameObject;
class LeftJoystick;
class PlayerDirection;
class RightJoystick;

struct AimReading {
  Vec2 raw;             // never longer than 0.25
  bool touching = false;
  bool fromStick = false;  // false for the computer: its weapon's finger flag is left alone
};

AimReading readAim(bool redSide, const PlayerDirection* controller, const GameManager* gm, const LeftJoystick* left,
                   const RightJoystick* right);

// The controller that steers the fighter holding `weapon`: inside that fighter first, then (Red side)
// by the names "bout2", or "bout23" in the co-operative campaign.
PlayerDirection* findWeaponController(GameObject& weapon, bool redSide, const GameManager* gm);

}  // namespace qv
