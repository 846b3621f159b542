#include <gtest/gtest.h>

#include "tests/support/sword_rig.h"

namespace qv {
namespace {

using test::SwordRig;

TEST(Sword, MeterRefillsFromSevenTenthsOfASecondAndIsFullAfterTheTenthCall) {
  SwordRig rig;
  rig.m.steps(35);  // 0.70 s: the first refill is due after this step
  EXPECT_NEAR(rig.sword->Propulsion, -0.35f, 1e-5f);
  rig.m.steps(20 * 8);  // eight more refills, 0.4 s apart
  EXPECT_NEAR(rig.sword->Propulsion, -3.15f, 1e-4f);
  rig.m.steps(20);
  EXPECT_NEAR(rig.sword->Propulsion, -3.5f, 1e-4f);
  rig.m.steps(20);
  EXPECT_FLOAT_EQ(rig.sword->Propulsion, Sword::kFull);
  EXPECT_FLOAT_EQ(rig.meter->point(1).y, Sword::kFull);
}

TEST(Sword, FlickWithAFullMeterLaunchesThePowerHitAlongTheFlick) {
  SwordRig rig;
  rig.m.steps(230);  // past the start lock, meter full
  ASSERT_LE(rig.sword->Propulsion, Sword::kFull);
  Vec2 before = rig.sword->rbSword->position();
  rig.flick({0.25f, 0});
  EXPECT_EQ(rig.sword->RecupHit, Sword::kPowerSteps);
  EXPECT_TRUE(rig.gas->activeSelf());
  EXPECT_EQ(rig.meter->startColor, (Color{0, 0, 0, 1}));

  // The aim stays locked on the flick while the stick points elsewhere.
  rig.stick->inputVector = {0, -0.25f, 0};
  rig.stick->IsTouching = true;
  rig.m.steps(20);
  EXPECT_EQ(rig.sword->Powerhit, (Vec2{0.5f, 0}));
  EXPECT_EQ(rig.sword->Jambecode1->WeaponMoove, (Vec2{0.5f, 0}));  // the legs walk the fighter along
  EXPECT_EQ(rig.sword->Jambecode2->WeaponMoove, (Vec2{0.5f, 0}));
  Vec2 moved = rig.sword->rbSword->position() - before;
  EXPECT_GT(moved.x, 5.0f);  // 20 u/s for about 0.4 s
  EXPECT_NEAR(moved.y, 0, 0.05f);
}

TEST(Sword, GateClosedOrStartLockRunningSwallowsTheRelease) {
  {
    SwordRig rig;  // meter full by hand, but within the first 100 steps
    rig.sword->Propulsion = -3.4f;
    rig.m.steps(50);
    rig.flick({0, 0.25f});
    EXPECT_EQ(rig.sword->RecupHit, 0);
    EXPECT_FALSE(rig.sword->PowerhitReady);
  }
  {
    SwordRig rig;  // past the lock, meter at -2.45
    rig.m.steps(150);
    ASSERT_GT(rig.sword->Propulsion, Sword::kFull);
    rig.flick({0, 0.25f});
    EXPECT_EQ(rig.sword->RecupHit, 0);
    EXPECT_FALSE(rig.gas->activeSelf());
    EXPECT_EQ(rig.meter->startColor, (Color{0, 1, 1, 1}));
    EXPECT_FALSE(rig.sword->directionChosen);  // used up
  }
}

TEST(Sword, ReleaseWaitsForTheFingerToLift) {
  SwordRig rig;
  rig.m.steps(230);
  rig.stick->inputVector = {0.25f, 0, 0};
  rig.stick->IsTouching = true;
  rig.m.steps(1);
  rig.stick->inputVector = {};  // back to the centre, finger still down
  rig.m.steps(3);
  EXPECT_EQ(rig.sword->RecupHit, 0);
  EXPECT_TRUE(rig.sword->PowerhitReady);
  rig.stick->IsTouching = false;
  rig.m.steps(1);
  EXPECT_EQ(rig.sword->RecupHit, Sword::kPowerSteps);
}

TEST(Sword, SpentMeterStopsTheBladeAndHoldsTheLegsUntilItRefillsPastThreePointOne) {
  SwordRig rig;
  rig.m.steps(230);
  rig.flick({0.25f, 0});
  // The meter burns 0.07 a step (slowed by the refills): it passes zero within the countdown.
  int steps = 0;
  while (!rig.sword->zeroAtteintGaz && steps < 100) rig.m.steps(1), ++steps;
  ASSERT_TRUE(rig.sword->zeroAtteintGaz);
  EXPECT_FALSE(rig.gas->activeSelf());
  EXPECT_EQ(rig.sword->Propulsion, 0);

  rig.stick->inputVector = {0.25f, 0, 0};
  rig.stick->IsTouching = true;
  while (rig.sword->Propulsion > Sword::kLegsBack) {
    rig.m.steps(1);
    if (rig.sword->Propulsion > Sword::kLegsBack) {
      ASSERT_EQ(rig.sword->Powerhit, (Vec2{})) << "legs must get nothing while the meter is this low";
    }
  }
  rig.m.steps(1);
  EXPECT_EQ(rig.sword->Powerhit, (Vec2{0.5f, 0}));
  rig.m.steps(40);
  EXPECT_FALSE(rig.sword->zeroAtteintGaz);
  EXPECT_EQ(rig.meter->startColor, (Color{0, 1, 1, 1}));
}

TEST(Sword, BetweenThreePointOneAndFullTheLegsGetTheAimWhileTheMeterStaysBlack) {
  SwordRig rig;
  rig.m.steps(230);
  rig.flick({0.25f, 0});
  while (!rig.sword->zeroAtteintGaz) rig.m.steps(1);
  rig.m.steps(40);  // countdown over
  rig.sword->Propulsion = -3.2f;
  rig.stick->inputVector = {0, 0.25f, 0};
  rig.stick->IsTouching = true;
  rig.m.steps(1);
  EXPECT_EQ(rig.sword->Powerhit, (Vec2{0, 0.5f}));
  EXPECT_TRUE(rig.sword->zeroAtteintGaz);
  EXPECT_EQ(rig.meter->startColor, (Color{0, 0, 0, 1}));
}

TEST(Sword, ComputerReleasesOnAnyZeroStepOfItsController) {
  SwordRig rig(true);
  auto* controller = rig.m.object("bout2").get<PlayerDirection>();
  rig.m.steps(1);
  controller->cancelInvoke("lul");  // no decisions of its own: the test steers it
  controller->PowerWeapon = 10000;  // and no chasing
  rig.m.steps(229);
  controller->Devx = 1;  // the controller's direction becomes (1, 0)
  rig.m.steps(2);
  EXPECT_TRUE(rig.sword->PowerhitReady);
  EXPECT_FALSE(rig.sword->JoystickOnZero);
  rig.stick->IsTouching = true;  // a finger on the stick means nothing to the computer's weapon
  controller->Devx = 0;
  rig.m.steps(2);
  EXPECT_EQ(rig.sword->RecupHit, Sword::kPowerSteps - 1);
}

}  // namespace
}  // namespace qv
