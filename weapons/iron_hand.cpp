#include "weapons/iron_hand.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"

namespace qv {

namespace {

// The flame, its puffs and the jet point along their own +y: a quarter turn clockwise from the fist.
constexpr float kForwardTurn = -90;

void switchOff(GameObject* part) {
  if (part) part->setActive(false);
}

}  // namespace

IronHand::IronHand() { maniment = 3000; }

void IronHand::start() {
  startCooldownWeapon(*this, object());
  drawPower(*this, kPowers);
  ready::paint(Indic.get(), random_power::colour(StatePower));  // opaque until the first ready step
  random_power::showLogo(Logos, StatePower);
  if (!Corps || !Laser || !Flamme || !FlammeEffect || !Propulsion)
    logWarning("IronHand on " + object().path() + ": missing torso or power parts; those powers do nothing");
}

void IronHand::fixedUpdate() {
  if (stepRandomPower(*this)) {
    ready::paint(Indic.get(), random_power::colourIn(random_power::kColours, StatePower, kReadyAlpha));
    random_power::showLogo(Logos, StatePower);
  }
  if (directionChosen) launch();
  flameStep();
  flightStep();
}

void IronHand::launch() {
  Cooldown = kCooldown;
  switch (StatePower) {
    case 0:
      if (Flamme) {
        placeForward(*Flamme);
        Flamme->setActive(true);
      }
      flametrow = true;
      play(PowerAbilityFire);
      if (rb) rb->setConstraints(freeze::kRotation);
      break;
    case 1:
      if (Propulsion) {
        placeForward(*Propulsion);
        Propulsion->setActive(true);
      }
      Flight = true;
      Cooldown = kFlightCooldown;
      play(PowerAbilityFly);
      break;
    default:
      if (Laser) {
        Laser->setActive(false);  // a laser still out starts afresh
        Laser->setPositionAndRotation(object().position(), object().rotation());
        Laser->setActive(true);
        if (Rigidbody2D* body = Laser->body()) {
          body->setVelocity({});
          body->addImpulse(Power * kLaserImpulse);
        }
      }
      play(PowerAbilityLaser);
      break;
  }
  ready::paint(Indic.get(), ready::kWhite.withAlpha(kSpentAlpha));
  random_power::showLogo(Logos, -1);
  directionChosen = false;
  drawPower(*this, kPowers);
}

void IronHand::flameStep() {
  // The flame burns along the fist for as long as it runs.
  if (flametrow && Flamme && Flamme->activeSelf()) placeForward(*Flamme);
  if (flametrow && Cooldown >= kFlameEnds && Cooldown % kPuffEvery == 0) {
    if (FlammeEffect) {
      FlammeEffect->setActive(false);
      placeForward(*FlammeEffect);
      FlammeEffect->setActive(true);
      if (Rigidbody2D* body = FlammeEffect->body()) {
        body->setVelocity({});
        body->addRelativeImpulse({0, kPuffImpulse});
      }
    }
    if (Cooldown == kFlameEnds) {
      flametrow = false;
      switchOff(FlammeEffect.get());
    }
  }
  if (flametrow && Cooldown == kFistFreed) freeFist();
}

void IronHand::flightStep() {
  if (Flight && Cooldown > kFlightEnds) {
    // Aiming down lifts the fighter, aiming up pushes it down; the jet rides on the fist.
    if (Corps) Corps->addForce(Vec2{0, 1.5f * Power.y} * -kLift);
    if (Propulsion) placeForward(*Propulsion);
  }
  if (Cooldown == kFlightEnds) {
    switchOff(Propulsion.get());
    Flight = false;
  }
}

void IronHand::onDisable() {
  // A fist switched off mid-power leaves no flame, puff or jet burning and no fighter held.
  switchOff(Flamme.get());
  switchOff(FlammeEffect.get());
  switchOff(Propulsion.get());
  flametrow = Flight = false;
  freeFist();
}

void IronHand::play(const std::string& clip) {
  if (source) source->playOneShot(clip, 1);
}

void IronHand::placeForward(GameObject& part) const {
  part.setPositionAndRotation(object().position(), object().rotation() + kForwardTurn);
}

void IronHand::freeFist() {
  if (rb) rb->setConstraints(rb->constraints() & ~freeze::kRotation);
}

WeaponStatus IronHand::status() const {
  int loose = 0;
  for (const Ref<GameObject>& part : {Laser, Flamme, FlammeEffect, Propulsion})
    if (part && part->activeSelf()) ++loose;
  bool laserOut = Laser && Laser->activeSelf();
  return randomPowerStatus(*this, flametrow || Flight || laserOut, loose);
}

}  // namespace qv
