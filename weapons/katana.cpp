#include "weapons/katana.h"

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"

namespace qv {

void Katana::start() { startCooldownWeapon(*this, object()); }

void Katana::fixedUpdate() {
  stepCooldownWeapon(*this, rb.get());

  if (FireCooldown > 0) {
    --FireCooldown;
    // The fire ends two steps early: the boost is off from the 148th step after the launch.
    if (FireCooldown == 2) {
      ready::paint(symboleUlt.get(), ready::kWhite);
      maniment /= kFireBoost;
      if (fire) fire->setActive(false);
    }
  }

  if (!directionChosen) return;
  playPowerAbility(*this);
  Cooldown = kCooldown;
  if (fire) fire->setActive(true);
  FireCooldown = kFire;
  maniment *= kFireBoost;
  ready::paint(symboleUlt.get(), kFiring);
  directionChosen = false;
}

WeaponStatus Katana::status() const { return cooldownStatus(*this, FireCooldown > 2); }

}  // namespace qv
