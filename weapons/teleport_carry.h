// What the two teleporting projectiles share: the wand's orb and the knife's slice each carry their
// fighter to beyond where they flew, a share of the torso-to-projectile offset further on, then hand
// the fighter back its colliders and a set speed and switch themselves off.
#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "weapons/fighter_transfer.h"

namespace qv {

class GameObject;

struct TeleportCarry {
  Ref<GameObject> Corps;          // the fighter's torso
  Ref<GameObject> PointToChange;  // the fighter to move
  Vec3 DistanceToTeleport;        // from the torso to the projectile, at the move
  float xVeloce = 0, yVeloce = 0; // the speed given after the move, divided by 1.1
  int time = 0;                   // steps since the projectile was switched on
};

namespace teleport_carry {

// The whole fighter (the bodies the filter keeps, never the projectile itself) moves so that its torso
// lands at the projectile + share x the torso-to-projectile offset. False when the landing was refused.
bool land(TeleportCarry& carry, GameObject& projectile, float share, const transfer::BodyFilter& riders);

// Colliders back on, the set speed on every rider, and the projectile off.
void release(TeleportCarry& carry, GameObject& projectile, const transfer::BodyFilter& riders);

}  // namespace teleport_carry
}  // namespace qv
