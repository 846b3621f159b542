#include <gtest/gtest.h>

#include "content/weapon_defs.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"
#include "weapons/lance.h"

namespace qv {
namespace {

using test::WeaponRig;

TEST(Lance, PowerHitThrustsOnItsHingeForSeventyStepsWithOneSoundPerForwardThrust) {
  WeaponRig rig(20);
  Lance& lance = rig.weapon<Lance>();
  rig.pastStartLock();
  EXPECT_EQ(lance.ImageIsReady->color(), ready::colour(true));

  rig.flick({0.25f, 0}, 3);
  ASSERT_EQ(lance.Cooldown, Lance::kCooldown);
  EXPECT_EQ(lance.yoyoPower, 30);
  EXPECT_EQ(lance.ImageIsReady->color(), ready::kWhite);
  EXPECT_EQ(lance.rb->constraints(), freeze::kRotation);
  // The first thrust goes forward: the anchor climbs the shaft on the launch step.
  EXPECT_NEAR(lance.JointManche->anchor().y, Lance::kRestAnchor.y + lance.NewAnchorSpeed, 1e-5f);
  EXPECT_EQ(rig.sounds.count(lance.PowerAbility), 1);

  // Forward in 10 steps (past 0.65), back in 12 (below -0.1): the anchor sweeps between them.
  float highest = -1, lowest = 1;
  int forwardThrusts = 1;
  bool wasBack = false;
  while (lance.Cooldown > Lance::kThrustsUntil + 1) {
    rig.m.steps(1);
    float y = lance.JointManche->anchor().y;
    highest = std::max(highest, y);
    lowest = std::min(lowest, y);
    if (wasBack && !lance.AvantArriere) ++forwardThrusts;
    wasBack = lance.AvantArriere;
    EXPECT_EQ(lance.rb->constraints(), freeze::kRotation);
  }
  EXPECT_GT(highest, Lance::kFrontAnchor);
  EXPECT_LT(highest, Lance::kFrontAnchor + lance.NewAnchorSpeed + 1e-4f);
  EXPECT_LT(lowest, Lance::kRestAnchor.y);
  EXPECT_EQ(rig.sounds.count(lance.PowerAbility), forwardThrusts);
  EXPECT_GE(forwardThrusts, 3);

  rig.m.steps(1);  // cooldown 130: the thrusts are over
  EXPECT_EQ(lance.JointManche->anchor(), Lance::kRestAnchor);
  EXPECT_EQ(lance.rb->constraints(), freeze::kNone);

  rig.flick({0.25f, 0}, 3);  // cooling down: ignored
  EXPECT_LT(lance.Cooldown, Lance::kThrustsUntil);
  rig.m.steps(lance.Cooldown);
  EXPECT_EQ(lance.ImageIsReady->color(), ready::colour(true));
}

TEST(Lance, ForwardThrustsPullAlongTheFlickNotTheStickOfTheMoment) {
  WeaponRig rig(20);
  Lance& lance = rig.weapon<Lance>();
  rig.pastStartLock();
  rig.flick({0, 0.25f}, 20);
  ASSERT_EQ(lance.Cooldown, Lance::kCooldown);
  Vec2 start = lance.rb->position();
  rig.stick->inputVector = {-0.25f, 0, 0};  // the stick moves on; the thrust keeps the flick's way
  rig.stick->IsTouching = true;
  rig.m.steps(20);
  EXPECT_EQ(lance.YoyoPower, (Vec2{0, 1}));
  EXPECT_GT(lance.rb->position().y - start.y, 1.0f);
}

}  // namespace
}  // namespace qv
