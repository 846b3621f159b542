// The ice cream as a fighter carries it: a waffle cone in the weapon hand with its scoop on top (the
// ready indicator), and the scoop it throws, waiting in the side's pool.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

// The ice cream's numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct IceCreamTuning {
  float maniment = 3000;
  float coneMass = 0.5f;
  float scoopMass = 1;
  int scoopLife = 150;  // steps before an untouched scoop melts away
  HitTuning cone{0.015f, 5, 15, 13, 17};
  HitTuning scoop{0.03f, 5, 15, 13, 17};
};

// "IceCream1" on Blue, "IceCream2" on Red.
std::vector<GameObject*> buildIceCream(const WeaponBuild& build);

}  // namespace qv
