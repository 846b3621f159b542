/*
 * Checks the rifle's two ways of firing: bullets that repeat while the aim is held, and a power
 * shell launched by a flick. Shots are timed by counting the clip in the sound log after exact
 * numbers of held steps. Bullets and shell are objects the rifle already holds, so the tests read
 * speed and damage straight from them.
 */
#include "weapons/sniper.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "fighter/hit_resolution.h"
#include "tests/support/weapon_rig.h"
#include "weapons/gun_shell.h"

namespace qv {
namespace {

using test::RigFighter;
using test::WeaponRig;

TEST(Sniper, HeldAimedItShootsEvery55StepsAndEachBulletCarriesItsDamage) {
  WeaponRig rig(21, FighterSide::Blue, RigFighter::Whole);
  test::SoundLog& sounds = rig.sounds;
  auto& rifle = rig.weapon<Sniper>();
  // Zeroed first, so the damage found later must have been written by the shot itself.
  for (const Ref<GameObject>& b : rifle.arrow) b->get<WeaponCollisionManager>()->DAMAGE = 0;
  // The lock covers 100 steps: the first shot comes on step 101 and the second on step 156, 55
  // later.
  rig.hold({0, 0.25f}, 100);
  EXPECT_EQ(sounds.count("crack"), 0) << "start lock";
  rig.hold({0, 0.25f}, 1);
  EXPECT_EQ(sounds.count("crack"), 1);
  rig.hold({0, 0.25f}, 54);
  EXPECT_EQ(sounds.count("crack"), 1);
  rig.hold({0, 0.25f}, 1);
  EXPECT_EQ(sounds.count("crack"), 2);
  for (int i = 0; i < 2; ++i) {
    GameObject& b = *rifle.arrow[static_cast<size_t>(i)];
    ASSERT_TRUE(b.activeSelf());
    EXPECT_EQ(b.get<WeaponCollisionManager>()->DAMAGE, Sniper::kBulletDamage);
    EXPECT_GT(b.body()->velocity().y, 30) << "along the aim";
  }
}

// The shell is launched turned round with a negative forward value: it flies along the aim.
TEST(Sniper, ThePowerShellFliesAlongTheAimAndASecondOneRestartsIt) {
  WeaponRig rig(21, FighterSide::Blue, RigFighter::Whole);
  auto& rifle = rig.weapon<Sniper>();
  rig.hold({0.25f, 0}, 120);
  rig.flick({0.25f, 0});
  GameObject& shell = *rifle.SuperBullet;
  ASSERT_TRUE(shell.activeSelf());
  EXPECT_EQ(rifle.Cooldown, Sniper::kCooldown);
  Vec2 v = shell.body()->velocity();
  EXPECT_GT(v.x, 15);
  // SpeedUltime is negative, so it is negated to give the expected speed, impulse divided by mass.
  EXPECT_NEAR(v.length(), -rifle.SpeedUltime / shell.body()->mass(), 1);
  // Marks the shell as used by hand; only a restart at the second launch can clear the flag.
  shell.get<GunShell>()->Etat = true;
  rig.m.steps(Sniper::kCooldown);
  rig.hold({0, 0.25f}, 5);
  rig.flick({0, 0.25f});
  EXPECT_FALSE(shell.get<GunShell>()->Etat) << "switched off and on: a fresh shell";
  EXPECT_GT(shell.body()->velocity().y, 15);
}

}  // namespace
}  // namespace qv
