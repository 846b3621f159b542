// The sword's weight on the weapon hand must not spoil the fighter's stand or its walk.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/duel_scene.h"
#include "fighter/jambe.h"

namespace qv {
namespace {

// Without the absolute value a lean to the negative side would pass any upper limit.
float tilt(const GameObject& torso) { return std::fabs(wrapAngle(torso.rotation())); }

TEST(SwordCarry, FighterWithItsSwordStandsUprightAndWalksBothWays) {
  test::DuelPlay duel(test::swordDuel("two-players"));
  duel.fightFor(90);
  GameObject& torso = duel.object("Corps");
  float startX = torso.position().x;
  int upright = 0;
  float drift = 0;
  for (int i = 0; i < 500; ++i) {
    duel.steps(1);
    if (tilt(torso) < 15) ++upright;
    // The farthest distance is kept, so swaying away and coming back still counts as drift.
    drift = std::max(drift, std::fabs(torso.position().x - startX));
  }
  // 25 of the 500 steps may exceed the tilt.
  EXPECT_GE(upright, 475);
  EXPECT_LT(drift, 0.22f);

  for (float side : {-1.0f, 1.0f}) {
    duel.leftStick().inputVector = {0.25f * side, 0, 0};
    float from = torso.position().x;
    int steady = 0;
    for (int i = 0; i < 250; ++i) {
      duel.steps(1);
      if (tilt(torso) < 30) ++steady;
    }
    // 250 steps are 5 seconds, and the sign of side makes either direction positive: at least 15
    // units the right way.
    EXPECT_GE(side * (torso.position().x - from) / 5, 3.0f) << side;
    EXPECT_GE(steady, 225) << side;
    duel.leftStick().inputVector = {};
    // Lets the first walk die down before the next is measured.
    duel.steps(50);
  }
}

}  // namespace
}  // namespace qv
