/*
 * Each step pushes the body, reads the aim and launches the drawn power when the gesture
 * completes. A launch sets Cooldown to 200, and charge() reads its phases off that count. Power
 * must keep its value meanwhile, since it tells charge() whether there is a charge to wind down;
 * the next draw waits for zero.
 */
#include "weapons/shield.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"

namespace qv {

void Shield::start() {
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  if (!rb || !Shockwave) logWarning("Bouclier on " + object().path() + ": missing body or shock wave");
  drawPower();
}

void Shield::drawPower() {
  // The upper bound is exclusive, so this gives 0 or 1.
  Power = gameRandom().range(0, 2);
  if (ImageIsReady) ImageIsReady->setColor(Power == kChargePower ? ready::colour(isBlue) : kWaveColor);
}

void Shield::fixedUpdate() {
  tickThrust(*this);
  if (rb) rb->addForce(YoyoMoove * (maniment * engine().fixedDeltaTime()));
  if (thrustAim(*this, takeAim(*this, *this))) launch();
  if (Power == kChargePower) charge();
  if (Cooldown == 0) drawPower();
}

void Shield::launch() {
  if (Power == kWavePower) {
    if (Shockwave) {
      // The quarter turn lines up the wave's y axis, along which the impulse acts, with the
      // shield's x axis.
      Shockwave->setPositionAndRotation(object().position(), object().rotation() - 90);
      Shockwave->setActive(true);
      if (Rigidbody2D* wave = Shockwave->body()) wave->addRelativeImpulse({0, kWaveImpulse});
    }
    if (source) source->playOneShot(ShockWave, 1);
  } else {
    if (source) source->playOneShot(PowerAbility, 1);
    yoyoPower = 30;
    object().setLocalScale(object().localScale() * kGrow);
    if (rb) rb->setLinearDrag(kChargeDrag);
  }
  if (ImageIsReady) ImageIsReady->setColor(kSpentGrey);
  Cooldown = kCooldown;
  directionChosen = false;
}

void Shield::charge() {
  // Tested for equality because a second division by 1.7 would leave the shield below its normal
  // size.
  if (Cooldown == kShrinkAt) {
    if (rb) rb->setLinearDrag(0);
    object().setLocalScale(object().localScale() / kGrow);
  }
  // When this test and the next both hold, the later call wins, so the parts end the step stiff
  // while Cooldown is 200 to 151.
  if (yoyoPower <= 0) setStiff(freeze::kNone);
  if (Cooldown > kStiffUntil) {
    setStiff(freeze::kRotation);
    if (rb) rb->movePosition(rb->position() + YoyoPower * (kChargeSpeed * engine().fixedDeltaTime()));
  }
}

void Shield::setStiff(int constraints) {
  if (rb) rb->setConstraints(constraints);
  for (GameObject* part : {Bras.get(), avantBras.get(), Corps.get()})
    if (Rigidbody2D* body = part ? part->body() : nullptr) body->setConstraints(constraints);
}

WeaponStatus Shield::status() const {
  WeaponStatus s;
  s.cooldown = Cooldown;
  s.powerhitReady = PowerhitReady;
  bool waveOut = Shockwave && Shockwave->activeSelf();
  // The charge still counts as power after the drive ends, down to 121, because the shield is
  // enlarged until 120.
  s.power = waveOut || (Power == kChargePower && Cooldown > kShrinkAt);
  s.loose = waveOut ? 1 : 0;
  return s;
}

}  // namespace qv
