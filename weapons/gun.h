// The pistol: while aimed it fires a bullet every 40 steps, in bursts of four, each burst followed by a
// 110-step reload with smoke; each shot kicks the pistol. Its power hit fires three bullets at 0, +10
// and -10 degrees with one and a half times the impulse, and a bigger kick.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "weapons/shooter_frame.h"

namespace qv {

class GameObject;

class Gun : public Weapon, public ShooterFrame {
 public:
  static constexpr int kShotEvery = 40;
  static constexpr int kBurst = 4;
  static constexpr int kReload = 110;
  static constexpr int kCooldown = 190;
  static constexpr float kPowerBoost = 1.5f;
  static constexpr float kSpread = 10;

  Gun() {
    PowerAbility = "shot";
    PowerAbilityBigShot = "big_shot";
  }
  const char* typeName() const override { return "Gun"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility, PowerAbilityBigShot}; }

  Pool arrow;  // the bullets
  Ref<GameObject> SuperBullet, SuperBullet1, SuperBullet2;
  int ShootNumber = 0;
  Ref<GameObject> Fumer;
  int ReloadTime = 0;

 private:
  void powerShot();
  void shoot();
};

}  // namespace qv
