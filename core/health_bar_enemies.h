// On every fighter root: the link from the fighter to its life bar, which hits and the kill zone
// take life from. The bar itself is a behaviour of the fight's HUD.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

class HealthBarEnemies : public Behaviour {
 public:
  const char* typeName() const override { return "HealthBarEnemies"; }

  Ref<Behaviour> enemiesHp;      // the fighter's life bar
  Ref<GameObject> enemiesbar;    // the bar's frame
  Ref<GameObject> boatMachine;   // unused
  bool fellOut = false;          // the fighter fell on the kill zone
};

}  // namespace qv
