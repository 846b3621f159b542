/*
 * Sets the damage afresh on each call; comparing squares spares a root, and exactly kickSpeed
 * already hurts.
 */
#include "weapons/kick_gate.h"

#include "engine/physics/physics.h"
#include "fighter/hit_resolution.h"

namespace qv {

void gateKick(WeaponCollisionManager* hits, const Rigidbody2D* body, float damage, float kickSpeed) {
  if (!hits || !body) return;
  hits->DAMAGE = body->velocity().sqrLength() >= kickSpeed * kickSpeed ? damage : 0;
}

}  // namespace qv
