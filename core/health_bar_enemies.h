// On every fighter root: the link from the fighter to its life bar, which hits and the kill zone
// take life from. The bar itself is a behaviour of the fight's HUD.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class Engine;
class GameObject;

class HealthBarEnemies : public Behaviour {
 public:
  const char* typeName() const override { return "HealthBarEnemies"; }

  Ref<Behaviour> enemiesHp;      // the fighter's life bar
  Ref<GameObject> enemiesbar;    // the bar's frame
  Ref<GameObject> boatMachine;   // unused
  bool fellOut = false;          // the fighter fell on the kill zone

 private:
  void attached() override;
};

// Every fighter link of the engine's objects, active or not, in the order a walk over every object
// meets them: what findBehaviours<HealthBarEnemies>(true) finds, without visiting every object.
std::vector<HealthBarEnemies*> fighterLinks(const Engine& engine);

}  // namespace qv
