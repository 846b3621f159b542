// The axe as a fighter carries it: a hafted axe in the weapon hand with three ready pips on its
// head, and the rock it raises, waiting in the side's pool.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

// The axe's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct AxeTuning {
  float maniment = 3000;
  float mass = 0.6f;
  int rockLife = 240;  // steps the rock stands
  HitTuning hits{0.032f, 5, 15, 13, 17};
};

// "Hache1" on Blue, "Hache2" on Red.
std::vector<GameObject*> buildAxe(const WeaponBuild& build);

}  // namespace qv
