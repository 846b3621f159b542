// Placing a weapon's single thrown object (spear, scoop) at the weapon: it takes the weapon's position
// and rotation, turned by `turn` degrees, and is switched on. A throw while it still flies re-places it.
#pragma once

#include "engine/object.h"

namespace qv {

inline void placeThrown(GameObject& thrown, const GameObject& weapon, float turn = 0) {
  thrown.setPositionAndRotation(weapon.position(), weapon.rotation() + turn);
  thrown.setActive(true);
}

}  // namespace qv
