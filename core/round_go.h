// An arena part that starts turning after three seconds, one way or the other at random.
#pragma once

#include "engine/component.h"

namespace qv {

class roundGo : public Behaviour {
 public:
  static constexpr int kStartAfter = 150;

  const char* typeName() const override { return "roundGo"; }
  void start() override;
  void fixedUpdate() override;

  float turnSpeed = 1;  // degrees per step
  int time = 0;
  int sens = 0;
};

}  // namespace qv
