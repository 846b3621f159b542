// Headless play: the fighter stands, walks, jumps and shields with the tuned scene data, and two
// players on one screen each steer their own fighter.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/equilibre.h"
#include "tests/support/duel_scene.h"
#include "engine/input/touch_input.h"

namespace qv {
namespace {

constexpr int kStepsPerSecond = 50;
constexpr float kHalfBodyWidth = 0.22f;

float tilt(const GameObject& torso) { return std::fabs(wrapAngle(torso.rotation())); }

// The bottom of a foot, from the shin's centre.
float footBottom(const GameObject& shin) { return shin.transformPoint({0, -0.345f}).y - 0.15f; }

TEST(Play, AnIdleFighterStandsUprightOnItsFeetWithoutDrifting) {
  test::Duel duel;
  duel.settle();
  GameObject& torso = duel.part("Corps");
  float startX = torso.position().x;
  int upright = 0, grounded = 0;
  float drift = 0;
  const int steps = 10 * kStepsPerSecond;
  for (int i = 0; i < steps; ++i) {
    duel.steps(1);
    if (tilt(torso) < 15) ++upright;
    if (footBottom(duel.part("Pied")) < 0.1f && footBottom(duel.part("Pied 2")) < 0.1f) ++grounded;
    drift = std::max(drift, std::fabs(torso.position().x - startX));
  }
  EXPECT_GE(upright, steps * 95 / 100);
  EXPECT_GE(grounded, steps * 95 / 100);
  EXPECT_LT(drift, kHalfBodyWidth);
}

TEST(Play, AStickHeldSidewaysWalksTheFighterThatWay) {
  test::Duel duel;
  duel.settle();
  GameObject& torso = duel.part("Corps");
  // Left first, away from the Red fighter, then back.
  for (float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side < 0 ? "walking left" : "walking right");
    duel.leftStick().inputVector = {0.25f * side, 0, 0};
    float startX = torso.position().x;
    int upright = 0, swaps = 0, lastState = duel.leg("Jambe").state;
    const int steps = 5 * kStepsPerSecond;
    for (int i = 0; i < steps; ++i) {
      duel.steps(1);
      if (tilt(torso) < 30) ++upright;
      if (duel.leg("Jambe").state != lastState) ++swaps, lastState = duel.leg("Jambe").state;
    }
    EXPECT_GE(side * (torso.position().x - startX) / 5, 3.0f);
    EXPECT_GE(upright, steps * 90 / 100);
    EXPECT_GE(swaps, 2);
    duel.leftStick().inputVector = {};
    duel.steps(kStepsPerSecond);
  }
}

TEST(Play, HoldingTheStickUpAfterALongRestFiresOnePowerJump) {
  test::Duel duel;
  duel.settle();
  duel.steps(10 * kStepsPerSecond);
  GameObject& torso = duel.part("Corps");
  float standingHeight = duel.part("Tete").position().y + 0.36f;
  float startY = torso.position().y;
  PlayerDirection& hand = duel.controller("bout");

  duel.leftStick().inputVector = {0, 0.25f, 0};
  duel.steps(PlayerDirection::kAbilitySteps - 1);
  EXPECT_EQ(hand.AbilityControl, PlayerDirection::kAbilitySteps - 1);
  duel.steps(1);
  EXPECT_EQ(hand.AbilityControl, 0) << "the jump fires on the 45th step";
  duel.leftStick().inputVector = {};
  float top = startY;
  for (int i = 0; i < 2 * kStepsPerSecond; ++i) {
    duel.steps(1);
    top = std::max(top, torso.position().y);
  }
  EXPECT_GE(top - startY, standingHeight);
}

TEST(Play, HoldingTheStickDownRaisesTheShieldForItsLife) {
  test::Duel duel;
  duel.settle();
  // The start freeze keeps the feet off the ground: let them find it first.
  duel.steps(kStepsPerSecond);
  GameObject& shield = *duel.part("bout").parent()->findInChildren("Shield");
  duel.leftStick().inputVector = {0, -0.25f, 0};
  duel.steps(PlayerDirection::kAbilitySteps - 1);
  EXPECT_FALSE(shield.activeSelf());
  duel.steps(1);
  ASSERT_TRUE(shield.activeSelf());
  duel.leftStick().inputVector = {};
  // Rested since the start, so full strength worn once: 140 / 1.4 steps.
  duel.steps(99);
  EXPECT_TRUE(shield.activeSelf());
  duel.steps(1);
  EXPECT_FALSE(shield.activeSelf());
}

// Two fingers on the two halves of the screen, through the touch input and the UI, as on a device.
// A blow that fells a fighter: its balance rests for the stun, then it gets up, even while the other
// fighter's blade keeps touching it as it lies (two fighters lying together used to keep each other
// down for good).
TEST(Play, AFelledFighterGetsUpWithinASecondAndAHalf) {
  struct Case {
    const char* name;
    float push;
    bool blowsWhileDown;
  };
  for (const Case& c : {Case{"light push", 60, false}, Case{"hard push", 160, false},
                        Case{"hard push, blows while down", 160, true}}) {
    SCOPED_TRACE(c.name);
    test::Duel duel;
    duel.settle();
    GameObject& torso = duel.part("Corps");
    Equilibre& upper = *torso.get<Equilibre>();
    Equilibre& lower = *duel.part("Corps 2").get<Equilibre>();
    for (Equilibre* balance : {&upper, &lower}) balance->takeBlow(Equilibre::kMostStun);
    duel.body("Corps").addImpulse({-c.push, 0});
    int down = 0, downFor = 0;
    for (int i = 0; i < 3 * kStepsPerSecond; ++i) {
      duel.steps(1);
      bool lying = tilt(torso) > 45;
      if (lying && c.blowsWhileDown && i % 3 == 0)
        for (Equilibre* balance : {&upper, &lower}) balance->takeBlow(150);
      down += lying;
      downFor = lying ? downFor + 1 : 0;
      EXPECT_LT(downFor, 3 * kStepsPerSecond / 2) << "still down at step " << i;
    }
    EXPECT_GT(down, 0) << "the push should fell it";
    EXPECT_LT(tilt(torso), 30) << "on its feet at the end";
  }
}

TEST(Play, TwoPlayersEachSteerTheirOwnFighter) {
  test::Duel duel;
  duel.settle();
  Engine& engine = duel.engine;
  GameObject& blue = duel.part("Corps");
  GameObject& red = duel.part("Corps d");
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(engine.fixedDeltaTime());
  };
  Vec2 blueStart = blue.position().xy(), redStart = red.position().xy();

  engine.input().pointerDown(1, {300, 300});
  frames(2);
  engine.input().pointerMove(1, {100, 300});
  frames(2 * kStepsPerSecond);
  EXPECT_LT(duel.leftStick().inputVector.x, -0.2f);
  EXPECT_LT(blue.position().x - blueStart.x, -3.0f);
  EXPECT_NEAR(red.position().x, redStart.x, kHalfBodyWidth) << "the left stick must not steer the Red fighter";

  float screenWidth = static_cast<float>(Screen::width());
  engine.input().pointerDown(2, {screenWidth - 300, 300});
  frames(2);
  engine.input().pointerMove(2, {screenWidth - 100, 300});
  float blueBefore = blue.position().x;
  frames(2 * kStepsPerSecond);
  EXPECT_GT(duel.rightStick().inputVector.x, 0.2f);
  EXPECT_LT(duel.leftStick().inputVector.x, -0.2f);
  EXPECT_GT(red.position().x - redStart.x, 3.0f);
  EXPECT_LT(blue.position().x, blueBefore - 3.0f);

  engine.input().pointerUp(1, {100, 300});
  engine.input().pointerUp(2, {screenWidth - 100, 300});
  frames(1);
  EXPECT_FALSE(duel.leftStick().IsTouching);
  EXPECT_EQ(duel.rightStick().inputVector, Vec3{});
}

}  // namespace
}  // namespace qv
