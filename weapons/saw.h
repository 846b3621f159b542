// The saw: the weapon arm is pushed along the aim. Its power hit makes every part of the saw but its
// own handle five times longer for 85 steps, blade colliders included, so it reaches across the arena.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "weapons/cooldown_frame.h"

namespace qv {

class Saw : public Weapon, public CooldownFrame {
 public:
  static constexpr int kCooldown = 220;
  static constexpr int kShrinkAt = 135;  // 85 steps after the launch
  static constexpr float kStretch = 5;

  Saw() { PowerAbility = "saw"; }
  const char* typeName() const override { return "SCi"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<Rigidbody2D> Bras;  // the forearm, which the handling force pushes

 private:
  // Multiplies (or divides back) the local y scale of every object of the saw that does not carry
  // the saw itself.
  void stretchBlades(bool longer);
};

}  // namespace qv
