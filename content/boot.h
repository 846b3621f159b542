// The boots as a fighter wears them: one on each shin, the first carrying the kick, its trail and its
// push, the second only hitting; the kick's blast waits in the side's pool.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct BootTuning {
  float mass = 1;
  HitTuning hits{0.025f, 5, 15, 13, 17};
  // The blast: its circle grows from this radius by as much again every step for its 10 steps.
  float blastRadius = 0.15f;
  int blastSteps = 10;
  float blastPush = 800;
  HitTuning blastHits{0.036f, 5, 15, 13, 17};
};

// "Boot1" and "Boot11" (Blue) or "Boot2" and "Boot22" (Red), inactive, on the side's boot layer (18 or
// 19); the blast "ExplosionYoyo" in links.pools.
std::vector<GameObject*> buildBoot(const WeaponBuild& build);

}  // namespace qv
