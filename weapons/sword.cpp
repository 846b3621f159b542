#include "weapons/sword.h"

#include "core/run_order.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/line_renderer.h"

namespace qv {

Sword::Sword() { bind("recupstate", [this] { recupstate(); }); }

int Sword::executionOrder() const { return order::kWeapon; }

void Sword::start() {
  resolveWeaponContext(*this, object(), Jambe1.get(), Jambe2.get());
  invokeRepeating("recupstate", 0.7, 0.4);
  if (SwordCharge) Base = SwordCharge->startColor;
  if (!rbSword || !SwordCharge || !Gaz)
    logWarning("Sword on " + object().path() + ": missing blade body, meter or gas jet; the power hit is off");
}

void Sword::fixedUpdate() {
  pushLegs(*this, Powerhit);

  aim();
  rememberAim(Powerhit, direction, 2);
  direction = direction.normalized();

  stepGesture(*this, direction);
  ++timeFirsAtt;

  if (charge::full(Propulsion) && zeroAtteintGaz) {
    zeroAtteintGaz = false;
    setMeterColor(Base);
  } else if (zeroAtteintGaz && Propulsion > kLegsBack) {
    Powerhit = {};
  }

  if (RecupHit > 0) {
    --RecupHit;
    runPowerHit();
  }
  if (directionChosen) release();
}

void Sword::aim() {
  if (RecupHit >= kAimLock) {
    direction = Powerhit / 2;
    return;
  }
  direction = takeAim(*this, *this);
}

void Sword::runPowerHit() {
  if (charge::burn(Propulsion)) {
    drawMeter();
    if (rbSword) rbSword->movePosition(rbSword->position() + Powerhit * (speed2 * engine().fixedDeltaTime()));
  } else {
    Powerhit = {};
    Propulsion = 0;
    if (Gaz) Gaz->setActive(false);
    zeroAtteintGaz = true;
  }
}

void Sword::release() {
  drawMeter();
  if (charge::gateOpen(Propulsion, *this)) {
    if (source) source->playOneShot(PowerAbility, 1);
    RecupHit = kPowerSteps;
    if (Gaz) Gaz->setActive(true);
    setMeterColor({0, 0, 0, 1});
  }
  directionChosen = false;
}

void Sword::recupstate() {
  Propulsion = charge::refill(Propulsion);
  drawMeter();
}

WeaponStatus Sword::status() const {
  WeaponStatus s;
  s.charge = Propulsion;
  s.powerhitReady = PowerhitReady;
  // Launched and not yet spent: the countdown runs and the meter has not passed zero.
  s.power = RecupHit > 0 && !zeroAtteintGaz;
  return s;
}

void Sword::drawMeter() {
  if (SwordCharge) SwordCharge->setPoint(1, {0, Propulsion, 0});
}

void Sword::setMeterColor(Color color) {
  if (SwordCharge) SwordCharge->startColor = color;
}

}  // namespace qv
