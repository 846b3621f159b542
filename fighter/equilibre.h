// Keeps a torso body upright: each step it turns the body by the speed worked out the step before, a
// pull toward upright that grows with the tilt. A stun suspends it while it decays.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class Rigidbody2D;

class Equilibre : public Behaviour {
 public:
  static constexpr float kPull = -5000;

  const char* typeName() const override { return "Equilibre"; }
  int executionOrder() const override;
  void start() override;
  void fixedUpdate() override;

  Ref<Rigidbody2D> rb2D;
  float revSpeed = 50;
  float stun = 0;
  float rot = 0;
};

}  // namespace qv
