/*
 * Runs the axe's power hit as a timeline on the falling Cooldown. Each physics step ticks it,
 * reads the aim, launches on a release and then applies whatever phase the counter is in. A launch
 * sets it to 270: leap from 270 to 251, slam from 249 to 211, layer and torso rotation restored at
 * 150. Ground contacts arrive separately through onTriggerEnter and use the same counter to decide
 * on the rock.
 */
#include "weapons/axe.h"

#include "core/layers.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene/audio_source.h"

namespace qv {

void Axe::start() {
  startCooldownWeapon(*this, object());
  paintAll(ready::colour(isBlue));
  if (!Montagne || !Bras || !Corps)
    logWarning("Hache on " + object().path() + ": missing rock, arm or torso; they are left out");
}

void Axe::fixedUpdate() {
  tickCooldown(*this);
  addHandling(*this, Bras.get(), maniment);
  cooldownAim(*this);
  if (cooldown::ready(Cooldown)) paintAll(ready::colour(isBlue));
  // Launching before move lets the leap begin in the same step, at 270; the other way round it
  // would lose one of its 20 steps.
  if (directionChosen) launch();
  move();
}

void Axe::launch() {
  directionChosen = false;
  Cooldown = kCooldown;
  object().setLayer(object().layer() == layer::kBlueWeapon ? layer::kBlueAltWeapon : layer::kRedAltWeapon);
  // Adds the rotation lock to the constraints already set; move later removes that bit alone.
  if (Corps) Corps->setConstraints(Corps->constraints() | freeze::kRotation);
  paintAll(ready::kWhite);
  Impact = false;
}

// The leap, the slam, and the way back to the normal layer.
void Axe::move() {
  float step = engine().fixedDeltaTime();
  // Multiplying by the step turns a force into an impulse: with 0.02 s steps, 1000 gives 20 per
  // step.
  if (Cooldown >= kLeapFrom && Corps) Corps->addImpulse(Vec2{direction.x * kLeap.x, kLeap.y} * step);
  if (Cooldown >= kSlamTo && Cooldown <= kSlamFrom) {
    if (Corps) Corps->addImpulse(Vec2{direction.x * kSlam.x, kSlam.y} * step);
    if (rb) rb->addImpulse(kAxeSlam * step);
  }
  if (Cooldown == kRestore) {
    object().setLayer(object().layer() == layer::kBlueAltWeapon ? layer::kBlueWeapon : layer::kRedWeapon);
    if (Corps) Corps->setConstraints(Corps->constraints() & ~freeze::kRotation);
  }
}

void Axe::onTriggerEnter(Collider2D& other) {
  const GameObject& ground = other.object();
  if (!ground.compareTag("sol") && !ground.compareTag("rebond")) return;
  // The lower bound keeps an axe that is ready, or was never launched, from raising a rock.
  if (!Montagne || Montagne->activeSelf() || Cooldown < 1 || Cooldown > kRockFrom || Impact) return;
  if (source) source->playOneShot(PowerAbility, 1);
  // Upright where the axe strikes: turned with a head-down axe the rock would grow into the ground.
  Montagne->setPositionAndRotation(object().position(), 0);
  Impact = true;
  Montagne->setActive(true);
}

void Axe::paintAll(Color colour) {
  ready::paint(symboleUlt.get(), colour);
  ready::paint(symboleUlt1.get(), colour);
  ready::paint(symboleUlt2.get(), colour);
}

WeaponStatus Axe::status() const {
  WeaponStatus s = cooldownStatus(*this);
  s.power = Cooldown > kRestore;
  s.loose = Montagne && Montagne->activeSelf() ? 1 : 0;
  return s;
}

}  // namespace qv
