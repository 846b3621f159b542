/*
 * Checks the rules that weapons share, mostly by calling the helpers on plain values without a
 * scene. The charge meter runs downward, so more negative means fuller, and burning brings it back
 * up past zero. Cooldowns count down, and gestures arm on a deflected stick and release when it is
 * let go, both behind the start lock. Only the last test builds fighters, to see which legs and
 * controller a sword finds at its start.
 */
#include <gtest/gtest.h>

#include "tests/support/sword_rig.h"
#include "weapons/weapon_frame.h"

namespace qv {
namespace {

PowerGesture pastStartLock() {
  PowerGesture g;
  g.timeFirsAtt = kStartLock + 1;
  return g;
}

TEST(WeaponFrame, ChargeMeterFillsInTenCallsClampsAtFullAndOpensOnlyFullAfterTheStartLock) {
  float meter = 0;
  // Ten calls bring the meter from 0 to -3.5, about 0.35 each, so after nine it stands near -3.15
  // and is not yet full.
  for (int call = 1; call <= 9; ++call) {
    meter = charge::refill(meter);
    EXPECT_FALSE(charge::full(meter)) << "call " << call;
  }
  meter = charge::refill(meter);
  EXPECT_NEAR(meter, -3.5f, 1e-4f);  // one step past full
  EXPECT_FLOAT_EQ(charge::refill(meter), charge::kFull);

  PowerGesture early;
  early.timeFirsAtt = kStartLock;
  EXPECT_FALSE(charge::gateOpen(charge::kFull, early));
  EXPECT_TRUE(charge::gateOpen(charge::kFull, pastStartLock()));
  EXPECT_FALSE(charge::gateOpen(-3.3f, pastStartLock()));
}

TEST(WeaponFrame, ChargeBurnsUpToJustPastZeroThenStops) {
  // The meter goes from -0.1 to -0.03 to 0.04. The call that crosses zero still reports burning;
  // the next one reports the end and changes nothing.
  float meter = -0.1f;
  EXPECT_TRUE(charge::burn(meter));
  EXPECT_TRUE(charge::burn(meter));  // -0.03 is still at or below zero
  EXPECT_GT(meter, 0);
  float spent = meter;
  EXPECT_FALSE(charge::burn(meter));
  EXPECT_EQ(meter, spent);  // the weapon resets it, not the burn
}

TEST(WeaponFrame, CooldownCountsPastZeroAndIsReadyFromZeroDown) {
  // The counter is not held at zero, so readiness has to mean zero or below: 2, 1, 0, -1 is ready
  // from the third value on.
  int counter = 2;
  cooldown::tick(counter);
  EXPECT_FALSE(cooldown::ready(counter));
  cooldown::tick(counter);
  EXPECT_TRUE(cooldown::ready(counter));
  cooldown::tick(counter);
  EXPECT_EQ(counter, -1);
  EXPECT_TRUE(cooldown::ready(counter));
}

TEST(WeaponFrame, GestureArmsPastTheStartLockAndReleasesOnceWhenTheStickIsLetGo) {
  PowerGesture locked;
  // A counter equal to kStartLock is still locked; the gesture arms from one step later.
  locked.timeFirsAtt = kStartLock;
  EXPECT_FALSE(stepGesture(locked, {1, 0}));
  EXPECT_FALSE(locked.PowerhitReady);

  PowerGesture g = pastStartLock();
  EXPECT_FALSE(stepGesture(g, {0, 1}));
  EXPECT_TRUE(g.PowerhitReady);
  g.JoystickOnZero = true;  // back at the centre with the finger still down
  EXPECT_FALSE(stepGesture(g, {}));
  EXPECT_TRUE(g.PowerhitReady);
  g.JoystickOnZero = false;
  EXPECT_TRUE(stepGesture(g, {}));
  EXPECT_FALSE(g.PowerhitReady);
  EXPECT_TRUE(g.directionChosen);
  // Cleared as a weapon does at its launch. With PowerhitReady already down, a stick at rest
  // cannot release again until a new deflection arms it.
  g.directionChosen = false;
  EXPECT_FALSE(stepGesture(g, {}));  // one release per flick
}

TEST(WeaponFrame, RememberedAimKeepsTheLastAimThatWasNotZero) {
  Vec2 remembered;
  rememberAim(remembered, {0.25f, 0}, 2);
  EXPECT_EQ(remembered, (Vec2{0.5f, 0}));
  rememberAim(remembered, {}, 2);
  EXPECT_EQ(remembered, (Vec2{0.5f, 0}));
}

TEST(WeaponFrame, ThrustFrameFreezesItsRememberedAimWhileTheCooldownIsHigh) {
  ThrustFrame f;
  // One tick takes both counters over their limits, the lock to open and the cooldown to ready, so
  // the aim below can arm at once.
  f.timeFirsAtt = kStartLock;
  f.Cooldown = 1;
  tickThrust(f);
  EXPECT_EQ(f.timeFirsAtt, kStartLock + 1);
  EXPECT_EQ(f.Cooldown, 0);
  EXPECT_EQ(f.yoyoPower, -1);

  EXPECT_FALSE(thrustAim(f, {0.25f, 0}));
  EXPECT_EQ(f.YoyoMoove, (Vec2{1, 0}));  // normalised
  EXPECT_EQ(f.YoyoPower, (Vec2{1, 0}));
  EXPECT_TRUE(f.PowerhitReady);
  EXPECT_TRUE(thrustAim(f, {}));  // let go while cooled down: a release
  // The release leaves the remembered aim in place, which gives the launch a direction although
  // the stick is already back at zero.
  EXPECT_EQ(f.YoyoPower, (Vec2{1, 0}));

  // A launch sets the cooldown: the aim is frozen at 150 and above, and no gesture is read.
  for (int cooldown : {200, ThrustFrame::kFreeze}) {
    f.Cooldown = cooldown;
    EXPECT_FALSE(thrustAim(f, {0, 0.25f}));
    // YoyoMoove keeps following the stick during the freeze; only YoyoPower holds the direction
    // from before it.
    EXPECT_EQ(f.YoyoMoove, (Vec2{0, 1}));
    EXPECT_EQ(f.YoyoPower, (Vec2{1, 0})) << "cooldown " << cooldown;
    EXPECT_FALSE(f.PowerhitReady);
  }
  // One below the freeze the remembered aim follows again, but arming still waits for the cooldown
  // to run out.
  f.Cooldown = ThrustFrame::kFreeze - 1;
  EXPECT_FALSE(thrustAim(f, {0, 0.25f}));
  EXPECT_EQ(f.YoyoPower, (Vec2{0, 1}));
  EXPECT_FALSE(f.PowerhitReady);  // still cooling down
}

TEST(WeaponFrame, StartFindsTheLegsAndTheComputersControllerAndTheLegsGetThePush) {
  test::SwordRig rig(true);
  rig.m.steps(1);
  Sword& sword = *rig.sword;
  EXPECT_EQ(sword.DirPlayer.get(), rig.m.object("bout2").get<PlayerDirection>());
  EXPECT_EQ(sword.SkinChoose.get(), rig.m.gm);
  // An assertion that stops the test, since the lines below dereference both legs.
  ASSERT_TRUE(sword.Jambecode1 && sword.Jambecode2);
  pushLegs(sword, {0.5f, -0.5f});
  EXPECT_EQ(sword.Jambecode1->WeaponMoove, (Vec2{0.5f, -0.5f}));
  EXPECT_EQ(sword.Jambecode2->WeaponMoove, (Vec2{0.5f, -0.5f}));

  test::SwordRig blue;
  blue.m.steps(1);
  EXPECT_FALSE(blue.sword->DirPlayer) << "the Blue side never reads a controller";
}

}  // namespace
}  // namespace qv
