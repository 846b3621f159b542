/*
 * Checks weapon 15, which throws a pooled bomb on a flick and does nothing while the stick is
 * merely held. Each test puts it on a whole fighter, waits 110 steps for it to be ready, then
 * follows a flick into the throw, the cooldown or the blast. Throws are counted with inFlight,
 * which gives the number of bombs in SuperBullet that are switched on.
 */
#include "weapons/bomb.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "fighter/destroyer_manager.h"
#include "tests/support/weapon_rig.h"
#include "weapons/bomb_blast_manager.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

TEST(Bomb, AFlickThrowsASpinningBombAlongTheAimThenItCoolsDownFor90Steps) {
  WeaponRig rig(15, FighterSide::Blue, RigFighter::Whole);
  test::SoundLog& sounds = rig.sounds;
  auto& bomb = rig.weapon<Bomb>();
  rig.m.steps(110);
  EXPECT_EQ(bomb.gunsprite->color(), ready::kBlack) << "black when ready";
  rig.hold({0.25f, 0.25f}, 3);
  EXPECT_EQ(inFlight(bomb.SuperBullet), 0) << "no normal attack";
  rig.flick({0.25f, 0.25f});
  EXPECT_EQ(sounds.count(bomb.PowerAbility), 1);
  EXPECT_EQ(bomb.Cooldown, Bomb::kCooldown);
  EXPECT_EQ(bomb.gunsprite->color(), ready::kWhite);
  GameObject& thrown = *bomb.SuperBullet[0];
  ASSERT_TRUE(thrown.activeSelf());
  // The aim has equal x and y, so the velocity should too; its length is the impulse Speed divided
  // by the bomb's mass.
  Vec2 v = thrown.body()->velocity();
  EXPECT_NEAR(v.x, v.y, 1) << "along the aim";
  EXPECT_NEAR(v.length(), bomb.Speed / thrown.body()->mass(), 1.5f);
  EXPECT_NE(thrown.body()->angularVelocity(), 0) << "spinning";
  // A flick takes two steps, so this one is released 42 steps into the 90-step cooldown and is
  // refused. The next comes at 104, when the first bomb is still out, hence a count of 2.
  rig.m.steps(40);
  rig.flick({0.25f, 0});
  EXPECT_EQ(inFlight(bomb.SuperBullet), 1) << "cooling down";
  rig.m.steps(60);
  rig.flick({0.25f, 0});
  EXPECT_EQ(inFlight(bomb.SuperBullet), 2);
}

TEST(Bomb, WithEveryBombOutAFlickThrowsNothingButStartsTheCooldown) {
  WeaponRig rig(15, FighterSide::Blue, RigFighter::Whole);
  auto& bomb = rig.weapon<Bomb>();
  rig.m.steps(110);
  for (const Ref<GameObject>& b : bomb.SuperBullet) b->setActive(true);
  // A count this far below zero keeps the fuses from ending, so no bomb is free when the flick
  // comes.
  for (const Ref<GameObject>& b : bomb.SuperBullet) b->get<DestroyerManager>()->time = -1000;
  rig.flick({0.25f, 0});
  EXPECT_EQ(bomb.Cooldown, Bomb::kCooldown);
}

// A thrown bomb ends on its fuse and its own blast goes off where it is.
TEST(Bomb, AThrownBombGoesOffWhereItsFuseEnds) {
  WeaponRig rig(15, FighterSide::Blue, RigFighter::Whole);
  test::SoundLog& sounds = rig.sounds;
  auto& bomb = rig.weapon<Bomb>();
  rig.m.steps(110);
  rig.flick({0.25f, 0});
  GameObject& thrown = *bomb.SuperBullet[0];
  GameObject& blast = *thrown.get<BombBlastManager>()->Explosion;
  int fuse = thrown.get<DestroyerManager>()->timeToDesactive;
  int steps = 0;
  Vec2 at;
  while (thrown.activeSelf() && steps < 500) {
    EXPECT_FALSE(blast.activeSelf());
    // Read before each step, so it ends as the last place where the bomb was still on; the bomb
    // may move during its final step, hence the loose tolerance below.
    at = thrown.position().xy();
    rig.m.steps(1);
    ++steps;
  }
  EXPECT_NEAR(steps, fuse, 1) << "nothing to touch in empty space: the whole fuse";
  ASSERT_TRUE(blast.activeSelf());
  EXPECT_LT((blast.position().xy() - at).length(), 1);
  EXPECT_EQ(sounds.count("boom"), 1);
}

}  // namespace
}  // namespace qv
