// The hammer as a fighter carries it: a wooden handle hinged to the weapon hand and a steel head
// hinged to the handle's end, which carries the behaviour, the hit resolver, the meter, the jet and
// the knock-back ring that works while the power hit spins the head.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct HammerTuning {
  float handleMass = 0.5f;
  float headMass = 0.8f;
  float drag = 0.5f;
  float maniment = 3000;
  float speed2 = 6000;
  HitTuning hits{0.035f, 5, 15, 13, 17};
  HitTuning handleHits{0.01f, 5, 15, 13, 17};
};

// Makes "Marteau11" (head) and "Marteau1" (handle) on Blue, "Marteau22" and "Marteau2" on Red.
std::vector<GameObject*> buildHammer(const WeaponBuild& build);

}  // namespace qv
