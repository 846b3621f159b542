/*
 * Pushes the ball along the aim and turns a release into a blast. The blast comes before the
 * constraints are set, so the ball freezes in the same step.
 */
#include "weapons/yoyo.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/particle_effect.h"
#include "engine/scene/sprite.h"

namespace qv {

void Yoyo::fixedUpdate() {
  yoyo::tick(*this);
  YoyoMoove = takeAim(*this, *this).normalized();
  if (cooldown::ready(Cooldown)) stepGesture(*this, YoyoMoove);
  if (directionChosen) blast();
  if (rb) {
    // The order matters: the constraints are lifted first and put back while frozen() holds,
    // because yoyoPower starts at 30 and may run out before the freeze ends.
    if (yoyoPower <= 0) rb->setConstraints(freeze::kNone);
    if (frozen())
      rb->setConstraints(freeze::kAll);
    else
      rb->addForce(YoyoMoove * (speed * kPush * engine().fixedDeltaTime()));
  }
  yoyo::showReady(*this);
  yoyo::damp(*this);
}

void Yoyo::blast() {
  if (source) source->playOneShot(PowerAbility, 1);
  // Cleared here so that one release gives one blast.
  directionChosen = false;
  if (ExplosionYoyo) ExplosionYoyo->setActive(true);
  if (ExplosionYoyoCollider) {
    // The zone is placed before it is switched on, so it does not start at its old spot.
    ExplosionYoyoCollider->setPosition(object().position());
    ExplosionYoyoCollider->setActive(true);
  }
  yoyoPower = kPowerSteps;
  Cooldown = kCooldown;
  if (YOYO) TrailYOYO = YOYO->get<ParticleEffect>();
  ready::paint(ImageIsReady.get(), yoyo::kSpent);
}

WeaponStatus Yoyo::status() const {
  bool zone = ExplosionYoyoCollider && ExplosionYoyoCollider->activeSelf();
  return yoyo::status(*this, frozen(), zone ? 1 : 0);
}

}  // namespace qv
