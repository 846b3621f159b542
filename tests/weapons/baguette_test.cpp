#include "weapons/baguette.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/weapon_rig.h"
#include "weapons/teleport.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

// Flicks the wand with `power` drawn and gives the wand's pose as the launch placed from it.
struct Pose {
  Vec2 at;
  float rotation;
};
Pose launch(WeaponRig& rig, int power) {
  auto& wand = rig.weapon<Baguette>();
  rig.pastStartLock();
  wand.StatePower = power;
  rig.hold({0.25f, 0}, 1);
  rig.stick->inputVector = {};
  rig.stick->IsTouching = false;
  Pose before{wand.object().position().xy(), wand.object().rotation()};
  rig.m.steps(1);
  EXPECT_EQ(wand.Cooldown, Baguette::kCooldown);
  return before;
}

TEST(Baguette, WithEveryBoltOutABoltLaunchIsSilentAndSpawnsNothingButTheCooldownRuns) {
  WeaponRig rig(5);
  auto& wand = rig.weapon<Baguette>();
  for (auto& bolt : wand.arrow) bolt->setActive(true);
  launch(rig, 0);
  EXPECT_EQ(inFlight(wand.arrow), 3);
  EXPECT_EQ(inFlight(wand.caisse) + inFlight(wand.Teleportation), 0);
  EXPECT_TRUE(rig.sounds.played.empty());
}

// A bolt leaves along the wand's tip; a crate leaves the same way at twice the impulse, turned 45
// degrees and moved one unit along its own -x; it is a wall, not a weapon.
TEST(Baguette, BoltsAndCratesLeaveAlongTheTipAndTheCrateIsTurnedAndShifted) {
  for (int power : {0, 1}) {
    WeaponRig rig(5);
    auto& wand = rig.weapon<Baguette>();
    Pose at = launch(rig, power);
    GameObject& shot = *(power == 0 ? wand.arrow : wand.caisse)[0];
    ASSERT_TRUE(shot.activeSelf());
    float impulse = (power == 0 ? 1 : 2) * wand.speed;
    Vec2 expected = rotate({-impulse, -impulse}, at.rotation) / shot.body()->mass();
    EXPECT_NEAR(distance(shot.body()->velocity(), expected), 0, 0.1f * expected.length()) << power;
    if (power == 1) {
      EXPECT_NEAR(shot.rotation(), at.rotation + Baguette::kCrateTurn, 2);
      Vec2 shifted = at.at + rotate(Baguette::kCrateShift, at.rotation + Baguette::kCrateTurn);
      EXPECT_NEAR(distance(shot.position().xy(), shifted), 0, 0.1f + expected.length() * 0.02f);
      EXPECT_TRUE(shot.compareTag("mur"));
    }
  }
}

// The orb carries the whole fighter to beyond where it flew, 34 steps after the launch, and is gone.
TEST(Baguette, TheOrbCarriesItsFighterBeyondWhereItFlew) {
  WeaponRig rig(5, FighterSide::Blue, RigFighter::Whole);
  auto& wand = rig.weapon<Baguette>();
  GameObject& torso = rig.part(fighterNames(FighterSide::Blue).upperTorso);
  launch(rig, 2);
  GameObject& orb = *wand.Teleportation[0];
  ASSERT_TRUE(orb.activeSelf());
  Vec2 start = torso.position().xy();
  rig.m.steps(teleport::kMove - 2);
  Vec2 orbAt = orb.position().xy();
  ASSERT_GT(distance(orbAt, start), 3) << "the orb flew";
  rig.m.steps(3);
  EXPECT_FALSE(orb.activeSelf());
  EXPECT_LT(distance(torso.position().xy(), orbAt), distance(start, orbAt) * 0.3f);
}

}  // namespace
}  // namespace qv
