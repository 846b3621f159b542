/*
 * Takes an arrow through a real physics scene: flight, first contact, the countdown while stuck,
 * and its return from the pool. The rig builds a floor, a switched-off puff and the arrow inside
 * the match's scene callback; a test then sets a velocity and steps the match. The contact comes
 * from the simulation, by shooting the arrow down at the floor.
 */
#include "weapons/arrow.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "tests/support/match.h"

namespace qv {
namespace {

// An arrow pointing +y (angleRot 90) shot over a floor, with its impact puff.
struct ArrowRig {
  // The callback given to m fills these pointers, so they must stay declared before it: a later
  // member's nullptr initialiser would wipe them.
  arrow* shaft = nullptr;
  GameObject* puff = nullptr;
  test::Match m{[this](Engine& e, GameManager&) {
    GameObject& floor = e.create("Floor");
    // The floor is 1 high and centred at -1, so its top is at -0.5, 3 units below the lower tip of
    // the arrow.
    floor.setPosition({0, -1, 0});
    floor.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Static});
    floor.add<BoxCollider2D>(Vec2{200, 1});
    puff = &e.create("Puff");
    puff->setActive(false);
    GameObject& o = e.create("Arrow");
    o.setPosition({0, 3, 0});
    o.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Dynamic, 0.1f});
    o.add<BoxCollider2D>(Vec2{0.1f, 1});
    shaft = &o.add<arrow>();
    shaft->angleRot = 90;
    shaft->shootExplosion = puff;
  }};
  Rigidbody2D& body() { return *shaft->object().body(); }
};

TEST(Arrow, PointsAlongItsFlight) {
  struct Case {
    Vec2 velocity;
    float rotation;
  };
  // The expected rotation is the velocity's angle less 90, as the unrotated arrow points up: {-10,
  // 0} is at 180 degrees and gives 90, {10, 10} is at 45 and gives -45.
  for (Case c : {Case{{0, 10}, 0}, Case{{-10, 0}, 90}, Case{{10, 0}, -90}, Case{{10, 10}, -45}}) {
    ArrowRig rig;
    rig.m.engine.physics().setGravity({0, 0});
    rig.body().setVelocity(c.velocity);
    rig.m.steps(2);
    EXPECT_NEAR(rig.shaft->object().rotation(), c.rotation, 0.5f) << c.velocity.x << ", " << c.velocity.y;
  }
}

TEST(Arrow, StopsTurningAtItsFirstContactAndVanishesSevenStepsLaterLeavingItsPuff) {
  ArrowRig rig;
  rig.body().setVelocity({6, -12});
  int steps = 0;
  while (!rig.shaft->HasTouch && steps++ < 100) rig.m.steps(1);
  ASSERT_TRUE(rig.shaft->HasTouch);
  EXPECT_EQ(rig.body().constraints(), freeze::kRotation);
  EXPECT_EQ(rig.shaft->TimeDestroy, arrow::kStuckSteps);
  float stuckAt = rig.shaft->object().rotation();
  rig.m.steps(6);
  EXPECT_TRUE(rig.shaft->object().activeSelf());
  EXPECT_NEAR(rig.shaft->object().rotation(), stuckAt, 0.5f);
  EXPECT_FALSE(rig.puff->activeSelf());
  rig.m.steps(1);
  EXPECT_FALSE(rig.shaft->object().activeSelf());
  // The rotation freeze is lifted as the arrow vanishes; left on, it would come back from the pool
  // unable to turn.
  EXPECT_EQ(rig.body().constraints(), freeze::kNone);
  ASSERT_TRUE(rig.puff->activeSelf());
  EXPECT_LT((rig.puff->position() - rig.shaft->object().position()).xy().length(), 0.01f);

  // Back from the pool it flies and turns again.
  rig.shaft->object().setPosition({0, 5, 0});
  rig.shaft->object().setActive(true);
  EXPECT_FALSE(rig.shaft->HasTouch);
  EXPECT_EQ(rig.shaft->TimeDestroy, 0);
}

TEST(Arrow, OneThatTouchesNothingFliesOn) {
  ArrowRig rig;
  // Without gravity it keeps its height of 3 and never reaches the floor.
  rig.m.engine.physics().setGravity({0, 0});
  rig.body().setVelocity({5, 0});
  rig.m.steps(500);
  EXPECT_TRUE(rig.shaft->object().activeSelf());
  EXPECT_FALSE(rig.shaft->HasTouch);
}

}  // namespace
}  // namespace qv
