/*
 * Counts a bullet down from its first contact to its switch-off: an untouched bullet's count runs
 * from 0 into the negatives, and contacts made during a countdown do not restart it.
 */
#include "weapons/ball.h"

#include "engine/object.h"
#include "weapons/projectile.h"

namespace qv {

void ball::fixedUpdate() {
  if (--TimeDestroy != 1) return;
  object().setActive(false);
  if (!IsViolet) showImpact(shootExplosion.get(), object().position().xy());
}

void ball::onCollisionEnter(const Collision& contact) {
  if (TimeDestroy > 0) return;
  TimeDestroy = kAfterContact;
  if (contact.object && contact.object->compareTag("arme")) TimeDestroy = kAfterWeapon;
  if (InstantDestroy) TimeDestroy = kInstant;
}

}  // namespace qv
