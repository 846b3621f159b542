// Water: the wave sprite's width wanders slowly between two bounds, so it seems to roll.
#pragma once

#include "engine/component.h"

namespace qv {

class waveModulation : public Behaviour {
 public:
  static constexpr float kLow = 0.02f, kHigh = 0.06f, kStep = 0.0001f;

  const char* typeName() const override { return "waveModulation"; }
  void start() override;
  void fixedUpdate() override;

  float Mod = 0;  // the x scale
  bool Grow = false;
};

}  // namespace qv
