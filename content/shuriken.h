// The shuriken, weapon 28.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct ShurikenTuning {
  float maniment = 3000;
  float mass = 0.3f;
  float starMass = 0.8f;  // thrown with an impulse of 21 along the aim: about 26 units a second
  int starLife = 150;
  HitTuning held{0.015f, 5, 15, 13, 17};
  HitTuning star{0.05f, 5, 15, 13, 17};
};

// "Shuriken1" on Blue, "Shuriken2" on Red; the thrown star in the side's pool.
std::vector<GameObject*> buildShuriken(const WeaponBuild& build);

}  // namespace qv
