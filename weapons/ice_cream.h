// The ice cream: a cone held in the weapon hand and pushed along the aim; the power hit throws its
// scoop out of the cone's opening. The scoop falls, and vanishes just after it touches anything.
#pragma once

#include "engine/handle.h"
#include "weapons/cooldown_frame.h"

namespace qv {

class GameObject;

class IceCream : public Weapon, public CooldownFrame {
 public:
  static constexpr int kCooldown = 150;
  static constexpr Vec2 kThrow{0, -30};  // in the turned scoop's own axes: out of the opening
  static constexpr Color kRedReady{1, 0, 0, 1};

  const char* typeName() const override { return "IceCream"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<GameObject> Montagne;  // the scoop

 private:
  void launch();
};

}  // namespace qv
