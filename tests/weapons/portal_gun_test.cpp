#include <gtest/gtest.h>

#include "content/portal_gun.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/audio_source.h"
#include "fighter/joystick.h"
#include "tests/support/fighter_rig.h"
#include "tests/support/match.h"
#include "tests/support/stick.h"
#include "tests/support/sound_log.h"
#include "weapons/portal_gun.h"

namespace qv {
namespace {

// The built portal gun on a hand pinned in empty space, read from the right stick.
struct PortalGunRig {
  test::SoundLog sounds;
  PortalGun* gun = nullptr;
  RightJoystick* stick = nullptr;
  GameObject* pools = nullptr;
  test::Match m;

  PortalGunRig()
      : m([this](Engine& e, GameManager& gm) {
          gm.setMode(Mode::Duel);
          e.physics().setGravity({0, 0});
          e.create("SoundEffect").add<AudioSource>();
          stick = &test::addStick<RightJoystick>(e, "Right Joystick");
          GameObject& fighter = test::addFighterRoot(e, FighterSide::Blue);
          GameObject& hand = test::addBodyPart(e, &fighter, "bout", FighterSide::Blue);
          hand.setLocalPosition({0, 1.624f, 0});
          hand.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Kinematic});
          pools = &e.create("Pools Bleu");
          WeaponLinks links{&hand, nullptr, nullptr, nullptr, pools, nullptr, stick};
          GameObject& built = *buildWeapon(e, fighter, FighterSide::Blue, links, 16).front();
          built.setActive(true);
          gun = built.get<PortalGun>();
        }) {
    m.gm->LeftUser = false;
  }

  GameObject& portal(const char* name) { return *pools->findInChildren(name); }

  // Holds the stick at `aim` long enough for the gun to swing round, then lets go.
  void flick(Vec2 aim, int hold = 25) {
    stick->inputVector = {aim.x, aim.y, 0};
    stick->IsTouching = true;
    m.steps(hold);
    stick->inputVector = {};
    stick->IsTouching = false;
    m.steps(1);
  }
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

  rig.flick({-0.25f, 0}, 25);
  EXPECT_TRUE(rig.portal("SuperBullet1").activeSelf());
  EXPECT_EQ(rig.sounds.played.back(), rig.gun->PowerAbility2);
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
