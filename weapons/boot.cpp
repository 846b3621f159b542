/*
 * Keeps a kick armed through GoOn: kick() sets it, and the first contact or the end of the
 * cooldown clears it. Each step first gates both boots' damage by speed, then handles the thrust,
 * then the ready state, so the colour and the flag follow the current step's kick.
 */
#include "weapons/boot.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/particle_effect.h"
#include "fighter/hit_resolution.h"
#include "fighter/jambe.h"
#include "weapons/kick_gate.h"
#include "weapons/knock_back.h"

namespace qv {

void Boot::start() {
  resolveWeaponContext(*this, object(), nullptr, nullptr);
  if (vite) vite->revSpeed = kLegSpeed;
  if (vite2) vite2->revSpeed = kLegSpeed;
  setKnockBack(KnockBack.get(), KnockBackTaille.get(), kKnockBack, kKnockBackRadius);
  if (!rb || !ExplosionYoyo) logWarning("Boot on " + object().path() + ": missing body or blast; the kick is off");
}

void Boot::fixedUpdate() {
  gateKick(hits.get(), rb.get(), damage, kickSpeed);
  gateKick(otherHits.get(), otherBody.get(), damage, kickSpeed);
  tickThrust(*this);
  if (thrustAim(*this, takeAim(*this, *this))) {
    GoOn = false;
    kick();
  }
  // A kick in this step has already set Cooldown to 200, so it stays armed; one that touched
  // nothing for the whole cooldown is disarmed here.
  if (cooldown::ready(Cooldown)) {
    setTrail(ready::colour(isBlue));
    GoOn = false;
  }
}

void Boot::kick() {
  if (source) source->playOneShot(PowerAbility, 1);
  directionChosen = false;
  yoyoPower = 30;
  Cooldown = kCooldown;
  if (YOYO) TrailYOYO = YOYO->get<ParticleEffect>();
  if (rb) rb->addImpulse(kKick);
  setTrail(ready::kWhite);
  GoOn = true;
}

void Boot::onCollisionEnter(const Collision&) {
  if (!GoOn) return;
  // Disarmed before the blast is checked, so a contact while an earlier blast is still active uses
  // up the kick without a new one.
  GoOn = false;
  if (!ExplosionYoyo || ExplosionYoyo->activeSelf()) return;
  if (source) source->playOneShot(PowerAbilityExplosion, 1);
  ExplosionYoyo->setPositionAndRotation(object().position(), object().rotation());
  ExplosionYoyo->setActive(true);
}

void Boot::setTrail(Color color) {
  if (TrailYOYO) TrailYOYO->setTrailColor(color);
}

WeaponStatus Boot::status() const {
  WeaponStatus s;
  s.cooldown = Cooldown;
  s.powerhitReady = PowerhitReady;
  bool blast = ExplosionYoyo && ExplosionYoyo->activeSelf();
  s.power = GoOn || blast;
  s.loose = blast ? 1 : 0;
  return s;
}

}  // namespace qv
