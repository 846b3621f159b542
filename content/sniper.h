// The sniper rifle, weapon 21.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct SniperTuning {
  float maniment = 3000;
  float mass = 0.5f;
  float Speed = 5;          // a bullet leaves at this / 0.1 units a second
  float SpeedUltime = -7;   // the shell is launched turned round: negative sends it along the aim
  float speed = 12;         // the kick
  float shellMass = 0.25f;
  int shellLife = 120;
  HitTuning rifle{0.012f, 5, 15, 13, 17};
  HitTuning bullet{0.173f, 5, 15, 13, 17};  // the rifle writes 0.173 into each bullet it fires anyway
  HitTuning shell{0.06f, 5, 15, 13, 17};
};

// "Sniper1" on Blue, "Sniper2" on Red; four bullets, the stun shell and a puff in the side's pool.
std::vector<GameObject*> buildSniper(const WeaponBuild& build);

}  // namespace qv
