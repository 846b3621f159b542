#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/line_renderer.h"
#include "tests/support/weapon_rig.h"
#include "weapons/hammer.h"

namespace qv {
namespace {

using test::WeaponRig;

TEST(Hammer, StartSetsTheKnockBackAndPutsTheMeterInFront) {
  WeaponRig rig(2);
  rig.m.steps(1);
  Hammer& hammer = rig.weapon<Hammer>();
  EXPECT_EQ(hammer.KnockBack->forceMagnitude, 1035);
  EXPECT_FLOAT_EQ(hammer.KnockBackTaille->radius(), 1.1f);
  EXPECT_STREQ(hammer.SwordCharge->sortingLayer(), "Foreground");
  EXPECT_EQ(hammer.rbSword->object().name(), "Marteau11");
}

TEST(Hammer, TheHandlingForcePushesTheHeadAlongTheAim) {
  WeaponRig rig(2);
  Hammer& hammer = rig.weapon<Hammer>();
  rig.m.steps(5);
  Vec2 before = hammer.rbSword->velocity();
  rig.hold({0, 0.25f});
  rig.m.steps(5);
  EXPECT_GT(hammer.rbSword->velocity().y - before.y, 0.5f);
}

// The spin is a force across the handle in the head's own axes, its turn set by the flick's side; a
// flick straight up burns the meter and pushes nothing.
TEST(Hammer, ThePowerHitSpinsTheHeadByTheFlicksSideAndAStraightFlickOnlyBurnsTheMeter) {
  struct Case {
    Vec2 flick;
    float spin;  // sign of the head's turn about the hand
  };
  for (const Case& c : {Case{{0.25f, 0}, -1}, Case{{-0.25f, 0}, 1}, Case{{0, 0.25f}, 0}}) {
    WeaponRig rig(2);
    Hammer& hammer = rig.weapon<Hammer>();
    rig.m.steps(230);  // past the start lock, meter full
    ASSERT_TRUE(charge::full(hammer.Propulsion));
    hammer.rbSword->setAngularVelocity(0);
    rig.flick(c.flick);
    ASSERT_EQ(hammer.RecupHit, charge::kPowerSteps) << c.flick.x;
    EXPECT_TRUE(hammer.Gaz->activeSelf());
    EXPECT_EQ(hammer.SwordCharge->startColor, (Color{0, 0, 0, 1}));
    float meter = hammer.Propulsion;
    rig.m.steps(10);
    EXPECT_GT(hammer.Propulsion, meter) << "the meter burns";
    float turn = hammer.rbSword->angularVelocity();
    if (c.spin == 0)
      EXPECT_NEAR(turn, 0, 5) << "no push";
    else
      EXPECT_GT(turn * c.spin, 50) << c.flick.x;
  }
}

TEST(Hammer, AfterThePowerHitTheLegsGetNoPushUntilTheMeterIsFullAgain) {
  WeaponRig rig(2);
  Hammer& hammer = rig.weapon<Hammer>();
  rig.m.steps(230);
  rig.flick({0.25f, 0});
  while (!hammer.zeroAtteintGaz) rig.m.steps(1);
  EXPECT_FALSE(hammer.Gaz->activeSelf());
  rig.hold({0.25f, 0});
  // The sword gives the legs the aim again below -3.1; the hammer waits for a full meter.
  while (hammer.Propulsion > -3.3f) {
    rig.m.steps(1);
    ASSERT_EQ(hammer.Jambecode1->WeaponMoove, (Vec2{})) << hammer.Propulsion;
  }
  while (hammer.zeroAtteintGaz) rig.m.steps(1);
  rig.m.steps(2);
  EXPECT_EQ(hammer.Jambecode1->WeaponMoove, (Vec2{0.5f, 0}));
  EXPECT_EQ(hammer.SwordCharge->startColor, hammer.Base);
}

}  // namespace
}  // namespace qv
