// The axe: the weapon arm swings it, and the power hit leaps the fighter up, then slams fighter and
// axe down; where the axe strikes the ground a rock rises, once per power hit. During the power hit
// the axe moves to the side's other weapon layer, which meets the ground.
#pragma once

#include "engine/handle.h"
#include "weapons/cooldown_frame.h"

namespace qv {

class Collider2D;
class GameObject;

class Axe : public Weapon, public CooldownFrame {
 public:
  static constexpr int kCooldown = 270;
  static constexpr int kLeapFrom = 251;                 // leap while the cooldown is at least this (20 steps)
  static constexpr int kSlamFrom = 249, kSlamTo = 211;  // slam on these 39 steps
  static constexpr int kRockFrom = 244;                 // no rock in the first 26 steps
  static constexpr int kRestore = 150;                  // layer and torso rotation back
  static constexpr Vec2 kLeap{150, 1000};               // x scales the aim's horizontal part
  static constexpr Vec2 kSlam{150, -300};
  static constexpr Vec2 kAxeSlam{0, -500};

  const char* typeName() const override { return "Hache"; }
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider2D& other) override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<GameObject> Montagne;  // the rock
  Ref<Rigidbody2D> Bras;     // the weapon forearm, carried along the aim
  Ref<SpriteRenderer> symboleUlt1, symboleUlt2;
  Ref<Rigidbody2D> Corps;  // the torso that leaps and slams
  bool Impact = false;

 private:
  void paintAll(Color colour);
  void launch();
  void move();
};

}  // namespace qv
