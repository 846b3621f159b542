// The katana: a long blade pushed along the aim. Its power hit sets the blade on fire and makes the
// handling force ten times stronger until the fire dies, so the blade drags its fighter along.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "weapons/cooldown_frame.h"

namespace qv {

class GameObject;

class Katana : public Weapon, public CooldownFrame {
 public:
  static constexpr int kCooldown = 375;
  static constexpr int kFire = 150;
  static constexpr float kFireBoost = 10;
  static constexpr Color kFiring{1, 1, 1, 0.3f};

  Katana() { PowerAbility = "fire"; }
  const char* typeName() const override { return "katana"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<GameObject> fire;
  int FireCooldown = 0;  // steps of fire left
};

}  // namespace qv
