// The saw as a fighter carries it: a grip hinged to the weapon hand with a toothed blade whose own
// collider belongs to the grip's body, so the power hit can stretch it; and a small second blade in
// the other hand, which carries the ready dot and never stretches.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct SawTuning {
  float mass = 0.5f;
  float drag = 0.5f;
  float maniment = 3000;
  HitTuning hits{0.015f, 5, 15, 13, 17};
  HitTuning smallBlade{0.012f, 5, 15, 13, 17};
};

// Makes "Scie1" and "Scie11" on Blue, "Scie2" and "Scie22" on Red.
std::vector<GameObject*> buildSaw(const WeaponBuild& build);

}  // namespace qv
