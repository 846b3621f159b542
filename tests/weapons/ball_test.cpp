/*
 * Checks how long a bullet lasts after its first contact, the puff it leaves and its reuse from
 * the pool. The rig keeps one bullet at rest without gravity, touch hands it a contact, and
 * stepsToVanish runs the match until the bullet is switched off. The object touched and the
 * bullet's own flags decide the delay and whether a puff appears.
 */
#include "weapons/ball.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "tests/support/match.h"

namespace qv {
namespace {

// A bullet at rest with its impact puff, and something to touch it with.
struct BallRig {
  ball* bullet = nullptr;
  GameObject* puff = nullptr;
  test::Match m{[this](Engine& e, GameManager&) {
    e.physics().setGravity({0, 0});
    puff = &e.create("Puff");
    puff->setActive(false);
    GameObject& o = e.create("Bullet");
    o.setPosition({2, 3, 0});
    o.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.1f});
    o.add<CircleCollider2D>(0.08f);
    bullet = &o.add<ball>();
    bullet->shootExplosion = puff;
  }};
  // Calls the handler directly with an object that has no collider, so the simulation adds no
  // contact of its own and the countdown starts exactly here.
  void touch(const char* tag) {
    GameObject& other = m.engine.create("Other");
    other.setTag(tag);
    Collision contact;
    contact.object = &other;
    bullet->onCollisionEnter(contact);
  }
  // Steps until the bullet is gone; how many it took.
  int stepsToVanish() {
    // A bullet already gone gives 0; the limit of 50 turns one that never vanishes into a wrong
    // count instead of an endless loop.
    int n = 0;
    while (bullet->object().activeSelf() && n < 50) m.steps(1), ++n;
    return n;
  }
};

TEST(Ball, VanishesAFewStepsAfterItsFirstContactLeavingItsPuff) {
  struct Case {
    const char* tag;
    bool instant, violet;
    int steps;
  };
  for (Case c : {Case{"sol", false, false, 4}, Case{"arme", false, false, 3}, Case{"tete", true, false, 1},
                 Case{"sol", false, true, 4}}) {
    SCOPED_TRACE(c.tag);
    BallRig rig;
    rig.bullet->InstantDestroy = c.instant;
    rig.bullet->IsViolet = c.violet;
    rig.touch(c.tag);
    rig.m.steps(1);
    rig.touch("arme");  // later contacts change nothing
    // One step was run between the two contacts, so a total of 4 leaves 3 and a total of 1 leaves
    // 0.
    EXPECT_EQ(rig.stepsToVanish(), c.steps - 1);
    EXPECT_EQ(rig.puff->activeSelf(), !c.violet);
    if (!c.violet) {
      EXPECT_LT((rig.puff->position() - rig.bullet->object().position()).xy().length(), 0.01f);
    }
  }
}

TEST(Ball, APuffStillPlayingIsLeftAloneAndABulletBackFromThePoolStartsAfresh) {
  BallRig rig;
  // Far from the bullet at {2, 3}, so a puff moved to the impact would show in its x.
  rig.puff->setPosition({-5, 0, 0});
  rig.puff->setActive(true);
  rig.touch("sol");
  rig.stepsToVanish();
  EXPECT_EQ(rig.puff->position().x, -5);
  rig.bullet->object().setActive(true);
  EXPECT_EQ(rig.bullet->TimeDestroy, 0);
  rig.m.steps(100);
  EXPECT_TRUE(rig.bullet->object().activeSelf()) << "no contact, no countdown";
}

}  // namespace
}  // namespace qv
