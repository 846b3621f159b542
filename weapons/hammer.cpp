#include "weapons/hammer.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"

namespace qv {

Hammer::Hammer() {
  PowerAbility = "whoosh";
  bind("recupstate", [this] { recupstate(); });
}

void Hammer::start() {
  resolveWeaponContext(*this, object(), Jambe1.get(), Jambe2.get());
  invokeRepeating("recupstate", 0.7, 0.4);
  startCharge(*this);
  if (SwordCharge) SwordCharge->setSortingLayer("Foreground");
  if (KnockBack) KnockBack->forceMagnitude = kKnockBackForce;
  if (KnockBackTaille) KnockBackTaille->setRadius(kKnockBackRadius);
  if (!rbSword || !SwordCharge || !Gaz)
    logWarning("Hammer on " + object().path() + ": missing head body, meter or jet; the power hit is off");
}

void Hammer::fixedUpdate() {
  pushLegs(*this, Powerhit);
  chargeAim(*this);
  // Unlike the sword, the legs get no push until the meter is full again.
  if (chargeRecovering(*this)) Powerhit = {};
  countdown();
  if (directionChosen) releaseCharge(*this);
}

void Hammer::countdown() {
  float step = engine().fixedDeltaTime();
  if (RecupHit == 0) {
    if (rbSword) rbSword->addForce(direction * (maniment * step));
    return;
  }
  --RecupHit;
  if (!charge::burn(Propulsion)) {
    spendCharge(*this);
    return;
  }
  drawCharge(*this);
  // Across the handle, so the head turns round the hand; the flick's side picks the turn.
  float spin = Powerhit.x < 0 ? speed2 : Powerhit.x > 0 ? -speed2 : 0;
  if (rbSword && spin != 0) rbSword->addRelativeForce({0, spin * step});
}

void Hammer::recupstate() { refillCharge(*this); }

WeaponStatus Hammer::status() const { return chargeStatus(*this); }

}  // namespace qv
