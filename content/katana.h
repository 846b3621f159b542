// The katana as a fighter carries it: a long slim blade hinged to the weapon hand, a round guard, a
// wrapped grip with the ready dot, and the flames along the blade that its power hit lights.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct KatanaTuning {
  float mass = 0.5f;
  float drag = 0.5f;
  float maniment = 1500;
  HitTuning hits{0.015f, 5, 15, 13, 17};
};

// Makes "Katana1" (Blue) or "Katana2" (Red).
std::vector<GameObject*> buildKatana(const WeaponBuild& build);

}  // namespace qv
