// The bow, weapon 7.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct BowTuning {
  float maniment = 3000;
  float mass = 0.5f;
  float Speed = 2.5f;  // an arrow leaves at 1.23 x this / its mass
  float dash = 120;    // the torso's impulse along the aim
  float arrowMass = 0.1f;
  int arrowLife = 150;  // steps before an arrow that stuck nowhere comes back
  HitTuning bow{0.012f, 5, 15, 13, 17};
  HitTuning arrow{0.06f, 5, 15, 13, 17};
};

// "Arc1" on Blue, "Arc2" on Red; its five arrows and their puff under "FlecheBLeu" / "FlecheRouge".
std::vector<GameObject*> buildBow(const WeaponBuild& build);

}  // namespace qv
