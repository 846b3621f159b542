// On the root of a pooled survival enemy: a copy that fell on the kill zone leaves the pool's play a
// moment later, and a copy brought back by its spawner stands up whole again (joints, colliders, life).
#pragma once

#include "engine/component.h"

namespace qv {

class PooledEnemy : public Behaviour {
 public:
  // Steps a fallen enemy stays in sight before its copy goes back to the pool.
  static constexpr int kFallenSteps = 50;

  const char* typeName() const override { return "PooledEnemy"; }
  void onEnable() override;
  void fixedUpdate() override;

  int fallenFor = 0;
};

}  // namespace qv
