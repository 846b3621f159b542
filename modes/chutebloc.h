// A crumbling block: the first touch starts it shrinking, and it is gone 272 steps later.
#pragma once

#include "engine/component.h"

namespace qv {

class chutebloc : public Behaviour {
 public:
  static constexpr float kAuthoredScale = 5.48f;  // the block's scale before the first touch
  static constexpr float kShrinkPerStep = 0.02f;
  static constexpr float kGoneBelow = 0.05f;

  const char* typeName() const override { return "chutebloc"; }
  void onCollisionEnter(const Collision&) override;
  void fixedUpdate() override;

  float time = 0;  // remaining size; 0 until touched
};

}  // namespace qv
