/*
 * Runs the shared shooter steps, then two independent shots: Cooldown gates the power shot,
 * CoolDownShoot the bullets. Both can go off in the same step, each with its own kick.
 */
#include "weapons/sniper.h"

#include "engine/object.h"
#include "fighter/hit_resolution.h"

namespace qv {

void Sniper::start() { startShooter(*this, object()); }

void Sniper::fixedUpdate() {
  --Cooldown;
  ++CoolDownShoot;
  ++timeFirsAtt;
  kickWhileAbove(*this, false);
  shooterAim(*this);
  shooterGate(*this, cooldown::ready(Cooldown), kSniperColours);
  if (directionChosen) powerShot();
  if (shotDue(*this, kShotEvery)) shoot();
}

void Sniper::powerShot() {
  playClip(*this, PowerAbilityBigShot);
  startCooling(*this, kCooldown, kSniperColours);
  directionChosen = false;
  BulletSpeed.y = SpeedUltime;
  // Switched off and on again, so a shell still flying (or stunning) starts afresh.
  if (SuperBullet) launch(*SuperBullet, object(), BulletSpeed, kTurn, 0, true);
  kick(*this, Power);
}

void Sniper::shoot() {
  // Reset before the pool is searched, so when no bullet is free the next attempt still waits 55
  // steps.
  CoolDownShoot = 0;
  GameObject* bullet = firstFree(arrow);
  if (!bullet) return;
  playPowerAbility(*this);
  BulletSpeed.y = Speed;
  launch(*bullet, object(), BulletSpeed);
  if (auto* hits = bullet->get<WeaponCollisionManager>()) hits->DAMAGE = kBulletDamage;
  kick(*this, Power, 0.5f);
}

WeaponStatus Sniper::status() const {
  // True for ten steps, while Cooldown runs from 220 down to 211.
  WeaponStatus s = cooldownStatus(*this, Cooldown > kCooldown - 10);
  s.loose = inFlight(arrow) + inFlight(Pool{SuperBullet});
  return s;
}

}  // namespace qv
