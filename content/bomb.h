// The bomb, weapon 15.
#pragma once

#include <vector>

#include "content/weapon_defs.h"
#include "content/weapon_parts.h"

namespace qv {

struct BombTuning {
  float maniment = 3000;
  float mass = 0.5f;
  float Speed = 5;    // the throw's impulse along the aim; twice it is the spin's torque
  float speed = 10;   // the kick
  float bombMass = 0.3f;
  int fuse = 150;
  HitTuning held{0.012f, 5, 15, 13, 17};
  HitTuning bomb{0.02f, 5, 15, 13, 17};
  BlastTuning blast{0.25f, 10, 800, {0.1f, 5, 15, 13, 17}};
};

// "Bomb1" on Blue, "Bomb2" on Red; three bombs and their three blasts under "BombBleu" / "BombRouge".
std::vector<GameObject*> buildBomb(const WeaponBuild& build);

// A round bomb with its fuse drawn on `o`, in `body` colour.
void drawBomb(Engine& engine, GameObject& o, float radius, Color body);

}  // namespace qv
