/*
 * Computes the landing of a projectile's fighter and, later, its release; both leave the
 * projectile out of the bodies they move or speed up.
 */
#include "weapons/teleport_carry.h"

#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv::teleport_carry {

namespace {
// Keeps a reference to the projectile but a copy of the riders, so the filter must not outlive the
// projectile.
transfer::BodyFilter notThe(const GameObject& projectile, const transfer::BodyFilter& riders) {
  return [&projectile, riders](const GameObject& o) { return &o != &projectile && riders(o); };
}
}  // namespace

bool land(TeleportCarry& carry, GameObject& projectile, float share, const transfer::BodyFilter& riders) {
  if (!carry.Corps || !carry.PointToChange) return false;
  Vec2 torso = carry.Corps->position().xy();
  Vec2 at = projectile.position().xy();
  carry.DistanceToTeleport = {at - torso, 0};
  // Torso at x = 2, projectile at x = 12, share 0.1: the offset is 12 + 1 - 2 = 11, so the torso
  // lands at 13.
  Vec2 offset = at + carry.DistanceToTeleport.xy() * share - torso;
  GameObject& fighter = *carry.PointToChange;
  return transfer::moveWhole(fighter, transfer::bodiesOf(fighter, notThe(projectile, riders)), offset).has_value();
}

void release(TeleportCarry& carry, GameObject& projectile, const transfer::BodyFilter& riders) {
  if (carry.PointToChange) {
    GameObject& fighter = *carry.PointToChange;
    transfer::setColliders(fighter, true, {}, riders);
    Vec2 speed = Vec2{carry.xVeloce, carry.yVeloce} / 1.1f;
    for (Rigidbody2D* body : transfer::bodiesOf(fighter, notThe(projectile, riders))) body->setVelocity(speed);
  }
  // Runs even with no fighter set, so the projectile still goes away.
  projectile.setActive(false);
}

}  // namespace qv::teleport_carry
