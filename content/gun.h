// The pistol, weapon 4.
#pragma once

#include <vector>

#include "content/weapon_defs.h"

namespace qv {

struct GunTuning {
  float maniment = 3000;
  float mass = 0.5f;
  float Speed = 3;   // a bullet leaves at this / 0.1 units a second
  float speed = 15;  // the kick
  HitTuning pistol{0.012f, 5, 15, 13, 17};
  HitTuning bullet{0.04f, 5, 15, 13, 17};
  HitTuning powerBullet{0.055f, 5, 15, 13, 17};
};

// "Shoot1" on Blue, "Shoot2" on Red; six bullets, three power bullets and their puff in the side's pool.
std::vector<GameObject*> buildGun(const WeaponBuild& build);

}  // namespace qv
