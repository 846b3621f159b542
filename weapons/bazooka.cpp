/*
 * Steps the counters, then the aim and the gate, and then fires, so a power hit recoils from the
 * very step it is launched. The recoil and the frozen rotation are timed by Cooldown rather than
 * by counters of their own. Normal shots run beside it, paced by CoolDownShoot.
 */
#include "weapons/bazooka.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "fighter/hit_resolution.h"

namespace qv {

void Bazooka::start() {
  startShooter(*this, object());
  for (const Ref<GameObject>& rocket : arrow)
    if (rocket) rocket->setLocalScale(rocket->localScale() * kRocketScale);
  if (mainHing) mainHing->setUseLimits(false);
}

void Bazooka::fixedUpdate() {
  ++CoolDownShoot;
  --Cooldown;
  ++timeFirsAtt;
  kickWhileAbove(*this, false);
  shooterAim(*this);
  shooterGate(*this, cooldown::ready(Cooldown), kBazookaColours);
  if (directionChosen) powerShot();
  recoil();
  if (Cooldown == kFreeAt && rb) rb->setConstraints(freeze::kNone);
  if (shotDue(*this, kShotEvery)) shoot();
}

void Bazooka::powerShot() {
  playClip(*this, PowerAbilityBigShot);
  startCooling(*this, kCooldown, kBazookaColours);
  directionChosen = false;
  BulletSpeed.y = -SpeedBull;
  if (SuperBullet) {
    launch(*SuperBullet, object(), BulletSpeed / kPowerFraction, 0, 0, true);
    SuperBullet->setRotation(0);
  }
  kick(*this, Power);
  if (rb) rb->setConstraints(freeze::kRotation);
  if (SuperShootParticle) SuperShootParticle->setActive(true);
  // The aim picks the recoil for the steps that follow: a Power of (0.6, -0.8) is below -0.7 and
  // gives the lift, (0.8, -0.6) the push.
  PowerRecul = Power.y < kSteeplyDown ? kJump : kPush;
}

// The recoil of a power hit, from its launch step on.
void Bazooka::recoil() {
  if (!rb) return;
  if (PowerRecul == kPush) {
    if (Cooldown < kCooldown - 4) return;
    kick(*this, Power);
    rb->addRelativeImpulse({0, static_cast<float>(kPush)});
  } else {
    if (Cooldown < kCooldown - 9) return;
    // At kJump this is 35 / 1.7, about 20.6 upwards per step, while Cooldown goes from 220 down to
    // 211.
    Vec2 lift{0, PowerRecul / 1.7f};
    kick(*this, lift);
    rb->addImpulse(lift);
  }
}

void Bazooka::shoot() {
  // Reset before the pool is asked, so with no rocket free the next try is a full interval away.
  CoolDownShoot = 0;
  GameObject* rocket = firstFree(arrow);
  if (!rocket) return;
  playPowerAbility(*this);
  BulletSpeed.y = -SpeedBull;
  launch(*rocket, object(), BulletSpeed);
  if (auto* hits = rocket->get<WeaponCollisionManager>()) hits->DAMAGE = kRocketDamage;
  if (rb) rb->addRelativeImpulse({0, kRecoil});
}

WeaponStatus Bazooka::status() const {
  WeaponStatus s = cooldownStatus(*this, Cooldown > kCooldown - 10);
  s.loose = inFlight(arrow) + inFlight(Pool{SuperBullet});
  return s;
}

}  // namespace qv
