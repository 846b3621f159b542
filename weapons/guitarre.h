// The guitar: a held guitar whose power hit is one of three, drawn at random and shown by the colour
// of its note: a laser out of the guitar's body (the guitar's turn held while it fires), an upward
// blast that follows the guitar, or a swarm of notes sent along the aim. The guitar's body end is its
// +x, where the laser comes out.
#pragma once

#include <string>

#include "engine/handle.h"
#include "weapons/random_power.h"

namespace qv {

class GameObject;

class Guitarre : public Weapon, public RandomPowerFrame {
 public:
  static constexpr int kCooldown = 150;
  static constexpr int kPowers = 3;       // 0 laser, 1 upward blast, 2 note attack
  static constexpr int kFollowAbove = 60;  // the laser and the blast follow while the cooldown is above this
  static constexpr int kLaserBlock = 80;   // steps the guitar's turn is held by a laser
  static constexpr float kLaserTurn = -90;

  const char* typeName() const override { return "Guitarre"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override {
    return {PowerAbilityATTACK, PowerAbilityMONTE, PowerAbilitySTAGNE};
  }

  Ref<GameObject> Laser, UpSouffle, RandomAttackNote;
  std::string PowerAbilityATTACK = "guitar_1", PowerAbilityMONTE = "guitar_3", PowerAbilitySTAGNE = "guitar_2";
  int CountLaserBlock = 0;
  float noteSpeed = 6;     // the swarm's drift along the aim, units a second
  float noteSpin = 240;    // and its turn, degrees a second

 private:
  void follow();
  void launch();
  void play(const std::string& clip);
};

}  // namespace qv
