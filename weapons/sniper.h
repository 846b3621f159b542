// The sniper rifle: while aimed it fires a bullet every 55 steps, each worth 0.173 of a life, with a
// small kick. Its power hit fires the stun shell along the aim with a bigger kick.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "weapons/shooter_frame.h"

namespace qv {

class GameObject;

class Sniper : public Weapon, public ShooterFrame {
 public:
  static constexpr int kShotEvery = 55;
  static constexpr int kCooldown = 220;
  static constexpr float kBulletDamage = 0.173f;
  static constexpr float kTurn = 180;  // the shell is launched turned round

  Sniper() {
    PowerAbility = "crack";
    PowerAbilityBigShot = "big_shot";
  }
  const char* typeName() const override { return "Sniper"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility, PowerAbilityBigShot}; }

  Pool arrow;  // the bullets
  Ref<GameObject> SuperBullet;  // the stun shell
  // The shell's forward value. It is launched turned round, so a negative value sends it along the aim.
  float SpeedUltime = -7;

 private:
  void powerShot();
  void shoot();
};

inline constexpr ReadyColours kSniperColours{{0, 1, 1, 1}, {1, 0, 0, 1}, ready::kBlack};

}  // namespace qv
