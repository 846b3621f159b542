// The shield: the weapon arm steers it by a handling force, and each power hit is one of two powers
// drawn at random: a charge, in which the shield grows and drives the fighter along the flick with arm
// and torso held stiff, or a shock wave that flies off the shield's face. The boss in the middle shows
// which power comes next: the side's ready colour for the charge, red for the wave.
#pragma once

#include <string>

#include "engine/handle.h"
#include "weapons/weapon_frame.h"

namespace qv {

class GameObject;
class Rigidbody2D;
class SpriteRenderer;

class Shield : public Weapon, public ThrustFrame {
 public:
  static constexpr int kCooldown = 200;
  static constexpr int kChargePower = 0, kWavePower = 1;
  static constexpr float kGrow = 1.7f;
  static constexpr float kChargeDrag = 10000;
  static constexpr int kShrinkAt = 120;   // the charge ends: normal size and drag again
  static constexpr int kStiffUntil = 150;  // arm and torso stiff, shield driven, while above this
  static constexpr float kChargeSpeed = 40;
  static constexpr float kWaveImpulse = 60;
  static constexpr Color kWaveColor{1, 0, 0, 1};
  static constexpr Color kSpentGrey{0.7f, 0.7f, 0.7f, 1};

  const char* typeName() const override { return "Bouclier"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility, ShockWave}; }

  Ref<SpriteRenderer> ImageIsReady;
  Ref<Rigidbody2D> rb;
  float maniment = 3000;
  int Power = 0;
  Ref<GameObject> Shockwave;
  Ref<GameObject> Bras, avantBras, Corps;
  std::string PowerAbility = "rumble";
  std::string ShockWave = "wave";

 private:
  void drawPower();
  void launch();
  void charge();
  void setStiff(int constraints);
};

}  // namespace qv
