/*
 * Exercises both attacks of weapon 26: the rockets it repeats while the stick is held, and the
 * power rocket that a flick releases after a long hold. Each test drives the rig's stick on a
 * whole fighter, then reads the bazooka's fields, its pooled rockets and the bodies involved. The
 * recoil depends on the aim: kPush for a level one, kJump for a steep downward one.
 */
#include "weapons/bazooka.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "fighter/hit_resolution.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

TEST(Bazooka, HeldAimedItFiresARocketEvery60StepsOutOfItsBackEnd) {
  WeaponRig rig(26, FighterSide::Blue, RigFighter::Whole);
  test::SoundLog& sounds = rig.sounds;
  auto& bazooka = rig.weapon<Bazooka>();
  for (const Ref<GameObject>& r : bazooka.arrow) EXPECT_FLOAT_EQ(r->localScale().x, Bazooka::kRocketScale);
  std::vector<int> shots;
  for (int step = 1; step <= 230; ++step) {
    // A shot is recognised by its sound, in the very step where the count rises.
    long before = sounds.count("rocket");
    rig.hold({0.25f, 0}, 1);
    if (sounds.count("rocket") > before) shots.push_back(step);
  }
  EXPECT_EQ(shots, (std::vector<int>{101, 161, 221}));
  GameObject& rocket = *bazooka.arrow[0];
  ASSERT_TRUE(rocket.activeSelf());
  EXPECT_EQ(rocket.get<WeaponCollisionManager>()->DAMAGE, Bazooka::kRocketDamage);
  EXPECT_GT(rocket.body()->velocity().x, 10) << "the tube's -y points along the aim";
}

TEST(Bazooka, ThePowerRocketFliesOnAFifthWithItsTurnResetAndTheRecoilPushesAlongTheAim) {
  WeaponRig rig(26, FighterSide::Blue, RigFighter::Whole);
  auto& bazooka = rig.weapon<Bazooka>();
  // Long enough for one normal rocket too, since the first leaves at step 101.
  rig.hold({0.25f, 0}, 110);
  EXPECT_EQ(bazooka.gunsprite->color(), ready::kWhite);
  rig.flick({0.25f, 0});
  GameObject& power = *bazooka.SuperBullet;
  ASSERT_TRUE(power.activeSelf());
  EXPECT_EQ(bazooka.Cooldown, Bazooka::kCooldown);
  EXPECT_EQ(bazooka.gunsprite->color().a, 0) << "invisible while recharging";
  EXPECT_TRUE(bazooka.SuperShootParticle->activeSelf());
  EXPECT_EQ(bazooka.PowerRecul, Bazooka::kPush);
  // kPowerFraction cuts the impulse to a fifth of SpeedBull, and dividing by the mass turns it
  // into a speed.
  EXPECT_NEAR(power.body()->velocity().length(), bazooka.SpeedBull / Bazooka::kPowerFraction / power.body()->mass(), 1);
  EXPECT_NEAR(power.rotation(), 0, 0.5f);
  EXPECT_EQ(bazooka.rb->constraints(), freeze::kRotation);
  // The cooldown stands at kCooldown and loses one a step, so this lands exactly on kFreeAt, where
  // the tube may turn again.
  rig.m.steps(Bazooka::kCooldown - Bazooka::kFreeAt);
  EXPECT_EQ(bazooka.rb->constraints(), freeze::kNone);
}

// Aimed steeply down the power hit lifts the fighter for 10 steps: a rocket jump.
TEST(Bazooka, AimedSteeplyDownThePowerHitIsARocketJump) {
  WeaponRig rig(26, FighterSide::Blue, RigFighter::Whole);
  auto& bazooka = rig.weapon<Bazooka>();
  Rigidbody2D& torso = *rig.part("Corps").body();
  rig.hold({0.05f, -0.25f}, 110);
  // The floating fighter may already be moving after 110 steps of aiming, so the lift is measured
  // as a change of speed.
  float before = torso.velocity().y;
  rig.flick({0.05f, -0.25f});
  EXPECT_EQ(bazooka.PowerRecul, Bazooka::kJump);
  // The flick's release step is the first of the 10 lifting steps; these are the other nine.
  rig.m.steps(9);
  EXPECT_GT(torso.velocity().y - before, 8) << "lifted";
}

}  // namespace
}  // namespace qv
