/*
 * Turns a released aim into one thrown bomb: fixedUpdate counts the cooldown down, aims and asks
 * the gate, and throwBomb takes a bomb from the pool.
 */
#include "weapons/bomb.h"

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"

namespace qv {

void Bomb::start() {
  startShooter(*this, object());
  gunsprite = object().get<SpriteRenderer>();
}

void Bomb::fixedUpdate() {
  --Cooldown;
  ++timeFirsAtt;
  kickWhileAbove(*this, true);
  shooterAim(*this);
  shooterGate(*this, cooldown::ready(Cooldown), kBombColours);
  if (directionChosen) throwBomb();
}

void Bomb::throwBomb() {
  // The cooldown, the release and the sound are used up before the pool is asked, so a throw with
  // no free bomb still costs them.
  startCooling(*this, kCooldown, kBombColours);
  directionChosen = false;
  playPowerAbility(*this);
  GameObject* bomb = firstFree(SuperBullet);
  if (!bomb) return;
  launch(*bomb, object(), {});
  if (Rigidbody2D* body = bomb->body()) {
    body->addImpulse(Power * Speed);
    body->addTorque(Speed * 2);
  }
  kick(*this, Power, 0.5f);
}

WeaponStatus Bomb::status() const {
  WeaponStatus s = cooldownStatus(*this, Cooldown > kCooldown - 10);
  s.loose = inFlight(SuperBullet);
  return s;
}

}  // namespace qv
