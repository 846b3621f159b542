/*
 * Checks the gun's two ways of firing: steady shots while the stick is held, and a spread of three
 * power bullets on a flick. Shots are counted through the sound log, while the bullets themselves
 * are judged by their active state and velocity. The start lock comes first in every test, since
 * nothing fires before it ends.
 */
#include "weapons/gun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "tests/support/weapon_rig.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

// Angle from the +x axis, between -180 and 180: (0, 1) gives 90. Subtracting two angles works here
// because the shots point right, far from the jump at 180.
float degreesOf(Vec2 v) { return std::atan2(v.y, v.x) * 57.29578f; }

TEST(Gun, HeldAimedItShootsEvery40StepsInBurstsOfFourWithA110StepReload) {
  WeaponRig rig(4, FighterSide::Blue, RigFighter::Whole);
  test::SoundLog& sounds = rig.sounds;
  auto& gun = rig.weapon<Gun>();
  std::vector<int> shots;
  for (int step = 1; step <= 420; ++step) {
    long before = sounds.count("shot");
    // Holding for a single step per pass lets a new shot sound be tied to the exact step that made
    // it.
    rig.hold({0.25f, 0}, 1);
    if (sounds.count("shot") > before) shots.push_back(step);
    if (step == 222) {
      EXPECT_TRUE(gun.Fumer->activeSelf()) << "smoke while reloading";
    }
  }
  // The first shot comes after 100 locked steps, then 101 + 40 = 141, up to the fourth at 221; the
  // reload moves the next to 221 + 110 = 331.
  EXPECT_EQ(shots, (std::vector<int>{101, 141, 181, 221, 331, 371, 411}));
  // The bullets leave along the aim at Speed / mass; one that meets nothing comes back after its life.
  int flying = 0;
  for (const Ref<GameObject>& b : gun.arrow) {
    if (!b->activeSelf()) continue;
    ++flying;
    Vec2 v = b->body()->velocity();
    EXPECT_NEAR(v.length(), gun.Speed / b->body()->mass(), 1);
    EXPECT_LT(std::abs(v.y), 0.3f * v.x);
  }
  EXPECT_EQ(flying, 3) << "the bullets of 331, 371 and 411";
}

TEST(Gun, WithEveryBulletInFlightADueShotFiresNothingButTheCounterRestarts) {
  WeaponRig rig(4, FighterSide::Blue, RigFighter::Whole);
  test::SoundLog& sounds = rig.sounds;
  auto& gun = rig.weapon<Gun>();
  rig.m.steps(110);
  // An active bullet counts as in flight, so activating them all empties the pool without firing.
  for (const Ref<GameObject>& b : gun.arrow) b->setActive(true);
  rig.hold({0.25f, 0}, 1);
  EXPECT_EQ(sounds.count("shot"), 0);
  EXPECT_EQ(gun.CoolDownShoot, 0);
  EXPECT_EQ(gun.ShootNumber, 0) << "no shot counts in the burst";
}

TEST(Gun, ThePowerHitFiresThreeBulletsTenDegreesApartAfterTheStartLockAndThenCoolsDown) {
  WeaponRig rig(4, FighterSide::Blue, RigFighter::Whole);
  test::SoundLog& sounds = rig.sounds;
  auto& gun = rig.weapon<Gun>();
  rig.m.steps(50);
  rig.flick({0.25f, 0});
  EXPECT_FALSE(gun.SuperBullet->activeSelf()) << "start lock";
  rig.m.steps(50);
  rig.hold({0.25f, 0}, 20);
  EXPECT_EQ(gun.gunsprite->color(), kGunColours.blue);
  rig.flick({0.25f, 0});
  EXPECT_EQ(sounds.count("big_shot"), 1);
  EXPECT_EQ(gun.Cooldown, Gun::kCooldown);
  EXPECT_EQ(gun.gunsprite->color(), ready::kBlack);
  GameObject* power[] = {gun.SuperBullet.get(), gun.SuperBullet1.get(), gun.SuperBullet2.get()};
  for (GameObject* b : power) ASSERT_TRUE(b->activeSelf());
  // The side bullets are compared with the middle one, not with the aim, so a slight tilt of the
  // gun does not upset the ten degrees.
  float straight = degreesOf(power[0]->body()->velocity());
  EXPECT_NEAR(degreesOf(power[1]->body()->velocity()) - straight, 10, 0.5f);
  EXPECT_NEAR(degreesOf(power[2]->body()->velocity()) - straight, -10, 0.5f);
  EXPECT_NEAR(power[0]->body()->velocity().length(), gun.Speed * Gun::kPowerBoost / power[0]->body()->mass(), 1);
  rig.m.steps(50);
  rig.flick({0.25f, 0});
  EXPECT_EQ(sounds.count("big_shot"), 1) << "cooling down";
}

}  // namespace
}  // namespace qv
