// The shoes: a heavy sneaker on each foot. They have no power hit; a kick lands through the hit
// resolver on each shoe, and a shoe standing still hurts no one.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

// The shoes' numbers, tuned for a step of 0.02 s and fighters of about 17.4 mass units.
struct ShoeTuning {
  float mass = 0.25f;
  float limit = 5;      // degrees the shoe turns on its shin
  float kickSpeed = 4;  // a shoe slower than this hurts no one
  HitTuning hits{0.05f, 5, 15, 18, 17};
};

// "Chaussure1" and "Chaussure11" on Blue, "Chaussure2" and "Chaussure22" on Red, on the two shins.
std::vector<GameObject*> buildShoe(const WeaponBuild& build);

}  // namespace qv
