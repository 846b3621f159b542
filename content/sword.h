// The sword as a fighter carries it: a blade hinged to the weapon hand, its charge meter along the
// blade, the gas jet at the hilt and the hit resolver on the blade.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

// The numbers of the sword, tuned for a step of 0.02 s and fighters of about 18 mass units: with them a
// level-9 computer beats an idle fighter in about 14 s and two computers of one level fight 12 to 14 s.
struct SwordTuning {
  float mass = 0.6f;
  float drag = 0.5f;
  float speed2 = 40;
  // About 60 limb hits take a full life.
  HitTuning hits{0.025f, 5, 45, 39, 51};
};

// Adds "Sword1" (Blue) or "Sword2" (Red), inactive, as a direct child of the fighter root.
std::vector<GameObject*> buildSword(const WeaponBuild& build);


}  // namespace qv
