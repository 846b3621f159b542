/*
 * Runs the sword's step: the legs take Powerhit as the last step left it, the aim is read, and a
 * running power hit advances. A release is handled last, so what it sets first counts on the next
 * step.
 */
#include "weapons/sword.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"

namespace qv {

Sword::Sword() {
  PowerAbility = "gas";
  bind("recupstate", [this] { recupstate(); });
}

void Sword::start() {
  resolveWeaponContext(*this, object(), Jambe1.get(), Jambe2.get());
  invokeRepeating("recupstate", 0.7, 0.4);
  startCharge(*this);
  if (!rbSword || !SwordCharge || !Gaz)
    logWarning("Sword on " + object().path() + ": missing blade body, meter or gas jet; the power hit is off");
}

void Sword::fixedUpdate() {
  pushLegs(*this, Powerhit);
  chargeAim(*this);
  if (chargeRecovering(*this) && Propulsion > kLegsBack) Powerhit = {};

  if (RecupHit > 0) {
    --RecupHit;
    runPowerHit();
  }
  if (directionChosen) releaseCharge(*this);
}

// With no refill in between, a meter at -3.4 lasts 49 burns of 0.07 and ends at 0.03; the next
// call finds it past zero and spends the charge.
void Sword::runPowerHit() {
  if (!charge::burn(Propulsion)) {
    spendCharge(*this);
    return;
  }
  drawCharge(*this);
  if (rbSword) rbSword->movePosition(rbSword->position() + Powerhit * (speed2 * engine().fixedDeltaTime()));
}

void Sword::recupstate() { refillCharge(*this); }

WeaponStatus Sword::status() const { return chargeStatus(*this); }

}  // namespace qv
