#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "tests/support/weapon_rig.h"
#include "weapons/portal_gun.h"

namespace qv {
namespace {

// The built portal gun on a hand pinned in empty space, read from the right stick.
struct PortalGunRig : test::WeaponRig {
  PortalGun* gun;

  PortalGunRig() : WeaponRig(16), gun(&weapon<PortalGun>()) { hand->body()->setKinematic(true); }
  GameObject& portal(const char* name) { return *pools->findInChildren(name); }
  // Holds the stick at `aim` long enough for the gun to swing round, then lets go.
  void flick(Vec2 aim, int hold = 25) { WeaponRig::flick(aim, hold); }
};

TEST(PortalGun, FiresTheSecondPortalFirstThenAlternatesWithItsOwnSound) {
  PortalGunRig rig;
  rig.m.steps(110);  // past the start lock
  rig.flick({0.25f, 0});
  EXPECT_TRUE(rig.portal("SuperBullet2").activeSelf());
  EXPECT_FALSE(rig.portal("SuperBullet1").activeSelf());
  EXPECT_EQ(rig.gun->Cooldown, PortalGun::kCooldown);
  EXPECT_EQ(rig.sounds.played.back(), rig.gun->PowerAbility1);

  rig.flick({-0.25f, 0}, 10);  // inside the cooldown: nothing
  EXPECT_FALSE(rig.portal("SuperBullet1").activeSelf());

  size_t heard = rig.sounds.played.size();
  rig.flick({-0.25f, 0}, 25);
  EXPECT_TRUE(rig.portal("SuperBullet1").activeSelf());
  ASSERT_GT(rig.sounds.played.size(), heard);
  EXPECT_EQ(rig.sounds.played[heard], rig.gun->PowerAbility2) << "the shot's own sound first";
  EXPECT_EQ(rig.gun->TimePortal, 0);
  EXPECT_EQ(rig.gun->status().loose, 2);
}

TEST(PortalGun, ThePortalLeavesTheMuzzleAlongTheAim) {
  for (Vec2 aim : {Vec2{0.24f, 0.05f}, Vec2{-0.2f, 0.15f}, Vec2{0, 0.25f}, Vec2{0.05f, -0.25f}}) {
    PortalGunRig rig;
    rig.m.steps(110);
    rig.flick(aim);
    GameObject& portal = rig.portal("SuperBullet2");
    // It set off from the gun (one step of flight ago).
    EXPECT_LT((portal.position() - rig.gun->object().position()).length(), 0.5f);
    rig.m.steps(1);
    Vec2 flight = portal.body()->velocity().normalized();
    EXPECT_GT(dot(flight, aim.normalized()), 0.8f) << "aim " << aim.x << ", " << aim.y;
  }
}

TEST(PortalGun, AFlickDuringTheStartLockFiresNothing) {
  PortalGunRig rig;
  rig.flick({0.25f, 0}, 20);
  EXPECT_FALSE(rig.portal("SuperBullet2").activeSelf());
  EXPECT_EQ(rig.gun->TimePortal, 0);
}

}  // namespace
}  // namespace qv
