/*
 * Turns a release into a timed stretch, with the cooldown itself as the timer that says when to
 * undo it.
 */
#include "weapons/saw.h"

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"

namespace qv {

void Saw::start() { startCooldownWeapon(*this, object()); }

void Saw::fixedUpdate() {
  stepCooldownWeapon(*this, Bras.get());

  if (directionChosen) {
    playPowerAbility(*this);
    Cooldown = kCooldown;
    ready::paint(symboleUlt.get(), ready::kBlack);
    stretchBlades(true);
    directionChosen = false;
  }
  // Equality, not a range, because each call divides again: a y scale of 2 goes to 10 and must
  // come back to 2 just once.
  if (Cooldown == kShrinkAt) stretchBlades(false);
}

void Saw::stretchBlades(bool longer) {
  object().visit([longer](GameObject& o) {
    if (o.get<Saw>()) return;
    Vec3 scale = o.localScale();
    o.setLocalScale({scale.x, longer ? scale.y * kStretch : scale.y / kStretch, scale.z});
  });
}

WeaponStatus Saw::status() const { return cooldownStatus(*this, Cooldown > kShrinkAt); }

}  // namespace qv
