/*
 * Checks the balance rule that turns a tilted torso upright, and the stun that suspends it. With
 * gravity and angular drag at zero, a change of angle comes from the rule alone and can be
 * compared with numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "fighter/equilibre.h"

namespace qv {
namespace {

// A torso alone in empty space, tilted, so only the balance rule turns it.
struct Torso {
  Engine engine;
  Equilibre* balance = nullptr;
  Rigidbody2D* body = nullptr;
  explicit Torso(float tilt) {
    engine.addScene("s", [&, tilt](Engine& e) {
      e.physics().setGravity({0, 0});
      GameObject& o = e.create("Corps");
      o.setRotation(tilt);
      Rigidbody2D::Settings s;
      s.angularDrag = 0;
      body = &o.add<Rigidbody2D>(s);
      o.add<BoxCollider2D>(Vec2{0.44f, 0.9f});
      balance = &o.add<Equilibre>();
    });
    engine.loadScene(0);
    engine.runFrame(0);
  }
  float angle() const { return body->rotation(); }
};

TEST(Balance, EachStepTurnsByThePullWorkedOutFromTheTiltOfTheStepBefore) {
  Torso t(10);
  t.engine.step();
  EXPECT_NEAR(t.angle(), 10 + 50 * 0.02f, 1e-3) << "the very first step uses the default speed";
  // Sampled as the step began, before the turn.
  float pull = -5000 * std::sin(5 / kDegPerRad);
  EXPECT_NEAR(t.balance->revSpeed, pull, 0.05f);
  t.engine.step();
  // 11 - 436 * 0.02 is about 2.3, so the second step already removes most of the tilt.
  EXPECT_NEAR(t.angle(), 11 + pull * 0.02f, 0.01f);
  for (int i = 0; i < 100; ++i) t.engine.step();
  EXPECT_LT(std::fabs(t.angle()), 0.5f);
}

TEST(Balance, AStunSuspendsTheBalanceUntilItDecaysBelowOne) {
  struct Case {
    float stun;
    int frozenSteps;
  } cases[] = {{101, 25}, {1, 1}, {0.99f, 0}};
  // A stun of exactly 1 still costs a step, while 0.99 costs none. Had the stun ended before the
  // listed count, the torso would have turned and the angle check would fail.
  for (const Case& c : cases) {
    SCOPED_TRACE("stun " + std::to_string(c.stun));
    Torso t(10);
    t.balance->stun = c.stun;
    for (int i = 0; i < c.frozenSteps; ++i) t.engine.step();
    EXPECT_NEAR(t.angle(), 10, 1e-3);
    EXPECT_LT(t.balance->stun, 1);
    t.engine.step();
    EXPECT_GT(std::fabs(t.angle() - 10), 0.5f);
  }
}

}  // namespace
}  // namespace qv
