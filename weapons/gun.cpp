/*
 * Steps the pistol: the counters move first, then the aim is read and a chosen direction sends the
 * power volley, and the burst fire is tried last. ShootNumber and ReloadTime carry the burst from
 * step to step, while CoolDownShoot spaces its shots. Both kinds of shot refresh BulletSpeed.y
 * from Speed before they launch.
 */
#include "weapons/gun.h"

#include "engine/object.h"
#include "engine/physics/physics.h"

namespace qv {

void Gun::start() {
  startShooter(*this, object());
  gunsprite = object().get<SpriteRenderer>();
}

void Gun::fixedUpdate() {
  --Cooldown;
  ++CoolDownShoot;
  ++timeFirsAtt;
  kickWhileAbove(*this, true);
  shooterAim(*this);
  shooterGate(*this, cooldown::ready(Cooldown), kGunColours);
  if (directionChosen) powerShot();
  if (ReloadTime > 0) --ReloadTime;
  if (ReloadTime <= 0 && shotDue(*this, kShotEvery)) shoot();
}

void Gun::powerShot() {
  playClip(*this, PowerAbilityBigShot);
  startCooling(*this, kCooldown, kGunColours);
  directionChosen = false;
  BulletSpeed.y = Speed;
  Vec2 impulse = BulletSpeed * kPowerBoost;
  // A power bullet still flying starts afresh rather than adding the new impulse to its flight.
  if (SuperBullet) launch(*SuperBullet, object(), impulse, 0, 0, true);
  if (rb) rb->setConstraints(freeze::kRotation);
  kick(*this, Power);
  if (SuperBullet1) launch(*SuperBullet1, object(), impulse, kSpread, 0, true);
  if (SuperBullet2) launch(*SuperBullet2, object(), impulse, -kSpread, 0, true);
}

void Gun::shoot() {
  // Reset before the search for a bullet, so a try with none free waits its turn again but adds
  // nothing to the burst and gives no kick.
  CoolDownShoot = 0;
  GameObject* bullet = firstFree(arrow);
  if (!bullet) return;
  playPowerAbility(*this);
  // The fourth shot starts the reload and still flies itself.
  if (++ShootNumber == kBurst) {
    ReloadTime = kReload;
    ShootNumber = 0;
    if (Fumer) Fumer->setActive(true);
  }
  BulletSpeed.y = Speed;
  launch(*bullet, object(), BulletSpeed);
  kick(*this, Power, 0.5f);
}

WeaponStatus Gun::status() const {
  WeaponStatus s = cooldownStatus(*this, Cooldown > kCooldown - 10);
  Pool power{SuperBullet, SuperBullet1, SuperBullet2};
  s.loose = inFlight(arrow) + inFlight(power);
  return s;
}

}  // namespace qv
