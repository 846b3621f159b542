/*
 * Advances a cooldown weapon by one physics step, with all its state held in the CooldownFrame
 * passed in. stepCooldownWeapon moves the counters, pushes the handled body, then takes the new
 * aim and reads the gesture. The push comes before the aim, so it still uses the direction stored
 * by the step before.
 */
#include "weapons/cooldown_frame.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"

namespace qv {

void startCooldownWeapon(CooldownFrame& frame, GameObject& weapon, Color readyRed) {
  resolveWeaponContext(frame, weapon, nullptr, nullptr);
  frame.rb = weapon.body();
  ready::paint(frame.symboleUlt.get(), ready::colour(frame.isBlue, readyRed));
}

void addHandling(const CooldownFrame& frame, Rigidbody2D* body, float factor) {
  if (!body) return;
  // Scaled by the step length: for a unit direction, a factor of 3000 and a step of 0.02 s give a
  // force of 60.
  body->addForce(frame.direction * (factor * body->object().engine().fixedDeltaTime()));
}

bool cooldownGesture(CooldownFrame& frame) {
  frame.direction = takeAim(frame, frame).normalized();
  rememberAim(frame.Power, frame.direction);
  // The aim is already stored by now, so direction and Power stay current while the weapon cools
  // down.
  if (!cooldown::ready(frame.Cooldown)) return false;
  return stepGesture(frame, frame.direction);
}

bool cooldownAim(CooldownFrame& frame, Color readyRed) {
  bool released = cooldownGesture(frame);
  if (cooldown::ready(frame.Cooldown)) ready::paint(frame.symboleUlt.get(), ready::colour(frame.isBlue, readyRed));
  return released;
}

void stepCooldownWeapon(CooldownFrame& frame, Rigidbody2D* handled, Color readyRed) {
  tickCooldown(frame);
  addHandling(frame, handled, frame.maniment);
  cooldownAim(frame, readyRed);
}

void playPowerAbility(const CooldownFrame& frame) {
  if (frame.source) frame.source->playOneShot(frame.PowerAbility, 1);
}

WeaponStatus cooldownStatus(const CooldownFrame& frame, bool power, int loose) {
  WeaponStatus s;
  s.cooldown = frame.Cooldown;
  s.powerhitReady = frame.PowerhitReady;
  s.power = power;
  s.loose = loose;
  return s;
}

}  // namespace qv
