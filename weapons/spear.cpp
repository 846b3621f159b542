/*
 * Pushes one arm along the aim and the other against it, and on a release throws a single reusable
 * spear. The forces come before cooldownAim(), so they act on the aim of the step before.
 */
#include "weapons/spear.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "weapons/thrown.h"

namespace qv {

void Spear::start() {
  startCooldownWeapon(*this, object());
  // The other arm swings free to take the recoil.
  if (AutreBras)
    if (auto* hinge = AutreBras->object().get<HingeJoint2D>()) hinge->setUseLimits(false);
  if (!Montagne || !Montagne->body() || !Bras || !AutreBras)
    logWarning("Lancier on " + object().path() + ": missing thrown spear or arms; they are left out");
}

void Spear::fixedUpdate() {
  tickCooldown(*this);
  addHandling(*this, Bras.get(), maniment);
  addHandling(*this, AutreBras.get(), -ReculLance);
  cooldownAim(*this);
  if (directionChosen) launch();
}

void Spear::launch() {
  directionChosen = false;
  if (source) source->playOneShot(PowerAbility, 1);
  Cooldown = kCooldown;
  ready::paint(symboleUlt.get(), ready::kBlack);
  // The cooldown has already started here, so a release without a spear still costs the full wait.
  if (!Montagne) return;
  placeThrown(*Montagne, object());
  if (Rigidbody2D* body = Montagne->body()) {
    // Clears the old flight; otherwise a spear thrown again would add the new impulse to its
    // remaining speed.
    body->setVelocity({});
    body->addImpulse(Power * kThrow);
  }
}

WeaponStatus Spear::status() const {
  WeaponStatus s = cooldownStatus(*this);
  s.loose = Montagne && Montagne->activeSelf() ? 1 : 0;
  s.power = s.loose > 0;
  return s;
}

}  // namespace qv
