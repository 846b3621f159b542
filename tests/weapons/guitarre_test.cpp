#include "weapons/guitarre.h"

#include <gtest/gtest.h>

#include "core/layers.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::WeaponRig;

void launch(WeaponRig& rig, int power) {
  auto& guitar = rig.weapon<Guitarre>();
  rig.pastStartLock();
  guitar.StatePower = power;
  rig.flick({0.25f, 0});
  ASSERT_EQ(guitar.Cooldown, Guitarre::kCooldown);
  EXPECT_EQ(guitar.symboleUlt->color(), ready::kWhite);
}

// The laser holds the guitar's turn through the launch's 78th step and lets it go at the 79th; it rides
// on the guitar, turned a quarter, until the 90th step, then its life is over.
TEST(Guitarre, TheLaserHoldsTheGuitarsTurnAndRidesOnItForNinetySteps) {
  WeaponRig rig(13);
  auto& guitar = rig.weapon<Guitarre>();
  launch(rig, 0);
  GameObject& laser = *guitar.Laser;
  ASSERT_TRUE(laser.activeSelf());
  EXPECT_TRUE(guitar.rb->constraints() & freeze::kRotation);
  rig.m.steps(77);  // step 78
  EXPECT_TRUE(guitar.rb->constraints() & freeze::kRotation);
  rig.m.steps(1);
  EXPECT_FALSE(guitar.rb->constraints() & freeze::kRotation);
  EXPECT_NEAR(laser.rotation(), guitar.object().rotation() + Guitarre::kLaserTurn, 1);

  rig.m.steps(10);  // step 89
  laser.setPosition({50, 50, 0});
  rig.m.steps(1);  // step 90: still riding
  EXPECT_NEAR(distance(laser.position().xy(), guitar.object().position().xy()), 0, 0.2f);
  rig.m.steps(1);
  EXPECT_FALSE(laser.activeSelf()) << "its 90 steps are over";
  laser.setPosition({50, 50, 0});
  rig.m.steps(1);
  EXPECT_EQ(laser.position().xy(), (Vec2{50, 50})) << "it no longer rides";
}

// After a note attack the laser, off, still rides on the guitar while the cooldown is above 60; the
// swarm drifts along the aim and is gone after its life.
TEST(Guitarre, AfterANoteAttackTheLaserRidesOffAndTheSwarmDriftsAlongTheAim) {
  WeaponRig rig(13);
  auto& guitar = rig.weapon<Guitarre>();
  launch(rig, 2);
  GameObject& notes = *guitar.RandomAttackNote;
  ASSERT_TRUE(notes.activeSelf());
  EXPECT_FALSE(guitar.rb->constraints() & freeze::kRotation);
  EXPECT_NEAR(notes.body()->velocity().x, guitar.noteSpeed, 0.01f);
  guitar.Laser->setPosition({50, 50, 0});
  rig.m.steps(1);
  EXPECT_FALSE(guitar.Laser->activeSelf());
  EXPECT_NEAR(distance(guitar.Laser->position().xy(), guitar.object().position().xy()), 0, 0.2f);
  rig.m.steps(90);
  EXPECT_FALSE(notes.activeSelf());
}

// The upward blast lifts the other side's body parts inside it and leaves its own side's alone.
TEST(Guitarre, TheUpwardBlastLiftsOnlyTheOtherSidesBody) {
  WeaponRig rig(13);
  auto& guitar = rig.weapon<Guitarre>();
  Vec2 at = guitar.object().position().xy();
  GameObject& foe = test::addBodyPart(rig.m.engine, nullptr, "Foe", FighterSide::Red, "membre");
  Rigidbody2D& foeBody = test::addFloatingBody(foe, at + Vec2{0.5f, 0.5f});
  GameObject& own = test::addBodyPart(rig.m.engine, nullptr, "Own", FighterSide::Blue, "membre");
  Rigidbody2D& ownBody = test::addFloatingBody(own, at + Vec2{-0.5f, 0.5f});
  launch(rig, 1);
  ASSERT_TRUE(guitar.UpSouffle->activeSelf());
  rig.m.steps(5);
  EXPECT_GT(foeBody.velocity().y, 5);
  EXPECT_NEAR(ownBody.velocity().y, 0, 0.5f);
  rig.m.steps(60);
  EXPECT_FALSE(guitar.UpSouffle->activeSelf());
}

}  // namespace
}  // namespace qv
