/*
 * Takes the electric axe through its three powers, throw, rage and wind, and checks the timing and
 * the clean-up of each. A test picks the power by writing PowerChoice just before the flick, then
 * steps the match and reads the axe's flags, its two sets of hit stats and its effects. The throw
 * is the longest path: out, an automatic return, the catch, then a short re-arming, with the
 * cooldown standing still until the axe is caught.
 */
#include "weapons/electric_axe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/hit_resolution.h"
#include "tests/support/weapon_rig.h"
#include "weapons/telepoter_manager.h"

namespace qv {
namespace {

using test::WeaponRig;

struct AxeRig : WeaponRig {
  DoubleAxe& axe;
  AxeRig() : WeaponRig(31), axe(weapon<DoubleAxe>()) {}
  // The handle carries its own hit stats, apart from those of the blade in lameChar, so each
  // damage change has to be checked on both.
  WeaponCollisionManager& handleHits() const { return *axe.Manche->get<WeaponCollisionManager>(); }
  // True only when the markers on the axe and on its handle are both enabled.
  bool marked() const {
    return axe.object().get<TelepoterManager>()->enabled() && axe.Manche->get<TelepoterManager>()->enabled();
  }
  // Steps until the axe is back in the hand, at most `limit` steps; how many it took.
  int untilCaught(int limit) {
    // A result equal to limit can also mean that the axe never came back, so callers check Throw
    // afterwards.
    int n = 0;
    while (axe.Throw && n < limit) m.steps(1), ++n;
    return n;
  }
  // The choice is overwritten right before the flick, so the test does not depend on which power
  // the axe had drawn.
  void launch(int choice, Vec2 aim = {0.25f, 0}) {
    axe.PowerChoice = choice;
    flick(aim);
  }
};

TEST(ElectricAxe, AThrowFliesOutShocksOnContactComesBackAndIsCaught) {
  AxeRig rig;
  DoubleAxe& axe = rig.axe;
  EXPECT_FALSE(rig.marked()) << "markers off while held";
  rig.pastStartLock();
  rig.launch(DoubleAxe::kThrow);
  ASSERT_TRUE(axe.Throw);
  EXPECT_FALSE(axe.jointArme->enabled());
  EXPECT_TRUE(rig.marked()) << "a thrown axe rides the portals alone";
  EXPECT_FLOAT_EQ(axe.lameChar->DAMAGE, DoubleAxe::kThrownDamage);
  EXPECT_FLOAT_EQ(rig.handleHits().DAMAGE, DoubleAxe::kThrownHandleDamage);
  EXPECT_GT(axe.rbSword->velocity().x, 5);
  EXPECT_EQ(rig.sounds.count("thunder"), 1);
  EXPECT_EQ(axe.IndicColor->color(), ready::kWhite);

  // A contact on the way out sets off one shock, which ends after 0.3 s.
  axe.onCollisionEnter(Collision{});
  EXPECT_TRUE(axe.electricChocWave->enabled());
  EXPECT_TRUE(axe.ElectricWaveEffect->activeSelf());
  // 16 steps of 0.02 s are 0.32 s, just past the end of the shock.
  rig.m.steps(16);
  EXPECT_FALSE(axe.electricChocWave->enabled());
  // Together with the 16 steps above this makes 26, or 0.52 s, just past the start of the return.
  rig.m.steps(10);
  EXPECT_EQ(axe.Cooldown, DoubleAxe::kThrowCooldown) << "frozen while thrown";
  ASSERT_TRUE(axe.Return) << "the return starts after 0.5 s";
  axe.onCollisionEnter(Collision{});
  EXPECT_FALSE(axe.electricChocWave->enabled()) << "no shock on the way back";

  rig.untilCaught(400);
  ASSERT_FALSE(axe.Throw) << "caught";
  rig.m.steps(2);  // re-armed 0.02 s after the catch
  EXPECT_FALSE(rig.marked());
  EXPECT_TRUE(axe.object().activeSelf());
  EXPECT_TRUE(axe.Manche->activeSelf());
  EXPECT_TRUE(axe.jointArme->enabled());
  EXPECT_TRUE(axe.jointArme->useLimits());
  EXPECT_FLOAT_EQ(axe.lameChar->DAMAGE, DoubleAxe::kCaughtDamage);
  EXPECT_FLOAT_EQ(rig.handleHits().DAMAGE, DoubleAxe::kCaughtHandleDamage);
  EXPECT_LT((axe.Manche->position().xy() - rig.hand->position().xy()).length(), 1.2f) << "back in the hand";
  // Read after the catch and compared as a difference, because the cooldown may already have lost
  // a few steps by now.
  float before = axe.Cooldown;
  rig.m.steps(5);
  EXPECT_FLOAT_EQ(axe.Cooldown, before - 5) << "the cooldown runs again";
}

TEST(ElectricAxe, AThrowThatCannotComeBackIsPutBackInTheHand) {
  AxeRig rig;
  rig.pastStartLock();
  rig.launch(DoubleAxe::kThrow);
  rig.m.steps(5);
  // Stuck far from the hand.
  rig.axe.object().setPosition(rig.axe.object().position() + Vec3{30, 0, 0});
  // Fully frozen, the body cannot answer the return pull, so only the time limit can end the
  // throw.
  rig.axe.rbSword->setConstraints(freeze::kAll);
  // The limit of 600 is there to stop a failed return from looping forever; the catch is expected
  // soon after kLongestReturn.
  int steps = rig.untilCaught(600);
  EXPECT_FALSE(rig.axe.Throw);
  EXPECT_GT(steps, DoubleAxe::kLongestReturn);
}

TEST(ElectricAxe, TheRageWindsUpSwingsAndEndsInABlastAtStepFortyOne) {
  AxeRig rig;
  DoubleAxe& axe = rig.axe;
  rig.pastStartLock();
  rig.launch(DoubleAxe::kRage);
  EXPECT_TRUE(axe.rage);
  EXPECT_EQ(axe.Cooldown, DoubleAxe::kRageCooldown);
  Vec2 start = axe.rbSword->position();
  // 15 and 24 steps leave the rage running at 39, and one more ends it. That is the 40th step
  // after launch(), or the 41st counting the launching step.
  rig.m.steps(15);
  // The aim is to the right, so winding up against it means a smaller x.
  EXPECT_LT(axe.rbSword->position().x, start.x - 0.1f) << "wound up against the aim";
  rig.m.steps(24);
  EXPECT_TRUE(axe.rage);
  EXPECT_FALSE(axe.axePunch->activeSelf());
  rig.m.steps(1);
  EXPECT_FALSE(axe.rage);
  ASSERT_TRUE(axe.axePunch->activeSelf());
  EXPECT_LT((axe.axePunch->position().xy() - axe.object().position().xy()).length(), 1.5f)
      << "where the swinging axe was";
  EXPECT_EQ(rig.sounds.count("boom"), 1);
}

TEST(ElectricAxe, TheWindBlowsAlongTheAimBuildsUpStopsAndNeverComesTwiceInARow) {
  AxeRig rig;
  DoubleAxe& axe = rig.axe;
  rig.pastStartLock();
  rig.launch(DoubleAxe::kWind, {0, 0.25f});
  ASSERT_TRUE(axe.Wind);
  EXPECT_NE(axe.PowerChoice, DoubleAxe::kWind);
  ASSERT_TRUE(axe.Vent->activeSelf());
  // Unrotated, -y points down, so an upward aim takes a half turn.
  EXPECT_NEAR(axe.Vent->rotation(), 180, 0.01f) << "its -y along the aim (up)";
  EXPECT_EQ(rig.sounds.count("gale"), 1);
  // The force is zero after 55 steps and negative after 57, and it grows by becoming more
  // negative. 57 + 100 + 82 gives 239 steps with the wind still on; step 240 stops it.
  rig.m.steps(55);
  EXPECT_EQ(axe.WindParam->forceMagnitude, 0) << "building";
  rig.m.steps(2);
  EXPECT_LT(axe.WindParam->forceMagnitude, 0);
  float early = axe.WindParam->forceMagnitude;
  rig.m.steps(100);
  EXPECT_LT(axe.WindParam->forceMagnitude, early) << "growing";
  rig.m.steps(82);
  EXPECT_TRUE(axe.Wind);
  rig.m.steps(1);
  EXPECT_FALSE(axe.Wind);
  EXPECT_EQ(axe.WindParam->forceMagnitude, 0);
  rig.m.steps(6);
  EXPECT_FALSE(axe.Vent->activeSelf()) << "back in the holder";
  // One draw could avoid the wind by luck, so the round is repeated. Each waits out the full
  // cooldown first, since the flick would otherwise be ignored and the forced choice would stay.
  for (int i = 0; i < 8; ++i) {
    rig.m.steps(DoubleAxe::kWindCooldown);
    rig.launch(DoubleAxe::kWind);
    EXPECT_NE(axe.PowerChoice, DoubleAxe::kWind);
  }
}

TEST(ElectricAxe, TheRuneShowsTheDrawnPowerWhileReady) {
  AxeRig rig;
  rig.pastStartLock();
  for (int choice : {DoubleAxe::kThrow, DoubleAxe::kRage, DoubleAxe::kWind}) {
    // Set without a launch, so the axe stays ready and one step is enough to repaint the rune.
    rig.axe.PowerChoice = choice;
    rig.m.steps(1);
    EXPECT_EQ(rig.axe.IndicColor->color(), DoubleAxe::choiceColour(choice));
  }
}

}  // namespace
}  // namespace qv
