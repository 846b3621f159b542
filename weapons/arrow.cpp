/*
 * Steers the sprite along the velocity until a contact, which starts the countdown that
 * fixedUpdate runs down to deactivation.
 */
#include "weapons/arrow.h"

#include <cmath>

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "weapons/projectile.h"

namespace qv {

void arrow::start() { rb = object().body(); }

void arrow::onEnable() {
  rb = object().body();
  HasTouch = false;
  TimeDestroy = 0;
  // One whose life timer ended it while it stuck comes back free to turn.
  if (rb) rb->setConstraints(freeze::kNone);
}

void arrow::fixedUpdate() {
  // Without a contact the counter goes from 0 to -1 and on down, so it never equals 1.
  if (--TimeDestroy == 1) {
    object().setActive(false);
    if (rb) rb->setConstraints(freeze::kNone);
    showImpact(shootExplosion.get(), object().position().xy());
  }
  if (!HasTouch && rb) {
    Vec2 v = rb->velocity();
    object().setRotation(std::atan2(v.y, v.x) * 57.29578f - angleRot);
  }
}

void arrow::onCollisionEnter(const Collision&) {
  HasTouch = true;
  // Later contacts during the countdown do not restart it.
  if (TimeDestroy <= 0) TimeDestroy = kStuckSteps;
  if (rb) rb->setConstraints(freeze::kRotation);
}

}  // namespace qv
