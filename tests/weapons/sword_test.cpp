#include <gtest/gtest.h>

#include "../core/match_fixture.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/line_renderer.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"
#include "weapons/sword.h"

namespace qv {
namespace {

// A sword on its own, floating, read from the right stick (one player, right-handed).
struct SwordRig {
  // Set by the scene builder, so declared before the match that runs it.
  Sword* sword = nullptr;
  RightJoystick* stick = nullptr;
  LineRenderer* meter = nullptr;
  GameObject* gas = nullptr;
  test::Match m;

  explicit SwordRig(bool computer = false)
      : m([this, computer](Engine& e, GameManager& gm) {
          gm.OnePlayer = true;
          e.physics().setGravity({0, 0});
          stick = &e.create("Right Joystick").add<RightJoystick>();
          GameObject& fighter = e.create(computer ? "Perso 2" : "Perso");
          if (computer) {
            auto& hand = e.create("bout2", &fighter);
            auto& controller = hand.add<PlayerDirection>();
            controller.PlayerOneOrTwo = true;
            controller.AI = true;
          }
          GameObject& blade = e.create("Sword1", &fighter);
          auto& body = blade.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.6f});
          blade.add<BoxCollider2D>(Vec2{0.22f, 2.6f});
          sword = &blade.add<Sword>();
          sword->PlayerOneOrTwo = computer;
          sword->rbSword = &body;
          sword->rightJoystick = stick;
          gas = &e.create("Gaz", &blade);
          gas->setActive(false);
          sword->Gaz = gas;
          GameObject& charge = e.create("SwordCharge", &blade);
          meter = &charge.add<LineRenderer>();
          meter->setPointCount(2);
          meter->startColor = {0, 1, 1, 1};
          sword->SwordCharge = meter;
          sword->Jambe1 = &e.create("Jambe", &fighter);
          sword->Jambe1->add<Jambe>();
          sword->Jambe2 = &e.create("Jambe 2", &fighter);
          sword->Jambe2->add<Jambe>();
        }) {
    m.gm->LeftUser = false;  // after the game manager's creation, which defaults it to on
  }

  void flick(Vec2 aim) {
    stick->inputVector = {aim.x, aim.y, 0};
    stick->IsTouching = true;
    m.steps(1);
    stick->inputVector = {};
    stick->IsTouching = false;
    m.steps(1);
  }
};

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
