// The shield as a fighter carries it: a rounded board held by its back, a boss in the middle that
// shows the next power, and the shock wave it can send off its face, kept in the side's pool.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct ShieldTuning {
  float mass = 0.5f;
  float maniment = 3000;
  HitTuning hits{0.018f, 5, 15, 13, 17};
  // The wave takes an impulse of 60: heavy enough to fly at 15 units a second and shove what it meets.
  float waveMass = 4;
  int waveSteps = 60;
  HitTuning waveHits{0.03f, 5, 15, 13, 17};
};

// "Bouclier1" (Blue) or "Bouclier2" (Red), inactive, and its "Shockwave" in links.pools.
std::vector<GameObject*> buildBouclier(const WeaponBuild& build);

}  // namespace qv
