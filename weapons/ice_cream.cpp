/*
 * Steps a cooldown weapon whose power hit reuses one scoop object. Each step ticks the cooldown,
 * pushes the cone, reads the aim and then throws if a direction was chosen. A missing scoop still
 * costs the full cooldown.
 */
#include "weapons/ice_cream.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "weapons/thrown.h"

namespace qv {

void IceCream::start() {
  startCooldownWeapon(*this, object(), kRedReady);
  if (!Montagne || !Montagne->body()) logWarning("IceCream on " + object().path() + ": no scoop; none is thrown");
}

void IceCream::fixedUpdate() {
  tickCooldown(*this);
  addHandling(*this, rb.get(), maniment);
  cooldownAim(*this, kRedReady);
  if (directionChosen) launch();
}

void IceCream::launch() {
  directionChosen = false;
  if (source) source->playOneShot(PowerAbility, 1);
  Cooldown = kCooldown;
  if (Montagne) {
    placeThrown(*Montagne, object(), 180);
    if (Rigidbody2D* body = Montagne->body()) body->addRelativeImpulse(kThrow);
  }
  ready::paint(symboleUlt.get(), ready::kWhite);
}

WeaponStatus IceCream::status() const {
  WeaponStatus s = cooldownStatus(*this);
  // The scoop counts as loose while it is active, and the power lasts just as long.
  s.loose = Montagne && Montagne->activeSelf() ? 1 : 0;
  s.power = s.loose > 0;
  return s;
}

}  // namespace qv
