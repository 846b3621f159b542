/*
 * Checks the iron hand's three powers, flame, flight and laser, from the flick that launches them
 * to their end. One parameterised test covers what the launches have in common, and separate tests
 * follow the flame and the flight through their countdown. Cooldown drives those phases: freeing
 * the fist, shedding puffs and stopping the jet all happen at set values of it. A last test cuts a
 * power short and expects nothing to be left running.
 */
#include "weapons/iron_hand.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

// A whole floating fighter holding the iron hand, past the start lock, with `power` drawn next.
struct IronHandRig {
  WeaponRig rig{29, FighterSide::Blue, RigFighter::Whole};
  IronHand& hand = rig.weapon<IronHand>();

  explicit IronHandRig(int power) {
    rig.pastStartLock();
    hand.StatePower = power;
  }
  void flick(Vec2 aim) { rig.flick(aim, 4); }
};

// What sets one launch apart: the StatePower value, the cooldown it starts and the sound clip it
// plays.
struct PowerLaunch {
  int power;
  int cooldown;
  const char* clip;
};

class IronHandPower : public ::testing::TestWithParam<PowerLaunch> {};

// Each power from its release: the cooldown it sets, its clip, its part out, the palm light spent.
TEST_P(IronHandPower, TheReleaseLaunchesTheDrawnPower) {
  const PowerLaunch& p = GetParam();
  IronHandRig r(p.power);
  r.rig.m.steps(1);
  EXPECT_EQ(r.hand.Indic->color(), random_power::colourIn(random_power::kColours, p.power, IronHand::kReadyAlpha));
  EXPECT_TRUE(r.hand.Logos[static_cast<size_t>(p.power)]->activeSelf()) << "the logo of the power to come";
  r.flick({0.25f, 0});
  EXPECT_EQ(r.hand.Cooldown, p.cooldown);
  EXPECT_EQ(r.rig.sounds.count(p.clip), 1);
  EXPECT_EQ(r.hand.Indic->color(), (Color{1, 1, 1, IronHand::kSpentAlpha}));
  for (const Ref<GameObject>& logo : r.hand.Logos) EXPECT_FALSE(logo->activeSelf());
  // The order matters: the index is the power's number, 0 flame, 1 jet, 2 laser, so exactly the
  // part matching the drawn power may be active.
  GameObject* out[] = {r.hand.Flamme.get(), r.hand.Propulsion.get(), r.hand.Laser.get()};
  for (int i = 0; i < IronHand::kPowers; ++i) EXPECT_EQ(out[i]->activeSelf(), i == p.power) << i;
  EXPECT_EQ(r.hand.flametrow, p.power == 0);
  EXPECT_EQ(r.hand.Flight, p.power == 1);
  if (p.power == 0) {
    EXPECT_EQ(r.hand.rb->constraints(), freeze::kRotation) << "the fist holds its aim";
  }
  if (p.power == 2) {
    Vec2 v = r.hand.Laser->body()->velocity();
    EXPECT_NEAR(v.x, IronHand::kLaserImpulse / r.hand.Laser->body()->mass(), 1);
    EXPECT_NEAR(v.y, 0, 1);
  }
}

// Flight is the only power with its own cooldown; the flame and the laser share kCooldown.
INSTANTIATE_TEST_SUITE_P(Powers, IronHandPower,
                         ::testing::Values(PowerLaunch{0, IronHand::kCooldown, "fire"},
                                           PowerLaunch{1, IronHand::kFlightCooldown, "jet"},
                                           PowerLaunch{2, IronHand::kCooldown, "beam"}));

TEST(IronHand, TheFlameShedsSevenPuffsFreesTheFistAfterFifteenStepsAndEndsAtThirty) {
  IronHandRig r(0);
  r.flick({0.25f, 0});
  int puffs = 0;
  // The step comes first in the loop, so the checks see the counter from one below kCooldown down
  // to kFlameEnds itself.
  while (r.hand.Cooldown > IronHand::kFlameEnds) {
    r.rig.m.steps(1);
    int c = r.hand.Cooldown;
    // The fist keeps its turn locked for the first fifteen steps and is free from the step on
    // which the counter reaches kFistFreed.
    EXPECT_EQ(r.hand.rb->constraints(), c > IronHand::kFistFreed ? freeze::kRotation : freeze::kNone) << c;
    GameObject& puff = *r.hand.FlammeEffect;
    Vec2 fist = r.hand.object().position().xy();
    // A puff leaves the fist every 15 steps at 10 u/s.
    if (c % IronHand::kPuffEvery == 0 && c > IronHand::kFlameEnds) {
      // With a puff every 15 steps and the end at 30, the counted values are 135, 120, 105, 90,
      // 75, 60 and 45, which makes seven.
      ++puffs;
      ASSERT_TRUE(puff.activeSelf()) << c;
      EXPECT_LT((puff.position().xy() - fist).length(), 0.35f) << c;
      EXPECT_NEAR(puff.body()->velocity().length(), IronHand::kPuffImpulse / puff.body()->mass(), 1);
    }
    // The last two steps are left out because the flame object ends on a timer of its own at about
    // that moment.
    if (c > IronHand::kFlameEnds + 1) {
      EXPECT_TRUE(r.hand.Flamme->activeSelf()) << c;
      EXPECT_LT((r.hand.Flamme->position().xy() - fist).length(), 0.3f) << "the flame rides on the fist";
    }
  }
  EXPECT_EQ(puffs, 7);
  EXPECT_FALSE(r.hand.flametrow);
  EXPECT_FALSE(r.hand.FlammeEffect->activeSelf()) << "the last puff is placed and at once put out";
  EXPECT_FALSE(r.hand.Flamme->activeSelf()) << "the flame's own timer ended it with the flight of puffs";
}

TEST(IronHand, AimingDownLiftsTheFighterForEightyStepsAndTheHandIsReadyAfterAHundred) {
  IronHandRig r(1);
  Rigidbody2D& torso = *r.hand.Corps;
  r.flick({0, -0.25f});
  EXPECT_TRUE(r.hand.Propulsion->activeSelf());
  // The torso is stopped first, so any upward speed found later was gained from the jet.
  torso.setVelocity({});
  r.rig.m.steps(20);
  EXPECT_GT(torso.velocity().y, 1) << "pushed up by 1.5 x 270";
  // By the test's name the cooldown starts at 100 and the lift lasts 80 steps, so after the first
  // 20 this runs 100 - 20 - 20 = 60 more.
  r.rig.m.steps(IronHand::kFlightCooldown - IronHand::kFlightEnds - 20);
  EXPECT_EQ(r.hand.Cooldown, IronHand::kFlightEnds);
  EXPECT_FALSE(r.hand.Flight);
  EXPECT_FALSE(r.hand.Propulsion->activeSelf());
  r.rig.m.steps(IronHand::kFlightEnds);
  EXPECT_EQ(r.hand.Cooldown, 0) << "ready again";
}

TEST(IronHand, AFlightWithAFlatAimLiftsNothing) {
  IronHandRig r(1);
  Rigidbody2D& torso = *r.hand.Corps;
  r.flick({0.25f, 0});
  ASSERT_TRUE(r.hand.Flight);
  // The lift depends on the vertical part of the aim, so a level flick starts the flight and
  // spends the power without pushing the torso up.
  ASSERT_EQ(r.hand.Power.y, 0);
  Vec2 before = torso.velocity();
  r.rig.m.steps(30);
  EXPECT_NEAR(torso.velocity().y, before.y, 0.3f);
}

// A fist switched off mid-power (a knock-out, the fight's end) leaves nothing burning and the fist free.
TEST(IronHand, SwitchedOffMidPowerItPutsOutTheFlameAndTheJet) {
  // Only the flame and the flight are cut short here, the two powers that set a running flag on
  // the hand.
  for (int power : {0, 1}) {
    IronHandRig r(power);
    r.flick({0.25f, 0});
    // Five steps in, the flame still locks the fist's turn, so finding it free afterwards shows
    // that switching off released it.
    r.rig.m.steps(5);
    r.hand.object().setActive(false);
    EXPECT_FALSE(r.hand.Flamme->activeSelf());
    EXPECT_FALSE(r.hand.FlammeEffect->activeSelf());
    EXPECT_FALSE(r.hand.Propulsion->activeSelf());
    EXPECT_FALSE(r.hand.flametrow || r.hand.Flight);
    EXPECT_EQ(r.hand.rb->constraints(), freeze::kNone);
  }
}

}  // namespace
}  // namespace qv
