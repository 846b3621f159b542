// The spear: the weapon arm carries it along the aim while the other arm recoils, and the power hit
// throws a second spear along the remembered aim. The thrown spear flies on its own (it points along
// its path and vanishes shortly after it sticks).
#pragma once

#include "engine/handle.h"
#include "weapons/cooldown_frame.h"

namespace qv {

class GameObject;
class Rigidbody2D;

class Spear : public Weapon, public CooldownFrame {
 public:
  static constexpr int kCooldown = 200;
  static constexpr float kThrow = 25;  // impulse along the remembered aim

  const char* typeName() const override { return "Lancier"; }
  void start() override;
  void fixedUpdate() override;
  WeaponStatus status() const override;
  std::vector<std::string> clips() const override { return {PowerAbility}; }

  Ref<GameObject> Montagne;    // the thrown spear
  Ref<Rigidbody2D> Bras;       // the weapon forearm, carried along the aim
  Ref<Rigidbody2D> AutreBras;  // the other forearm, pushed the other way
  float ReculLance = 1500;

 private:
  void launch();
};

}  // namespace qv
