#include "fighter/hit_effects.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "tests/support/match.h"

namespace qv {
namespace {

// A ball dropped on a floor switches itself off 0.1 s (5 steps) after its first touch, not before.
TEST(DestroyOnHit, SwitchesItsObjectOffATenthOfASecondAfterItsFirstTouch) {
  GameObject* ball = nullptr;
  test::Match m([&](Engine& e, GameManager&) {
    GameObject& floor = e.create("Floor");
    floor.add<Rigidbody2D>(Rigidbody2D::Settings{BodyType::Static});
    floor.add<BoxCollider2D>(Vec2{20, 1});
    ball = &e.create("Ball");
    ball->setPosition({0, 1.5f, 0});
    ball->add<Rigidbody2D>().setVelocity({0, -10});
    ball->add<CircleCollider2D>(0.3f).setRestitution(0.8f);
    ball->add<DestroyOnHit>();
  });
  int steps = 0;
  while (!ball->get<DestroyOnHit>()->isInvoking("desactivate") && steps++ < 50) m.steps(1);
  ASSERT_LT(steps, 50) << "the ball never touched the floor";
  m.steps(3);
  EXPECT_TRUE(ball->activeSelf());
  m.steps(3);
  EXPECT_FALSE(ball->activeSelf());
}

}  // namespace
}  // namespace qv
