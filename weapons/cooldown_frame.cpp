#include "weapons/cooldown_frame.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"

namespace qv {

void ready::paint(SpriteRenderer* indicator, Color colour) {
  if (indicator) indicator->setColor(colour);
}

void startCooldownWeapon(CooldownFrame& frame, GameObject& weapon, Color readyRed) {
  resolveWeaponContext(frame, weapon, nullptr, nullptr);
  frame.rb = weapon.body();
  ready::paint(frame.symboleUlt.get(), ready::colour(frame.isBlue, readyRed));
}

void addHandling(const CooldownFrame& frame, Rigidbody2D* body, float factor) {
  if (!body) return;
  body->addForce(frame.direction * (factor * body->object().engine().fixedDeltaTime()));
}

bool cooldownAim(CooldownFrame& frame, Color readyRed) {
  frame.direction = takeAim(frame, frame).normalized();
  rememberAim(frame.Power, frame.direction);
  if (!cooldown::ready(frame.Cooldown)) return false;
  ready::paint(frame.symboleUlt.get(), ready::colour(frame.isBlue, readyRed));
  return stepGesture(frame, frame.direction);
}

WeaponStatus cooldownStatus(const CooldownFrame& frame) {
  WeaponStatus s;
  s.cooldown = frame.Cooldown;
  s.powerhitReady = frame.PowerhitReady;
  return s;
}

}  // namespace qv
