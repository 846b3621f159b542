// The bazooka: while aimed it fires a rocket every 60 steps out of its back end (its -y), each with a
// recoil along its own +y. Its power hit fires the power rocket with a fifth of the impulse and a
// recoil: 5 steps of push along the aim, or, aimed steeply down, 10 steps of lift (a rocket jump).
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "weapons/shooter_frame.h"

namespace qv {

class GameObject;
class HingeJoint2D;

class Bazooka : public Weapon, public ShooterFrame {
 public:
  static constexpr int kShotEvery = 60;
  static constexpr int kCooldown = 220;
  static constexpr int kFreeAt = 170;  // the tube turns freely again 50 steps after the power hit
  static constexpr float kRocketScale = 1.3f;
  static constexpr float kRocketDamage = 0.15f;
  static constexpr float kRecoil = 10;
  static constexpr float kPowerFraction = 5;  // the power rocket gets the impulse divided by this
  static constexpr int kPush = 20, kJump = 35;
  static constexpr float kSteeplyDown = -0.7f;

  Bazooka() {
    PowerAbility = "rocket";
    PowerAbilityBigShot = "big_shot";
  }
  const char* typeName() const override { return "Bazouka"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility, PowerAbilityBigShot}; }

  Pool arrow;  // the rockets
  Ref<GameObject> SuperBullet;
  float SpeedBull = 2.5f;
  Ref<HingeJoint2D> mainHing;
  Ref<GameObject> SuperShootParticle;
  int PowerRecul = kPush;

 private:
  void powerShot();
  void recoil();
  void shoot();
};

// The indicator is invisible while recharging and white when ready.
inline constexpr ReadyColours kBazookaColours{ready::kWhite, ready::kWhite, {0, 0, 0, 0}};

}  // namespace qv
