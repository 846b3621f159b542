// The numbers that make the ragdoll stand, walk and jump. They work together: the stand strength,
// the held body's mass, gravity and the step length decide whether a fighter stands still, squats or
// hops, so change them together and rerun the fighter play tests.
#pragma once

#include "engine/math.h"

namespace qv {

struct FighterTuning {
  float partFriction = 0.2f;
  float linearDrag = 0.25f;
  float angularDrag = 5;
  // Masses. The upper torso carries about a third of the fighter: that is what gives the upright
  // pull its authority.
  float headMass = 0.85f;
  float upperTorsoMass = 5.6f;
  float lowerTorsoMass = 3.0f;
  float thighMass = 1.0f;
  float shinMass = 1.05f;
  float upperArmMass = 0.6f;
  float forearmMass = 0.5f;
  float handMass = 1.2f;
  float otherHandMass = 0.4f;
  // Joint limits, degrees either way.
  float neckLimit = 40;
  float waistLimit = 25;
  float hipLimit = 70;  // the gait swaps legs past 45, so this must be well above it
  float kneeLimit = 40;
  float legSpeed = 620;        // degrees per second
  // Held-up speed while standing is this + 5.5: negative on purpose, a gentle lift.
  float standStrength = -2.5f;
  float handSpeed = 10.5f;
};

struct WorldTuning {
  Vec2 gravity{0, -20};
  float groundFriction = 0.65f;
};

}  // namespace qv
