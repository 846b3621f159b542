// The yo-yo: a ball on a string, pushed along the aim. Its power hit is a blast where the ball is: a
// push zone shoves the other fighter away and the ball hangs frozen there for 50 steps, holding the
// string (and the hand) to the spot, then swings again.
#pragma once

#include "weapons/yoyo_frame.h"

namespace qv {

class Yoyo : public Weapon, public YoyoFrame {
 public:
  static constexpr int kCooldown = 200;
  static constexpr int kPowerSteps = 30;   // yoyoPower at the blast
  static constexpr int kFrozenFrom = 151;  // frozen while the cooldown is at least this: 50 steps
  static constexpr float kPush = 1.2f;     // the handling force's factor over speed

  Yoyo() { PowerAbility = "boom"; }
  const char* typeName() const override { return "Yoyo"; }
  void start() override { yoyo::start(*this, object()); }
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override { yoyo::touched(*this, collision); }
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<GameObject> ExplosionYoyo;          // the burst at the ball
  Ref<GameObject> ExplosionYoyoCollider;  // the push zone, from the side's pool

  bool frozen() const { return Cooldown >= kFrozenFrom; }

 private:
  void blast();
};

}  // namespace qv
