/*
 * Follows the axe's power hit from launch to recovery, and the rock it raises. The tests put
 * weapon 19 on a whole fighter and use Cooldown as the clock: it starts at kCooldown on launch and
 * loses one a step, and the leap, the slam, the layer change and the strike window are all checked
 * against it. The strike test calls onTriggerEnter itself, so the number of steps run before the
 * call decides when in the power hit the strike falls.
 */
#include "weapons/axe.h"

#include <gtest/gtest.h>

#include "core/layers.h"
#include "engine/physics/physics.h"
#include "tests/support/sound_log.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

// Launches the axe's power hit on `side`: by a flick on Blue, by the computer letting go on Red.
void launch(WeaponRig& rig, FighterSide side) {
  // The wait comes before any input, so that the axe is ready to accept the launch.
  rig.m.steps(110);
  if (side == FighterSide::Blue) {
    rig.flick({0.25f, 0});
    return;
  }
  // The direction has to be seen held for one step before a zero counts as letting go, so each
  // value gets its own step.
  rig.controller().direction = {1, 0};
  rig.m.steps(1);
  rig.controller().direction = {};
  rig.m.steps(1);
}

TEST(Axe, ThePowerHitLeapsThenSlamsOnTheOtherLayerAndComesBackAt150) {
  struct Case {
    FighterSide side;
    int normal, during;
  };
  for (Case c : {Case{FighterSide::Blue, layer::kBlueWeapon, layer::kBlueAltWeapon},
                 Case{FighterSide::Red, layer::kRedWeapon, layer::kRedAltWeapon}}) {
    WeaponRig rig(19, c.side, RigFighter::Whole);
    auto& axe = rig.weapon<Axe>();
    launch(rig, c.side);
    ASSERT_EQ(axe.Cooldown, Axe::kCooldown);
    EXPECT_EQ(axe.object().layer(), c.during);
    EXPECT_TRUE(axe.Corps->constraints() & freeze::kRotation);
    for (SpriteRenderer* pip : {axe.symboleUlt.get(), axe.symboleUlt1.get(), axe.symboleUlt2.get()})
      EXPECT_EQ(pip->color(), ready::kWhite);
    EXPECT_FALSE(axe.Impact);

    // The launch has already run the leap's first step, so 19 more complete it.
    rig.m.steps(19);  // the leap's 20 steps
    float leapt = axe.Corps->velocity().y;
    EXPECT_GT(leapt, 5);
    rig.m.steps(1 + 39);  // the pause, then the slam
    // The body is measured against its leap, not against zero: it must have lost more than 5 of
    // upward speed, while only the axe itself must be moving down.
    EXPECT_LT(axe.Corps->velocity().y, leapt - 5);
    EXPECT_LT(axe.rb->velocity().y, 0) << "the axe is driven down";

    // Stops one step before the restore. With a cooldown of 270 at launch, the 59 steps above
    // leave 211, and 211 - 150 - 1 = 60 steps bring it to 151; the single step after that reaches
    // 150.
    rig.m.steps(axe.Cooldown - Axe::kRestore - 1);
    EXPECT_EQ(axe.object().layer(), c.during);
    rig.m.steps(1);
    EXPECT_EQ(axe.object().layer(), c.normal);
    EXPECT_FALSE(axe.Corps->constraints() & freeze::kRotation);
  }
}

TEST(Axe, OneRockPerPowerHitWhereTheAxeStrikesTheGroundAndNoneInItsFirst26Steps) {
  WeaponRig rig(19, FighterSide::Blue, RigFighter::Whole);
  auto& axe = rig.weapon<Axe>();
  GameObject& rock = *axe.Montagne;
  GameObject& ground = rig.m.engine.create("Ground");
  ground.setTag("sol");
  Collider2D& floor = ground.add<BoxCollider2D>(Vec2{10, 1});
  GameObject& wall = rig.m.engine.create("Wall");
  wall.setTag("mur");
  Collider2D& other = wall.add<BoxCollider2D>(Vec2{1, 10});

  axe.onTriggerEnter(floor);
  EXPECT_FALSE(rock.activeSelf()) << "no power hit";
  launch(rig, FighterSide::Blue);
  // The launch leaves the cooldown at 270, so 24 steps make it 246, and two more make it 244,
  // where a strike counts.
  rig.m.steps(24);  // cooldown 246: still in the first 26 steps
  axe.onTriggerEnter(floor);
  EXPECT_FALSE(rock.activeSelf());
  rig.m.steps(2);  // 244
  // Tried before the floor, while the power hit still has its rock to give; after a counted strike
  // no rock would rise anyway and the check would prove nothing.
  axe.onTriggerEnter(other);
  EXPECT_FALSE(rock.activeSelf()) << "only the ground raises a rock";
  // Opened just before the strike, so that sounds from the launch stay out of the count.
  test::SoundLog sounds;
  axe.onTriggerEnter(floor);
  ASSERT_TRUE(rock.activeSelf());
  EXPECT_EQ(sounds.count("rumble"), 1) << "one rumble for the strike and its rock";
  EXPECT_TRUE(axe.Impact);
  EXPECT_EQ(rock.position().xy(), axe.object().position().xy());
  EXPECT_EQ(rock.rotation(), 0) << "it rises upright";

  // Switched off by hand, so that a second rock would show as active again.
  rock.setActive(false);
  axe.onTriggerEnter(floor);
  EXPECT_FALSE(rock.activeSelf()) << "a second strike in the same power hit raises none";

  rig.m.steps(300);  // ready again, the rock's life is over
  launch(rig, FighterSide::Blue);
  rig.m.steps(30);
  // A surface tagged "rebond" counts as ground just as "sol" does.
  ground.setTag("rebond");
  axe.onTriggerEnter(floor);
  EXPECT_TRUE(rock.activeSelf()) << "a new power hit, a new rock";
}

TEST(Axe, TheRockGrowsToThreeHighAndSinksBackIntoItsPoolAfterItsLife) {
  WeaponRig rig(19, FighterSide::Blue, RigFighter::Whole);
  auto& axe = rig.weapon<Axe>();
  GameObject& rock = *axe.Montagne;
  // Switched on without a power hit: the rock's growth and life run from its own activation.
  rock.setActive(true);
  rig.m.steps(60);  // the rock stands 80 steps
  EXPECT_NEAR(rock.localScale().y, 3, 0.05f);
  EXPECT_NEAR(rock.localScale().x, 1.5f, 0.05f);
  rig.m.steps(30);
  EXPECT_FALSE(rock.activeSelf());
  EXPECT_EQ(rock.localScale().y, 0);
}

}  // namespace
}  // namespace qv
