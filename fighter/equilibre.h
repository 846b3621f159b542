// Keeps a torso body upright: each step it turns the body by the speed worked out the step before, a
// pull toward upright that grows with the tilt. A stun suspends it while it decays.
//
// A fighter that a stun has left lying down gets a moment to get up: until it is back within
// kUprightDegrees, or kGetUpSteps have passed, further blows do not stun it again. Without it, two
// fighters lying together keep stunning each other and never stand up.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class Rigidbody2D;

class Equilibre : public Behaviour {
 public:
  static constexpr float kPull = -5000;
  static constexpr float kDownDegrees = 45;     // tilted more than this: lying down
  static constexpr float kUprightDegrees = 20;  // back within this: on its feet again
  static constexpr int kGetUpSteps = 60;
  static constexpr int kRecoverySteps = 25;
  // Blows on top of blows stun no longer than this does (about 0.7 s).
  static constexpr float kMostStun = 300;

  const char* typeName() const override { return "Equilibre"; }
  int executionOrder() const override;
  void start() override;
  void fixedUpdate() override;

  // A weapon landed: balance is suspended for a while, unless the fighter is getting up.
  void takeBlow(float blow);
  bool gettingUp() const { return gettingUp_ > 0; }

  Ref<Rigidbody2D> rb2D;
  float revSpeed = 50;
  float stun = 0;
  float rot = 0;

 private:
  int gettingUp_ = 0;  // steps left of the get-up moment
};

}  // namespace qv
