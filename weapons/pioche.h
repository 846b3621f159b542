// The pickaxe: a held pick whose power hit is one of three, drawn at random and shown by its logo
// while the pick is ready: a thrown stick of dynamite, a rock rising ahead of the pick, or a piston
// block shooting out ahead of it. The pick points along its own -x, so "ahead" is its -x.
#pragma once

#include "engine/handle.h"
#include "weapons/random_power.h"

namespace qv {

class GameObject;

class Pioche : public Weapon, public RandomPowerFrame {
 public:
  static constexpr int kCooldown = 150;
  static constexpr int kPowers = 3;  // 0 dynamite, 1 rock, 2 piston
  static constexpr float kThrow = 4;  // the dynamite's impulse along the remembered aim
  static constexpr Vec2 kAhead{-2, 0};  // where the rock and the piston appear, in the pick's axes

  const char* typeName() const override { return "Pioche"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<GameObject> Tnt, Rock, Piston;
  Ref<GameObject> Logo;  // the frame of the logos
  Ref<GameObject> TntLogo, RockLogo, PistonLogo;

 private:
  GameObject* logoOf(int power) const;
  void showLogo();
  void launch();
  void placeAhead(GameObject& part, float turn) const;
};

}  // namespace qv
