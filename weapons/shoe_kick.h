// The shoes have no power hit; a shoe hurts only when it kicks. A fighter walking into a shoe that
// stands still takes nothing: the shoe's hit resolver gets its damage only while the shoe moves at
// kicking speed.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class WeaponCollisionManager;

class ShoeKick : public Behaviour {
 public:
  const char* typeName() const override { return "ShoeKick"; }
  int executionOrder() const override;
  void fixedUpdate() override;

  Ref<WeaponCollisionManager> hits;
  float damage = 0.02f;  // what a kick takes
  float kickSpeed = 3;   // units per second
};

}  // namespace qv
