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
  HitTuning cone = weaponHits(10, "cone");
  HitTuning scoop = weaponHits(10, "scoop");
};

// "IceCream1" on Blue, "IceCream2" on Red.
std::vector<GameObject*> buildIceCream(const WeaponBuild& build);

}  // namespace qv
