// The bazooka, weapon 26.
#pragma once

#include <vector>

#include "content/weapon_defs.h"
#include "content/weapon_parts.h"

namespace qv {

struct BazookaTuning {
  float maniment = 3000;
  float mass = 0.6f;
  float SpeedBull = 2.5f;  // a rocket leaves at this / its mass
  float speed = 3;         // the kick, and the lift of the rocket jump
  float rocketMass = 0.1f;
  float powerRocketMass = 0.04f;  // a fifth of the impulse still flies
  HitTuning tube{0.012f, 5, 15, 13, 17};
  HitTuning rocket{0.15f, 5, 15, 13, 17};  // the bazooka writes 0.15 into each rocket it fires anyway
  HitTuning powerRocket{0.2f, 5, 15, 13, 17};
  BlastTuning blast{0.2f, 10, 900, {0.08f, 5, 15, 13, 17}};
};

// "Bazouka1" on Blue, "Bazouka2" on Red; three rockets, the power rocket and their four blasts in the
// side's pool.
std::vector<GameObject*> buildBazooka(const WeaponBuild& build);

}  // namespace qv
