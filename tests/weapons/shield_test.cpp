/*
 * Launches the shield's two powers, a charge and a shock wave, and follows each along the
 * cooldown, which serves as the clock for stiffness, growth, drag and the next draw. The first two
 * tests force a power to check its effects from launch to end. The last one forces only the first
 * launch and then lets the shield draw for itself.
 */
#include <gtest/gtest.h>

#include "content/weapon_defs.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"
#include "weapons/shield.h"

namespace qv {
namespace {

using test::WeaponRig;

struct ShieldRig : WeaponRig {
  Shield& shield;
  // Power is set after the start lock has run out and before the flick, so the launch uses the
  // requested power and not a drawn one.
  explicit ShieldRig(int power) : WeaponRig(22), shield(weapon<Shield>()) {
    pastStartLock();
    shield.Power = power;
  }
  int torsoConstraints() { return m.object("Corps").body()->constraints(); }
};

TEST(Shield, ChargeGrowsTheShieldAndDrivesItAlongTheFlickWithArmAndTorsoStiff) {
  ShieldRig rig(Shield::kChargePower);
  Shield& shield = rig.shield;
  // A copy taken before the launch, so both the growth and the return to normal are measured
  // against the resting size.
  Vec3 scale = shield.object().localScale();
  rig.flick({0.25f, 0}, 10);
  ASSERT_EQ(shield.Cooldown, Shield::kCooldown);
  EXPECT_EQ(rig.sounds.count("rumble"), 1);
  EXPECT_EQ(rig.sounds.count("wave"), 0);
  EXPECT_NEAR(shield.object().localScale().x, scale.x * Shield::kGrow, 1e-5f);
  EXPECT_EQ(shield.rb->linearDrag(), Shield::kChargeDrag);
  EXPECT_EQ(shield.ImageIsReady->color(), Shield::kSpentGrey);
  EXPECT_FALSE(shield.Shockwave->activeSelf());

  Vec2 start = shield.rb->position();
  rig.m.steps(29);  // step 30 after the launch: still stiff
  EXPECT_EQ(rig.torsoConstraints(), freeze::kRotation);
  EXPECT_GT(shield.rb->position().x - start.x, 0.5f) << "driven along the flick";
  rig.m.steps(20);  // step 50: cleared and set again in the same step
  EXPECT_EQ(shield.Cooldown, Shield::kStiffUntil + 1);
  EXPECT_EQ(rig.torsoConstraints(), freeze::kRotation);
  rig.m.steps(1);  // step 51: cleared for good
  EXPECT_EQ(rig.torsoConstraints(), freeze::kNone);
  EXPECT_EQ(shield.rb->constraints(), freeze::kNone);

  // Stops one step short: the cooldown reads kShrinkAt + 1, which is 121, so the drag must still
  // be on.
  rig.m.steps(shield.Cooldown - Shield::kShrinkAt - 1);
  EXPECT_EQ(shield.rb->linearDrag(), Shield::kChargeDrag);
  rig.m.steps(1);  // cooldown 120: the charge is over
  EXPECT_NEAR(shield.object().localScale().x, scale.x, 1e-5f);
  EXPECT_EQ(shield.rb->linearDrag(), 0);
}

TEST(Shield, ShockWaveLeavesTheShieldsFaceAndGoesBackToThePool) {
  ShieldRig rig(Shield::kWavePower);
  Shield& shield = rig.shield;
  Vec3 scale = shield.object().localScale();
  rig.flick({0.25f, 0}, 10);
  ASSERT_EQ(shield.Cooldown, Shield::kCooldown);
  GameObject& wave = *shield.Shockwave;
  EXPECT_EQ(wave.parent(), rig.pools);
  ASSERT_TRUE(wave.activeSelf());
  EXPECT_EQ(rig.sounds.count("wave"), 1);
  EXPECT_EQ(rig.sounds.count("rumble"), 0);
  EXPECT_EQ(shield.object().localScale(), scale) << "a wave does not grow the shield";
  rig.m.steps(1);
  // Face and flight are read after the same step, since the shield can turn from one step to the
  // next. A dot product above 0.9 allows about 26 degrees between them.
  Vec2 face = shield.object().right();
  Vec2 flight = wave.body()->velocity();
  EXPECT_GT(flight.length(), 10.0f);
  EXPECT_GT(dot(flight.normalized(), face), 0.9f) << "the wave leaves along the shield's face";
  EXPECT_EQ(shield.status().loose, 1);
  rig.m.steps(60);
  EXPECT_FALSE(wave.activeSelf());
  EXPECT_EQ(shield.status().loose, 0);
}

TEST(Shield, ThePowerIsDrawnAgainOnlyWhenTheCooldownReachesZero) {
  ShieldRig rig(Shield::kWavePower);
  Shield& shield = rig.shield;
  rig.flick({0.25f, 0}, 3);
  // Indexed by Power, so both powers must be 0 or 1. The forced first power is not counted, only
  // the twelve draws that follow.
  int seen[2] = {0, 0};
  for (int launch = 0; launch < 12; ++launch) {
    // Leaves the cooldown at 1, the last step on which the indicator must still be grey; the next
    // step reaches zero and draws.
    rig.m.steps(shield.Cooldown - 1);
    ASSERT_EQ(shield.Cooldown, 1);
    EXPECT_EQ(shield.ImageIsReady->color(), Shield::kSpentGrey);
    rig.m.steps(1);
    ++seen[shield.Power];
    Color shown = shield.Power == Shield::kChargePower ? ready::colour(true) : Shield::kWaveColor;
    EXPECT_EQ(shield.ImageIsReady->color(), shown);
    int drawn = shield.Power;
    rig.m.steps(5);
    EXPECT_EQ(shield.Power, drawn) << "kept until the next launch";
    // Launches the power just drawn and so starts the cooldown that the next pass waits out.
    rig.flick({0.25f, 0}, 10);
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

}  // namespace
}  // namespace qv
