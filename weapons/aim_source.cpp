/*
 * Turns the computer's steering or a stick into one aim reading, and finds the controller that
 * readAim needs to decide between them. A controller under AI wins over both sticks, whatever the
 * side.
 */
#include "weapons/aim_source.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"

namespace qv {

AimReading readAim(bool redSide, const PlayerDirection* controller, const GameManager* gm, const LeftJoystick* left,
                   const RightJoystick* right) {
  AimReading aim;
  if (controller && controller->AI) {
    aim.raw = controller->direction / 4;
    return aim;
  }
  const Joystick* stick = nullptr;
  // The co-operative partner plays on Blue's side with the second stick.
  bool secondStick = controller && controller->secondStick;
  if (redSide || secondStick || PlayerDirection::playerOnRightStick(gm))
    stick = right;
  else
    stick = left;
  // Set even when the stick is null: the caller then gets a zero aim without touch, as from a
  // stick at rest.
  aim.fromStick = true;
  if (stick) {
    aim.raw = stick->inputVector.xy();
    aim.touching = stick->IsTouching;
  }
  return aim;
}

PlayerDirection* findWeaponController(GameObject& weapon, bool redSide, const GameManager* gm) {
  GameObject* fighter = weapon.parent() ? weapon.parent() : &weapon;
  if (auto* own = fighter->getInChildren<PlayerDirection>(true)) return own;
  // Blue stops here, so a Blue weapon gets a controller only from its own fighter.
  if (!redSide) return nullptr;
  bool partner = rulesOf(gm).partnerJoinsBlue();
  GameObject* hand = weapon.engine().find(partner ? "bout23" : "bout2");
  return hand ? hand->get<PlayerDirection>() : nullptr;
}

}  // namespace qv
