// The scythe as a fighter carries it: a long handle hinged to the weapon hand with a curved blade at
// its top, and its zone in the side's pool: a ring that pulls the enemy in and shrinks as it follows
// the blade.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct ScytheTuning {
  float mass = 0.5f;
  float drag = 0.5f;
  float maniment = 3000;
  float pull = -30;      // the zone's force on each enemy part inside it
  int zoneSteps = 90;    // the zone's life: it ends before its radius could reach zero
  HitTuning hits{0.013f, 5, 15, 13, 17};
};

// Makes "Faux1" (Blue) or "Faux2" (Red) and its zone "ObjectEnvoi" in the side's pool.
std::vector<GameObject*> buildScythe(const WeaponBuild& build);

}  // namespace qv
