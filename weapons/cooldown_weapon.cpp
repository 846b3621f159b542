/*
 * Drives the shared part of a cooldown weapon's step on the CooldownFrame it is given. Startup
 * fills in the context and the body, and stepCooldownWeapon then runs once per step. It reports no
 * release itself: the caller looks at directionChosen after it returns.
 */
#include "weapons/cooldown_weapon.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"

namespace qv {

void paintIndicator(SpriteRenderer* indicator, Color color) {
  if (indicator) indicator->setColor(color);
}

void startCooldownWeapon(CooldownFrame& frame, GameObject& weapon, Color redReady) {
  resolveWeaponContext(frame, weapon, nullptr, nullptr);
  frame.rb = weapon.body();
  paintIndicator(frame.symboleUlt.get(), readyColor(frame.isBlue, redReady));
}

void stepCooldownWeapon(CooldownFrame& frame, Rigidbody2D* handled, Color redReady) {
  ++frame.timeFirsAtt;
  cooldown::tick(frame.Cooldown);
  // Runs before takeAim overwrites direction, so the push follows the previous step's aim.
  if (handled) handled->addForce(frame.direction * (frame.maniment * handled->object().engine().fixedDeltaTime()));

  frame.direction = takeAim(frame, frame).normalized();
  rememberAim(frame.Power, frame.direction);
  // Returning here leaves the indicator as it is, so a colour painted at launch stays until the
  // cooldown is over.
  if (!cooldown::ready(frame.Cooldown)) return;
  stepGesture(frame, frame.direction);
  paintIndicator(frame.symboleUlt.get(), readyColor(frame.isBlue, redReady));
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
