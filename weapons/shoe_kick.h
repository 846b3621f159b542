// The shoes have no power hit; a shoe hurts only when it kicks (weapons/kick_gate.h).
#pragma once

#include "weapons/weapon_frame.h"
#include "engine/handle.h"

namespace qv {

class WeaponCollisionManager;

class ShoeKick : public Weapon {
 public:
  const char* typeName() const override { return "ShoeKick"; }
  void fixedUpdate() override;
  // No gate and no power hit: the trace shows the shoes as worn, and nothing more.
  WeaponStatus status() const override { return {}; }
  std::vector<std::string> clips() const override { return {}; }

  Ref<WeaponCollisionManager> hits;
  float damage = 0.02f;  // what a kick takes
  float kickSpeed = 3;   // units per second
};

}  // namespace qv
